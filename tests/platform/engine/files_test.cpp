/*
 * Checks the file layer against a real temporary folder: how names resolve through search paths,
 * how whole files are written with their access, and how a kept file and its copy repair each
 * other. A test places files directly through the folder helper, calls the file layer, then
 * compares the results and often the list of names left in the folder. The asset root and search
 * paths are settings of the whole process, so the fixture sets them before a test and clears them
 * after it.
 */
#include "engine/files.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "temporary_folder.h"

namespace {

namespace files = engine::files;
using engine_test::TemporaryFolder;
using testing::ElementsAre;

// The folder is a member, so it stands before the constructor's body runs and goes after the
// destructor's body. The asset root therefore never names a folder that is already gone.
class Files : public testing::Test {
protected:
    Files() {
        files::setAssetRoot(assets.path());
        files::setSearchPaths({});
    }
    ~Files() override {
        files::setSearchPaths({});
        files::setAssetRoot("");
    }

    TemporaryFolder assets;
};

TEST_F(Files, ResolvesThroughTheSearchPathsInOrder) {
    const std::string inSound = assets.put("pack/sound/tap.ogg", "sound");
    const std::string inPack = assets.put("pack/tap.ogg", "pack");
    const std::string nested = assets.put("pack/sprites/ui/coin.png", "coin");
    assets.put("secret.txt", "outside the pack");

    // tap.ogg lies in both pack/sound and pack, so the answer shows which path was tried first.
    // ui/coin.png is found only by joining it to the second path.
    files::setSearchPaths({"pack/sound", "pack/sprites", "pack"});
    EXPECT_EQ(files::resolve("tap.ogg"), inSound);
    EXPECT_EQ(files::resolve("ui/coin.png"), nested);
    EXPECT_EQ(*files::read("tap.ogg"), "sound");
    EXPECT_EQ(files::resolve("missing.png"), "");
    // A missing file reads as an empty optional, while resolve says the same with an empty string.
    EXPECT_FALSE(files::read("missing.png"));
    EXPECT_EQ(files::resolve("ui"), ""); // a folder is no asset

    // The new list replaces the old one, and the same name must now give the other file. An answer
    // remembered from the first order would fail here.
    files::setSearchPaths({"pack", "pack/sound"});
    EXPECT_THAT(files::searchPaths(), ElementsAre("pack", "pack/sound"));
    EXPECT_EQ(files::resolve("tap.ogg"), inPack);

    // A name never climbs out of its search path, but an absolute path stands for itself.
    EXPECT_EQ(files::resolve("../secret.txt"), "");
    // From pack this goes down to pack/sound, up to pack and up again to the root, where
    // secret.txt does lie. Looking only for a leading ".." would let it through.
    EXPECT_EQ(files::resolve("sound/../../secret.txt"), "");
    EXPECT_EQ(files::resolve(assets.path() + "secret.txt"), assets.path() + "secret.txt");
    EXPECT_EQ(*files::read(assets.path() + "secret.txt"), "outside the pack");
    EXPECT_FALSE(files::exists(assets.path() + "nothing.txt"));
    EXPECT_TRUE(files::exists("sound/tap.ogg"));

    // With no search paths the root itself is searched.
    files::setSearchPaths({});
    EXPECT_EQ(files::resolve("secret.txt"), assets.path() + "secret.txt");
}

TEST_F(Files, WritesWholeFilesWithTheirAccess) {
    const std::string path = assets.path() + "deep/er/save.json";
    // Neither deep nor deep/er exists yet, so the write has to make both folders.
    ASSERT_TRUE(files::write(path, "first"));
    // The length 7 is given by hand because a plain literal would end at the zero byte. Reading
    // back all seven bytes shows that neither writing nor reading treats the contents as a C
    // string.
    ASSERT_TRUE(files::write(path, std::string("se\0cond", 7)));
    EXPECT_EQ(*files::read(path), std::string("se\0cond", 7));

    ASSERT_TRUE(files::write(assets.path() + "keys.json", "{}", files::Access::OwnerOnly));
    struct stat status {};
    ASSERT_EQ(::stat((assets.path() + "keys.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // 0044 is reading by the group and by others. Either bit is enough, since the umask of whoever
    // runs the test may take one away.
    EXPECT_NE(status.st_mode & 0044, 0u); // an ordinary file is not private

    // Nothing but the files themselves is left behind.
    EXPECT_THAT(assets.names(), ElementsAre("deep", "deep/er", "deep/er/save.json", "keys.json"));
    // The target is an existing folder, so the write must fail, and the list below shows that it
    // leaves no half-made file beside it.
    EXPECT_FALSE(files::write(assets.path() + "deep", "a folder is in the way"));
    EXPECT_THAT(assets.names(), ElementsAre("deep", "deep/er", "deep/er/save.json", "keys.json"));
}

TEST_F(Files, AFailedWriteLeavesTheOldFile) {
    const std::string path = assets.put("save.plist", "the old save");
    // The disk fills up part way through the new one.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 1000;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write call fail with an error that files::write can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 5000 bytes against a limit of 1000, so the write begins well and fails on the way.
    const bool written = files::write(path, std::string(5000, 'n'));
    // Limit and handler are restored before the first expectation, so that a failing one cannot
    // leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(assets.get("save.plist"), "the old save");
    EXPECT_THAT(assets.names(), ElementsAre("save.plist"));
}

TEST_F(Files, WritesCutShortLeaveNothingOnceTidied) {
    const std::string path = assets.put("save.plist", "the save");
    // A leftover is the target's own name, then ".new-", then six characters. "longer-name" has
    // eleven and other.plist is another target, so both of those files must stay.
    assets.put("save.plist.new-a1B2c3", "half a sa");
    assets.put("save.plist.new-zzzzzz", "");
    assets.put("save.plist.new-longer-name", "kept");
    assets.put("other.plist.new-a1B2c3", "kept");
    files::removeUnfinishedWrites(path);
    EXPECT_THAT(assets.names(),
                ElementsAre("other.plist.new-a1B2c3", "save.plist", "save.plist.new-longer-name"));
    EXPECT_EQ(assets.get("save.plist"), "the save");
    // The folder does not exist; tidying it must simply come back.
    files::removeUnfinishedWrites(assets.path() + "missing/save.plist");
}

TEST_F(Files, MakesRemovesAndSetsAside) {
    EXPECT_TRUE(files::makeFolder(assets.path() + "pictures/friends"));
    // Making a folder that is already there counts as success.
    EXPECT_TRUE(files::makeFolder(assets.path() + "pictures/friends"));
    assets.put("pictures/friends/1.png", "png");
    assets.put("pictures/me.png", "png");
    // Removes the folder with everything in it. The second call finds nothing and says so with
    // false.
    EXPECT_TRUE(files::remove(assets.path() + "pictures"));
    EXPECT_FALSE(files::remove(assets.path() + "pictures"));

    const std::string save = assets.put("save.plist", "garbage 1");
    files::setAside(save);
    assets.put("save.plist", "garbage 2");
    // The name ".unreadable" is taken by the first garbage, so the second gets "-2" and the
    // earlier file is not overwritten.
    files::setAside(save);
    EXPECT_THAT(assets.names(), ElementsAre("save.plist.unreadable", "save.plist.unreadable-2"));
    EXPECT_EQ(assets.get("save.plist.unreadable"), "garbage 1");
    EXPECT_EQ(assets.get("save.plist.unreadable-2"), "garbage 2");
}

TEST_F(Files, AKeptFileComesBackFromWhicheverCopyIsWholeAndMendsTheOther) {
    const std::string path = assets.path() + "tokens.json";
    const std::string copy = path + std::string(files::kKeptCopySuffix);
    // The caller decides what a good file is; here it is one whose bytes begin with "whole".
    const auto whole = [](std::string_view bytes) { return bytes.starts_with("whole"); };
    ASSERT_TRUE(files::writeKept(path, "whole 1", files::Access::OwnerOnly));
    EXPECT_EQ(assets.get("tokens.json.backup"), "whole 1");
    struct stat status {};
    ASSERT_EQ(::stat(copy.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // Each row gives the state of the file and its copy before reading, what must come back, and
    // whether the file itself ends up under ".unreadable".
    const struct {
        const char* what;
        std::string file; // "-" for none
        std::string kept; // the same
        const char* back; // what is read, or "" for nothing
        bool fileSetAside;
    } cases[] = {
        {"both whole", "whole 1", "whole 1", "whole 1", false},
        {"the copy behind", "whole 2", "whole 1", "whole 2", false},
        {"the copy damaged", "whole 2", "broken", "whole 2", false},
        {"the copy missing", "whole 2", "-", "whole 2", false},
        {"the file damaged", "broken", "whole 1", "whole 1", true},
        {"the file missing", "-", "whole 1", "whole 1", false},
        {"the file too large", "whole" + std::string(100, '!'), "whole 1", "whole 1", true},
        {"both damaged", "broken", "broken too", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also clears the ".unreadable" file of the row before, so that the check below speaks for
        // this row alone.
        for (const std::string& name : assets.names()) {
            std::filesystem::remove(assets.path() + name);
        }
        if (c.file != "-") {
            assets.put("tokens.json", c.file);
        }
        if (c.kept != "-") {
            assets.put("tokens.json.backup", c.kept);
        }
        // The bound is 64 bytes. The row with 5 + 100 = 105 bytes begins with "whole" and is still
        // refused for its size.
        const std::optional<std::string> back = files::readKept(path, 64, whole, files::Access::OwnerOnly);
        EXPECT_EQ(back.value_or(""), c.back);
        // A damaged file is set aside, but a missing one leaves nothing to set aside, although
        // both are answered from the copy.
        EXPECT_EQ(std::filesystem::exists(path + ".unreadable"), c.fileSetAside);
        if (back) {
            // Both copies hold it again.
            EXPECT_EQ(assets.get("tokens.json"), *back);
            EXPECT_EQ(assets.get("tokens.json.backup"), *back);
        }
    }
    // The last row had its file set aside, so only the copy stands here. It alone must count as
    // existing, and removing must take it too.
    assets.put("tokens.json.backup", "whole 1");
    EXPECT_TRUE(files::keptExists(path));
    EXPECT_TRUE(files::removeKept(path));
    EXPECT_FALSE(files::keptExists(path));
}

TEST_F(Files, WritablePathEndsInASlashAndIsMade) {
    files::setWritablePath(assets.path() + "player");
    EXPECT_EQ(files::writablePath(), assets.path() + "player/");
    EXPECT_THAT(assets.names(), ElementsAre("player"));
    // A plain file stands where a parent folder is needed, so the folder cannot be made.
    assets.put("blocked", "a file");
    EXPECT_THROW(files::setWritablePath(assets.path() + "blocked/player"), std::runtime_error);
}

} // namespace
