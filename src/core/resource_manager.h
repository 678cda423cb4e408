// Keeps each side's recoloured batsman frames, and the bowler, fielders and non-striker in each shirt of the
// match, so that a change of innings need not recolour them again.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/match_codes.h"
#include "engine/texture.h"

class ResourceManager {
public:
    static ResourceManager& Instance();

    // Replaces the side's frames, in the order of image_file::kBatsmanFrames.
    void CreateColoredPlayers(Side side, int row);
    void clearImageVec(Side side) { kitOf(side) = {}; }
    // -1 while the side has no frames.
    int rowOf(Side side) { return kitOf(side).row; }
    const std::vector<engine::Image>& getVecUserBatImage() { return kitOf(Side::User).frames; }
    const std::vector<engine::Image>& getVecOponBatImage() { return kitOf(Side::Opponent).frames; }
    // Puts the side's frames into the texture cache, for the next batsman armature.
    void installBatsmanFrames(Side side);

    // The bowler's, the fielders' and the non-striker's pictures in the recolour row, made now (while the
    // match loads) rather than in the frame that first shows them.
    void dressGroundAhead(int row);
    // Puts the picture, in the recolour row, into the texture cache for the sprites and armatures made next;
    // recoloured now unless it was made before.
    void installDressed(const char* file, int row);
    // Lets go of the dressed pictures of the matches before.
    void forgetDressed() { m_dressed.clear(); }

private:
    const engine::Image& dressed(const char* file, int row);

    struct Kit {
        int row = -1;
        std::vector<engine::Image> frames;
    };
    Kit& kitOf(Side side) { return m_kits[side == Side::User ? 0 : 1]; }

    std::array<Kit, 2> m_kits;
    std::map<std::pair<std::string, int>, engine::Image> m_dressed;
};
