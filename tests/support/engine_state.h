// What a test may leave behind in the engine's shared state, and how it goes back to how a fresh program has
// it.
#pragma once

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/settings.h"
#include "engine/value.h"
#include "pending.h"

namespace test_support {

// How long the work of a test's own threads, such as a connect in flight, may take to finish.
inline constexpr double kLeftWorkSeconds = 5;

inline void resetEngineState() {
    engine::pending::discardPosted();
    engine::pending::waitForSettled(kLeftWorkSeconds);
    engine::pending::discardPosted();
    // Problems that a test neither took nor caused on purpose belong to it, not to the next one.
    engine::takeProblems();
    engine::java::forgetAll();
    engine::clock::thaw();
    engine::files::setAssetRoot("");
    engine::files::setSearchPaths({});
    engine::setDeployment(engine::Value());
}

} // namespace test_support
