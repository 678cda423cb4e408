// What the game hands SDL to draw a frame, copied call by call, and the same frames drawn again by SDL alone:
// the twin that the game's drawing is measured against.
#pragma once

#include <SDL.h>

#include <map>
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

// The renderer that the recorded calls went to.
SDL_Renderer* recordedRenderer();

// What SDL spent in this process since the last call: presenting frames, and putting pictures on the
// graphics card (each texture's pixels handed over).
struct SdlSpent {
    double presentMilliseconds = 0;
    int uploads = 0;
    double uploadedMegabytes = 0;
    double uploadMilliseconds = 0;
};
SdlSpent takeSdlSpent();

// Draws recorded frames again with SDL alone, as the bare loop that the game's drawing is measured against:
// on the same renderer, each frame cleared, its batches sent with their blend and clip, and presented. Its
// textures have the sizes of the game's.
class Replayer {
public:
    explicit Replayer(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~Replayer();
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    // Makes the frame's textures, so that drawing it makes none.
    void prepare(const RecordedFrame& frame);
    void draw(const RecordedFrame& frame);

private:
    SDL_Texture* texture(const RecordedBatch& batch);

    SDL_Renderer* m_renderer;
    std::map<int, SDL_Texture*> m_textures;
};

} // namespace bench
