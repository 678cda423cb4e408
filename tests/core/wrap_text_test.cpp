/*
 * Checks the height that wrapText() gives to the node behind a text, with one node used
 * throughout.
 */
#include <gtest/gtest.h>

#include "core/ui/widgets.h"

TEST(WrapText, BackingGrowsWithTheLines) {
    const auto backing = std::make_shared<engine::Node>();
    backing->setSize({300, 10});

    UtilHelper::wrapText("one two three", 4, 20, nullptr, backing.get(), 36);
    EXPECT_EQ(backing->size(), (engine::Size{300, 20 * 3 + 20}));

    // A single line takes the last argument, 36, and not 20 * 1 + 20 = 40; the grown node shrinks
    // again.
    UtilHelper::wrapText("one", 4, 20, nullptr, backing.get(), 36);
    EXPECT_EQ(backing->size(), (engine::Size{300, 36}));

    // The peer's chat that used to hang the wrapping.
    UtilHelper::wrapText("a " + std::string(30, 'x'), 20, 20, nullptr, backing.get(), 36);
    EXPECT_EQ(backing->size(), (engine::Size{300, 20 * 2 + 20}));
}
