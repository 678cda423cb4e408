/*
 * Checks which names and paths may be used for pictures that a peer sends. A file name must be a
 * single plain name, and a path may add one known folder in front. An absolute path passes only
 * inside the game's own writable folder, and there the same folder rules apply.
 */
#include "core/util/safe_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"

TEST(SafePaths, FileNamesStayInTheirFolder) {
    for (const char* name : {"12345", "avatar_01.png", "a.b.jpg", "नाम"})
        EXPECT_TRUE(isSafeFileName(name)) << name;
    // The names are std::string so that the one with a zero byte keeps its three characters; as a
    // plain C string it would end after "a" and look harmless.
    for (const std::string& name : std::vector<std::string>{
             "", ".", "..", "a/b", "..hidden", "x\\y", std::string("a\0b", 3), "a\nb", std::string(200, 'a')})
        EXPECT_FALSE(isSafeFileName(name)) << name;
}

TEST(SafePaths, PeerPicturesAreBundledOrDownloaded) {
    for (const char* path : {"avatar_01.png", "fbpics/12.jpg", "facebookOppImg/123.jpg", "12"})
        EXPECT_TRUE(isSafePeerPicturePath(path)) << path;
    // A known folder at the start is not enough: the rest must be one file name, so "..", a deeper
    // folder and an empty name are all refused.
    for (const char* path :
         {"facebookImages/../../x", "facebookImages/../Cricket_GameData_new.plist", "/etc/passwd",
          "GameData/../../x.png", "other/1.jpg", "fbpics/a/b.jpg", "facebookImages/", ""})
        EXPECT_FALSE(isSafePeerPicturePath(path)) << path;
}

TEST(SafePaths, DownloadsAreFoundInOurOwnWritableFolder) {
    const std::string folder = testing::TempDir() + "safe-paths/";
    engine::files::setWritablePath(folder);
    const std::string& writable = engine::files::writablePath();
    EXPECT_TRUE(isSafePeerPicturePath(writable + "facebookOppImg/123.jpg"));
    EXPECT_FALSE(isSafePeerPicturePath(writable + "facebookOppImg/../Cricket_GameData_new.plist"));
    // The save lies in the writable folder too, but in none of the picture folders.
    EXPECT_FALSE(isSafePeerPicturePath(writable + "Cricket_GameData_new.plist"));
    EXPECT_FALSE(isSafePeerPicturePath("/elsewhere/facebookOppImg/123.jpg"));
    engine::files::remove(folder);
}
