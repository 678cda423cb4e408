/*
 * Lays a text out as placed runs and pictures. wrap() breaks it into lines, measuring candidates
 * with lineWidth(); segment() then cuts each line into stretches of one face and single pictures.
 * TextBlock::arrange() places these from the left, and only when the widest line is known does it
 * align the lines and shrink everything to fit. Positions have y upwards, with the block's lower
 * left corner at the origin.
 */
#include "text/text_block.h"

#include <algorithm>

#include "utf8.h"

namespace engine {
namespace {

// A stretch of one line that one face draws, or one picture.
struct Segment {
    std::string text;
    int face = 0;
    // Empty for a stretch of text. It is a view, so the name it points to must outlive the
    // segment.
    std::string_view picture;
};

std::vector<Segment> segment(const Font& font, std::string_view line, bool showsPictures) {
    std::vector<Segment> segments;
    for (const char32_t character : utf8::characters(line)) {
        const std::string_view picture = showsPictures ? font.picture(character) : std::string_view{};
        if (!picture.empty()) {
            segments.push_back({{}, 0, picture});
            continue;
        }
        // A space or a joining character stays in the stretch of text before it, whatever its own
        // face would be, so that it is shaped together with its base. Straight after a picture
        // there is no such stretch.
        const bool follows = !segments.empty() && segments.back().picture.empty() &&
                             (character == U' ' || joinsPrevious(character));
        const int face = follows ? segments.back().face : character == U' ' ? 0 : font.faceFor(character);
        if (segments.empty() || !segments.back().picture.empty() || segments.back().face != face) {
            segments.push_back({{}, face, {}});
        }
        utf8::append(segments.back().text, character);
    }
    return segments;
}

// The picture is as high as the font size and keeps its proportions: 60 by 30 at size 20 becomes
// 40 wide. Without a height to divide by, it counts as a square.
float pictureWidth(const TexturePtr& picture, float size) {
    const Size natural = textures::sizeOf(picture);
    return natural.height > 0 ? size * natural.width / natural.height : size;
}

// Empty parts are kept: "a  b" split at spaces gives "a", "" and "b", and an empty text gives one
// empty part. The parts are views into the text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A word wider than a line, as a link is, may break after its slashes, question marks and ampersands.
std::vector<std::string_view> linkParts(std::string_view word) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = word.find_first_of("/?&"); at != std::string_view::npos;
         at = word.find_first_of("/?&", at + 1)) {
        // The break character stays at the end of its part: "a/b?c" gives "a/", "b?" and "c". All
        // three are single bytes in UTF-8, so no character is cut in two.
        parts.push_back(word.substr(start, at + 1 - start));
        start = at + 1;
    }
    if (start < word.size()) {
        parts.push_back(word.substr(start));
    }
    return parts;
}

// Greedy: as many words as fit. A word wider than the line breaks only inside a link; any other word stands
// alone and is never cut.
std::vector<std::string> wrap(const Font& font, std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : split(text, '\n')) {
        if (layout.wrapWidth <= 0) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string current;
        for (const std::string_view word : split(paragraph, ' ')) {
            const bool tooWide = lineWidth(font, word, layout) > layout.wrapWidth;
            const std::vector<std::string_view> parts =
                tooWide ? linkParts(word) : std::vector<std::string_view>{word};
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Only words are joined by a space; the parts of a link follow each other
                // directly. A line that is still empty takes none, so wrapping drops spaces at the
                // start of a paragraph.
                const std::string glue = i > 0 || current.empty() ? "" : " ";
                std::string candidate = current + glue + std::string(parts[i]);
                // With a limit of 100, words 60 and 50 wide go on two lines. An empty line accepts
                // a part of any width, as a new line would give it no more room.
                if (!current.empty() && lineWidth(font, candidate, layout) > layout.wrapWidth) {
                    lines.push_back(std::move(current));
                    candidate = parts[i];
                }
                current = std::move(candidate);
            }
        }
        // Runs for an empty paragraph too, so a blank line keeps its height: "a\n\nb" gives three
        // lines.
        lines.push_back(std::move(current));
    }
    return lines;
}

} // namespace

