// What the game hands SDL to draw a frame, copied call by call, and the same frames drawn again by a bare SDL
// loop: the twin that the game's drawing is measured against.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace bench {

struct RecordedBatch {
    int texture = -1; // the same number for the same texture; -1 for flat colour
    int width = 0;
    int height = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
using RecordedFrame = std::vector<RecordedBatch>;

// Between the two, every SDL_RenderGeometry call of this process is copied as it goes to SDL.
void startRecording();
RecordedFrame stopRecording();

bool saveFrames(const std::vector<RecordedFrame>& frames, const std::string& path);
// Draws the saved frames one after another, `draws` times in all, each on a cleared window and presented, in
// a window and renderer made as the game makes its own, with textures of the same sizes. Returns the
// milliseconds of each; none when the file cannot be read.
std::vector<double> replayFrames(const std::string& path, int draws);

} // namespace bench
