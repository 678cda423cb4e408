// After every test the game's single instances end and the engine's shared state goes back to how a fresh
// program has it, so that the tests pass in one program in any order.
#include <gtest/gtest.h>

#include "core/util/single_instance.h"
#include "support/engine_state.h"

namespace {

class EachTestAlone : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // The game first: its instances may still speak to the engine while they end.
        single_instance::endAll();
        test_support::resetEngineState();
    }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAlone);
    return true;
}();

} // namespace
