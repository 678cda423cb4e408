#include "engine/diagnostics.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Problems {
    std::mutex lock;
    std::set<std::string, std::less<>> printed;
    std::vector<std::string> recent;
};

Problems& problems() {
    // Never destroyed: nodes held by the game's own single instances may outlive the exit handlers.
    static Problems& instance = *new Problems;
    return instance;
}

} // namespace

void reportProblem(const std::string& line) {
    Problems& state = problems();
    const std::lock_guard guard(state.lock);
    if (state.printed.insert(line).second) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }
    // A test that took the earlier report must still see the problem come back.
    for (const std::string& earlier : state.recent) {
        if (earlier == line) {
            return;
        }
    }
    state.recent.push_back(line);
}

std::vector<std::string> takeProblems() {
    Problems& state = problems();
    const std::lock_guard guard(state.lock);
    std::vector<std::string> taken;
    taken.swap(state.recent);
    return taken;
}

} // namespace engine
