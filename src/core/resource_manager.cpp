/*
 * Recolours player pictures and hands them to the texture cache under their plain file names.
 * Batsman frames are kept per side and made anew on each request, while the other pictures are
 * kept by file and row and made once.
 */
#include "core/resource_manager.h"

#include "core/color_changer.h"
#include "core/constants/asset_names.h"
#include "core/util/single_instance.h"

ResourceManager& ResourceManager::Instance() {
    static SingleInstance<ResourceManager> instance;
    return instance.get();
}

void ResourceManager::CreateColoredPlayers(Side side, int row) {
    Kit& kit = kitOf(side);
    kit.row = row;
    // Emptied first, so that each frame's index matches its name in kBatsmanFrames;
    // installBatsmanFrames pairs the two by index.
    kit.frames.clear();
    kit.frames.reserve(image_file::kBatsmanFrames.size());
    for (const char* frame : image_file::kBatsmanFrames)
        kit.frames.push_back(ColorChanger::Instance().coloredCCImage(frame, row));
}

void ResourceManager::installBatsmanFrames(Side side) {
    const Kit& kit = kitOf(side);
    for (std::size_t frame = 0; frame < kit.frames.size() && frame < image_file::kBatsmanFrames.size();
         ++frame) {
        if (!kit.frames[frame].empty())
            ColorChanger::Instance().replaceCurrectTexture(image_file::kBatsmanFrames[frame],
                                                           kit.frames[frame]);
    }
}

// The reference survives later additions, since a map does not move its entries, but forgetDressed
// ends it.
const engine::Image& ResourceManager::dressed(const char* file, int row) {
    const auto key = std::make_pair(std::string(file), row);
    auto found = m_dressed.find(key);
    if (found == m_dressed.end()) {
        // An empty image is stored too, so a picture that came out empty is not tried again until
        // forgetDressed.
        found = m_dressed.emplace(key, ColorChanger::Instance().coloredCCImage(file, row)).first;
    }
    return found->second;
}

void ResourceManager::dressGroundAhead(int row) {
    for (const char* file : {image_file::kBowlerFrame, image_file::kFielderFrame, image_file::kNonStriker}) {
        dressed(file, row);
    }
}

void ResourceManager::installDressed(const char* file, int row) {
    const engine::Image& image = dressed(file, row);
    // With nothing to install, the texture cached under this name is removed, as it may still
    // carry another row's colours.
    if (image.empty()) {
        engine::textures::remove(file);
        return;
    }
    ColorChanger::Instance().replaceCurrectTexture(file, image);
}
