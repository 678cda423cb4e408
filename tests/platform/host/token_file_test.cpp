// The installation's tokens survive what a save survives: either copy damaged in any way, or missing.
#include "token_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "platform/engine/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using engine_test::TemporaryFolder;

const host::Tokens kTokens{std::string(64, 'a'), "socialtoken"};

// Needs a file that holds kTokens as plain text. Length and form stay right, so the reader cannot
// notice this damage by parsing alone.
void changeDigit(const std::string& path) {
    std::string bytes = engine::files::read(path).value_or("");
    bytes[bytes.find("aaaa")] = 'b'; // still a well-formed token, but not this one
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each entry spoils one file in place. The lambdas capture nothing, which lets them convert to the
// plain function pointer.
const struct {
    const char* what;
    void (*apply)(const std::string& path);
} kDamages[] = {
    {"cut short", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
    {"a digit changed", changeDigit},
    {"emptied", [](const std::string& path) { fs::resize_file(path, 0); }},
    {"a folder",
     [](const std::string& path) {
         fs::remove(path);
         // The inner folder keeps the path from being empty, so neither a simple remove nor a
         // rename over it can succeed.
         fs::create_directories(path + "/inside");
     }},
    {"1 GiB", [](const std::string& path) { fs::resize_file(path, std::uintmax_t{1} << 30); }},
    {"missing", [](const std::string& path) { fs::remove(path); }},
};

TEST(TokenFile, EitherCopyMayBeDamagedOrMissing) {
    TemporaryFolder folder;
    const std::string path = folder.path() + "tokens.json";
    // Six kinds of damage to each of two copies make twelve rounds, each with exactly one copy
    // left whole.
    for (const std::string& damaged : {path, path + std::string(engine::files::kKeptCopySuffix)}) {
        for (const auto& damage : kDamages) {
            SCOPED_TRACE(damaged + ", " + damage.what);
            // Clears what the last round left, so that no older copy can help this one. It takes
            // remove_all because a damaged path may be a folder with contents.
            for (const std::string& name : folder.names()) {
                fs::remove_all(folder.path() + name);
            }
            ASSERT_TRUE(host::writeTokens(path, kTokens));
            damage.apply(damaged);
            // Reading also repairs: the checks below look at the files after this call, with no
            // further write in between.
            const std::optional<host::Tokens> back = host::readTokens(path);
            ASSERT_TRUE(back);
            // With the changed digit, this fails if the reader accepts the damaged copy merely
            // because it is well formed.
            EXPECT_EQ(back->installation, kTokens.installation);
            EXPECT_EQ(back->social, kTokens.social);
            // Both copies are whole again, and private.
            for (const std::string& copy : {path, path + std::string(engine::files::kKeptCopySuffix)}) {
                EXPECT_EQ(engine::files::read(copy), engine::files::read(path)) << copy;
                struct stat status {};
                ASSERT_EQ(::stat(copy.c_str(), &status), 0);
                // The mask drops the file type bits, leaving read and write for the owner alone.
                EXPECT_EQ(status.st_mode & 0777, 0600u);
            }
            // Discards the problems reported in this round so that they do not reach a later test.
            engine::takeProblems();
        }
    }
}

TEST(TokenFile, AnOlderFileIsReadAndGainsItsCheck) {
    TemporaryFolder folder;
    // Written by hand without the check field and without a backup; the read has to accept it and
    // then add both.
    const std::string path =
        folder.put("tokens.json", R"({"installation":")" + kTokens.installation + R"(","social":""})");
    const std::optional<host::Tokens> back = host::readTokens(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->installation, kTokens.installation);
    EXPECT_THAT(folder.get("tokens.json"), testing::HasSubstr("\"check\""));
    EXPECT_EQ(folder.get("tokens.json.backup"), folder.get("tokens.json"));

    // Two damaged copies give nothing, and neither is destroyed.
    folder.put("tokens.json", "{\"installation\":\"");
    folder.put("tokens.json.backup", "");
    EXPECT_FALSE(host::readTokens(path));
    // A copy that cannot be read is kept under a new name with its bytes unchanged.
    EXPECT_EQ(folder.get("tokens.json.unreadable"), "{\"installation\":\"");
    EXPECT_TRUE(fs::exists(folder.path() + "tokens.json.backup.unreadable"));
    engine::takeProblems();
}

} // namespace
