// After every test the engine's shared state goes back to how a fresh program has it, so that the tests pass
// in one program in any order.
#include <gtest/gtest.h>

#include "support/engine_state.h"

namespace {

class EachTestAlone : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { test_support::resetEngineState(); }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAlone);
    return true;
}();

} // namespace
