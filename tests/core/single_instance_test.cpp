/*
 * Checks how endAll() ends held singletons: the one made last goes first, and one that is used
 * again meanwhile still ends within the same call. Both destructors write to the shared list,
 * which shows the order.
 */
#include "core/util/single_instance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> ended;

struct Later;
Later& later();

struct Earlier {
    ~Earlier() { ended.emplace_back("earlier"); }
    int count = 0;
};
Earlier& earlier() {
    static SingleInstance<Earlier> held;
    return held.get();
}

// Uses the earlier one while it ends, as a screen's manager may.
struct Later {
    ~Later() {
        ended.emplace_back("later");
        ++earlier().count;
    }
};
Later& later() {
    static SingleInstance<Later> held(&SingleInstance<Later>::makeDefault,
                                      SingleInstance<Later>::Made::OnFirstUse);
    return held.get();
}

TEST(SingleInstances, EndTheLastMadeFirstAndComeBackFresh) {
    single_instance::endAll();
    // Cleared after the first endAll(), which may have ended instances that were made before this
    // test and written their names here.
    ended.clear();
    earlier().count = 5;
    later();
    single_instance::endAll();
    EXPECT_EQ(ended, (std::vector<std::string>{"later", "earlier"}));
    EXPECT_EQ(earlier().count, 0) << "the earlier one, used again while the later one ended, ends too";

    earlier().count = 2;
    single_instance::endAll();
    EXPECT_EQ(earlier().count, 0);
}

} // namespace
