// The backend's database on disk: its files are the owner's alone.
#include "backend/database.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

unsigned modeOf(const std::filesystem::path& file) {
    struct stat status {};
    // A file that is missing gives 0, which cannot match the 0600 expected below.
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST(BackendDatabase, OnlyItsOwnerMayReadItOrItsJournals) {
    std::string pattern = testing::TempDir() + "database-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::filesystem::path file = folder / "backend.sqlite";
    const auto journals = {"-wal", "-shm"};
    // Under this mask a plainly created file gets 0666 & ~022 = 0644, so 0600 has to come from the
    // database itself. The mask belongs to the whole process, hence the restore at the end.
    const mode_t mask = ::umask(022);
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "left readable by an older version" : "new");
        if (older) {
            // The second pass reuses the first one's file, but the journals may be gone by then.
            // permissions() throws on a missing name, so they are made anew.
            for (const char* journal : journals)
                std::ofstream(file.string() + journal);
            for (const std::string& name : {file.string(), file.string() + "-wal", file.string() + "-shm"})
                std::filesystem::permissions(name, std::filesystem::perms(0644));
        }
        services::backend::Database database(file);
        database.run("INSERT INTO players (id) VALUES (?1)", {std::string(older ? "older" : "new")});
        EXPECT_EQ(modeOf(file), 0600u);
        for (const char* journal : journals)
            EXPECT_EQ(modeOf(file.string() + journal), 0600u) << journal;
    }
    ::umask(mask);
    std::filesystem::remove_all(folder);
}

} // namespace
