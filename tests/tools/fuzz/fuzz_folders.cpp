// A fuzz process's own user folder, and the baked pack found from the program's place (build/bin beside
// build/pack).
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/clock.h"
#include "engine/files.h"
#include "fuzz_input.h"
#include "launch/application.h"

namespace fuzz {

// Makes a temporary folder, sends the game's writes there, points asset reads at the pack and
// freezes the clock. All of it runs in a static's initialiser, so the first call does the work and
// later ones return at once.
void useGameFolders() {
    static const bool done = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kovalta-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            abort();
        }
        // The atexit handler is a plain function and can capture nothing, so the path it removes
        // needs static storage.
        static const std::string folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        engine::files::setWritablePath(pattern + "/");
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        engine::files::setAssetRoot((program.parent_path().parent_path() / "pack").string());
        installSearchPaths();
        engine::clock::freezeAt(1'798'000'000);
        return true;
    }();
    (void)done;
}

} // namespace fuzz