float lineWidth(const Font& font, std::string_view line, const TextLayout& layout) {
    float width = 0;
    for (const auto& piece : segment(font, line, layout.showsPictures)) {
        if (!piece.picture.empty()) {
            width += pictureWidth(textures::load(piece.picture), layout.size);
        } else {
            width += font.advance(piece.text, piece.face, layout.size);
        }
    }
    return width;
}

TextBlock TextBlock::arrange(const Font& font, std::string_view text, const TextLayout& layout) {
    TextBlock block;
    const float size = layout.size;
    const float lineHeight = kLineHeight * size;
    const auto lines = wrap(font, text, layout);
    block.lines = static_cast<int>(lines.size());
    const float height = lineHeight * block.lines;
    // The face's letters sit in the middle of the line; other faces share its baseline.
    const float ascent = font.ascent(0, size);
    // The space left over is halved above and below: a line height of 24, ascent 15 and descent 5
    // leave 4, so the baseline is 2 + 15 = 17 below the line's top. In a block of two lines the
    // baselines are then at 31 and 7.
    const float baselineBelowTop = (lineHeight - ascent - font.descent(0, size)) / 2 + ascent;

    std::vector<float> widths;
    std::vector<std::size_t> firstPiece;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float baseline = height - lineHeight * static_cast<float>(index) - baselineBelowTop;
        // Recorded even for a line without pieces, whose range is then empty when the lines are
        // shifted.
        firstPiece.push_back(block.pieces.size());
        float x = 0;
        for (auto& piece : segment(font, lines[index], layout.showsPictures)) {
            TexturePtr picture = piece.picture.empty() ? nullptr : textures::load(piece.picture);
            if (picture) {
                const float width = pictureWidth(picture, size);
                // Halfway between the letters' top and bottom: baseline 7, ascent 15 and descent 5
                // give 12, so a picture of size 20 reaches from 2 to 22.
                const float middle = baseline + (ascent - font.descent(0, size)) / 2;
                block.pieces.push_back({nullptr, picture, {{x, middle - size / 2}, {width, size}}});
                x += width;
                continue;
            }
            if (!piece.picture.empty()) {
                // A picture that cannot be had shows its character.
                piece.text = "?";
            }
            auto run = font.render(piece.text, piece.face, size);
            const Size image{run->pixels.width / kTextDensity, run->pixels.height / kTextDensity};
            // The image's top is the run's ascent above the baseline, and the box starts at its
            // bottom: baseline 7, ascent 16 and height 22 give 1.
            block.pieces.push_back({run, nullptr, {{x, baseline + run->ascent - image.height}, image}});
            // The next piece starts after the advance, which need not equal the image's width.
            x += run->advance;
        }
        widths.push_back(x);
    }
    const float width = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // With a widest line of 100, a line of 60 has 40 to spare: centred it moves by 20,
        // right-aligned by 40.
        const float room = width - widths[index];
        const float shift = layout.align == TextAlign::Left     ? 0
                            : layout.align == TextAlign::Center ? room / 2
                                                                : room;
        const std::size_t end = index + 1 < lines.size() ? firstPiece[index + 1] : block.pieces.size();
        for (std::size_t piece = firstPiece[index]; piece < end; ++piece) {
            block.pieces[piece].box.origin.x += shift;
        }
    }
    block.scale = layout.fitWidth > 0 && width > layout.fitWidth ? layout.fitWidth / width : 1;
    // Positions shrink along with sizes, so the pieces keep their relative places. The runs stay
    // rendered at full size; Label::draw() applies the scale to their letters.
    for (auto& piece : block.pieces) {
        piece.box.origin = piece.box.origin * block.scale;
        piece.box.size = {piece.box.size.width * block.scale, piece.box.size.height * block.scale};
    }
    block.size = {width * block.scale, height * block.scale};
    return block;
}

} // namespace engine
