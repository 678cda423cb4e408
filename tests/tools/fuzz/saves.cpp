// A save file as anything on disk may hold it: read at start-up, repaired or set aside.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "engine/files.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::useGameFolders();
    const fuzz::Input input = fuzz::split(data, size);
    engine::files::parsePropertyList(input.text);
    const char* const files[] = {save_file::kMain,       save_file::kSmall,   save_file::kOlderMain,
                                 save_file::kOlderSmall, save_file::kVersion, save_file::kOpponents,
                                 save_file::kEvents};
    const std::string path = engine::files::writablePath() + files[input.selector % std::size(files)];
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(input.text.data(), static_cast<std::streamsize>(input.text.size()));
    }
    UserProfile::sharedInstance().loadDatafromPlist();
    GameDataUtil& saves = GameDataUtil::sharedInstance();
    saves.getDataFromVersionPlist();
    MenuDataManager::sharedInstance().loadAIImagesDataFromPlist();
    saves.getEventListData();
    // Set-aside copies too, so that every input starts from an empty folder.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::writablePath(), error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
    return 0;
}
