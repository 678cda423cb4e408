// A text laid out in lines: the runs and pictures that show it, where each lies and how large it all is.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/label.h"
#include "text/font.h"

namespace engine {

struct TextLayout {
    float size = 26;
    float wrapWidth = 0; // 0: lines break only at line feeds
    float fitWidth = 0;  // 0: never shrinks
    TextAlign align = TextAlign::Center;
    bool showsPictures = true;
};

struct TextBlock {
    struct Piece {
        std::shared_ptr<const TextRun> run; // or a picture
        TexturePtr picture;
        Rect box; // of the run's fill image or the picture, in the block's space
    };

    std::vector<Piece> pieces;
    Size size;
    float scale = 1; // below 1 when the text was shrunk to fit
    int lines = 0;

    static TextBlock arrange(const Font& font, std::string_view text, const TextLayout& layout);
};

// The width a single line would take, unshrunk.
float lineWidth(const Font& font, std::string_view line, const TextLayout& layout);

} // namespace engine
