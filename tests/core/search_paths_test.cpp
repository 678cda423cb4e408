/*
 * Installs the search paths twice in a row and expects one copy of the nine folders, in this
 * order, instead of a list that grew to eighteen.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "launch/application.h"

TEST(SearchPaths, EachInstallReplacesTheWholeList) {
    installSearchPaths();
    installSearchPaths();
    const std::vector<std::string> expected = {"640_960/ToolData", "640_960/JsonData",  "640_960/GameData",
                                               "640_960/Plist",    "640_960/animation", "640_960/Layers",
                                               "640_960/sprites",  "640_960/sound",     "640_960"};
    EXPECT_EQ(engine::files::searchPaths(), expected);
}
