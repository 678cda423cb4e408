/*
 * Checks how text becomes drawn quads: decoding, measuring, wrapping and fitting, drawing from
 * shared letter textures, colouring, and falling back when a font is broken. Most tests write a
 * font description into an asset folder, build a label from it, then read its size or draw it into
 * a canvas that records the calls. Counters of made and rendered runs are compared before and
 * after a step to show what work was saved. Problems are collected in one list for the whole
 * process, so a test that provokes one must take it before it ends.
 */
#include <gmock/gmock.h>

#include "asset_folder.h"
#include "engine/diagnostics.h"
#include "engine/label.h"
#include "engine/texture.h"
#include "recording_canvas.h"
#include "text/font.h"
#include "text/text_block.h"
#include "texture_internal.h"
#include "utf8.h"

namespace {

using engine::Color;
using engine::Font;
using engine::Label;
using engine::TextAlign;
using engine::TextBlock;
using engine::TextLayout;
using engine_test::AssetFolder;
using engine_test::RecordingCanvas;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kSize = 20;
// A line is 1.15 times the font size high, which is 23 at size 20.
constexpr float kLine = 1.15f * kSize;
// The same colour as the outline "#10233f" in outlined.fnt, so that drawn outlines can be compared
// with it.
constexpr Color kInk{0x10, 0x23, 0x3f, 255};

// Makes draw public, so that a test can draw a label straight into a canvas without a scene around
// it.
class TestLabel : public Label {
public:
    using Label::draw;
    using Label::Label;
};

// The extra text goes in just before the closing brace, so it must begin with a comma. The order
// of the faces matters: the main face has index 0 and the fallbacks follow as 1 and 2.
std::string fontFile(std::string_view extra = "") {
    return std::string(R"({"face": "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
      "fallbacks": ["/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"],
      "size": 20, "fill": "#ffee00", "pictures": {"^": "icon/coin.png"})") +
           std::string(extra) + "}";
}

bool anyInk(const engine::Image& image) {
    for (const std::uint32_t pixel : image.pixels) {
        // Alpha is the top byte of a pixel.
        if ((pixel >> 24) > 0) {
            return true;
        }
    }
    return false;
}

// Gives each test one font without an outline and one with an outline and a shadow, and fails any
// test that leaves a problem behind.
class LabelTest : public testing::Test {
protected:
    LabelTest() {
        engine::Image coin;
        coin.width = coin.height = 64;
        coin.density = 2;
        coin.pixels.assign(64 * 64, 0xff00ccff);
        // Puts the picture for "^" under its path directly, so that no image file is needed.
        engine::textures::replace("icon/coin.png", coin);
        plain = assets.put("plain.fnt", fontFile());
        outlined = assets.put("outlined.fnt",
                              fontFile(R"(, "outline": "#10233f", "outlineWidth": 0.1, "shadow": 0.05)"));
        // Drops whatever was reported before the test, since the destructor counts everything
        // still in the list.
        engine::takeProblems();
    }
    ~LabelTest() override {
        engine::textures::remove("icon/coin.png");
        EXPECT_TRUE(engine::takeProblems().empty());
    }

    AssetFolder assets;
    std::string plain;
    std::string outlined;
};

TEST(Utf8Test, TextDecodesToCharactersAndMalformedBytesToReplacements) {
    using engine::utf8::characters;
    EXPECT_THAT(characters("a\u00e9\u20ac\U0001F600"),
                ElementsAre(U'a', U'\u00e9', U'\u20ac', U'\U0001F600'));
    // \xff can begin no character, so it becomes one replacement and the "!" after it is kept.
    EXPECT_THAT(characters("\xff!"), ElementsAre(U'\uFFFD', U'!'));
    // The start of a three-byte character that breaks off gives one replacement for each byte
    // present, here two.
    EXPECT_THAT(characters("\xe2\x82"), ElementsAre(U'\uFFFD', U'\uFFFD'));
    std::string text;
    for (const char32_t character : characters("नमस्ते 42")) {
        engine::utf8::append(text, character);
    }
    EXPECT_EQ(text, "नमस्ते 42");
}

TEST_F(LabelTest, SettingAnUnchangedTextDoesNoWork) {
    TestLabel label("Runs 42", outlined);
    // Counted after the first label was built, so its own run is already included. Neither the
    // same text again nor a second label with the same text and font may add to it.
    const auto made = Font::madeRuns();
    label.setText("Runs 42");
    TestLabel again("Runs 42", outlined);
    EXPECT_EQ(Font::madeRuns(), made);
    label.setText("Runs 43");
    EXPECT_EQ(Font::madeRuns(), made + 1);
    label.setText("Runs 42");
    // Going back to the earlier text finds its run still kept.
    EXPECT_EQ(Font::madeRuns(), made + 1);
}

TEST_F(LabelTest, AChangedTextIsDrawnFromLettersAlreadyMadeWithoutRenderingTheRun) {
    TestLabel label("55m 17s", outlined);
    // With the first text these cover every character used below: the ten digits, "m", "s" and the
    // blank. All their letters are therefore made before the counters are read.
    for (const char* text : {"0123456789", "m s"}) {
        label.setText(text);
    }
    const auto runs = Font::renderedRuns();
    const auto letters = engine::rasterisedGlyphs();
    for (const char* text : {"55m 16s", "55m 15s", "9m 0s", "10m 59s"}) {
        label.setText(text);
        RecordingCanvas canvas;
        label.draw(canvas, {}, 1);
        EXPECT_FALSE(canvas.calls.empty()) << text;
    }
    // Two separate counts: no text was rendered as a whole run, and no single letter was
    // rasterised again, though all four texts are new.
    EXPECT_EQ(Font::renderedRuns(), runs);
    EXPECT_EQ(engine::rasterisedGlyphs(), letters);
    // Hindi is shaped whole, as before.
    label.setText("खेलें");
    // Exactly one whole run is rendered for the Hindi word, where the texts above needed none.
    EXPECT_EQ(Font::renderedRuns(), runs + 1);
}

TEST_F(LabelTest, AWholeRunIsWhiteInkStandingUpright) {
    // An upright stroke keeps to the same few columns on every row, in white, whatever the font's outline.
    for (const std::string& file : {plain, outlined}) {
        const auto font = Font::get(file);
        const auto run = font->renderWhole("l", 0, 40);
        for (const engine::Image* image : {&run->fill, &run->outline}) {
            // The plain font has no outline, so the run's outline image must be empty, and there
            // are no pixels to look at.
            if (file == plain && image == &run->outline) {
                EXPECT_TRUE(image->empty());
                continue;
            }
            ASSERT_FALSE(image->empty()) << file;
            // left starts past the last column and right before the first, so the first inked
            // pixel sets both. A row without ink leaves rowRight at -1 and is skipped below.
            int left = image->width, right = -1, inkedRows = 0;
            for (int row = 0; row < image->height; ++row) {
                int rowLeft = image->width, rowRight = -1;
                for (int column = 0; column < image->width; ++column) {
                    const std::uint32_t pixel = image->pixels[row * image->width + column];
                    if ((pixel >> 24) > 0) {
                        // The ink has to be pure white so that the colour can be given when it is
                        // drawn. Pixels without alpha are not looked at.
                        EXPECT_EQ(pixel & 0xffffffu, 0xffffffu) << file << " " << column << "," << row;
                        rowLeft = std::min(rowLeft, column);
                        rowRight = std::max(rowRight, column);
                    }
                }
                if (rowRight >= 0) {
                    ++inkedRows;
                    left = std::min(left, rowLeft);
                    right = std::max(right, rowRight);
                }
            }
            EXPECT_GT(inkedRows, image->height / 2) << file;
            // If rows were read with the wrong width, the stroke would drift sideways from row to
            // row and spread over many columns. In an image 40 rows high, for example, it may span
            // 16 at most.
            EXPECT_LE(right - left + 1, 0.4 * image->height) << file;
        }
    }
}

TEST_F(LabelTest, ALabelsLettersOutlineAndShadowComeFromOneTexture) {
    // So that the renderer gets them as one batch, however many letters there are and whatever other sizes
    // made letters between the first of them and the rest.
    TestLabel label("Wait", outlined);
    TestLabel other("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", outlined);
    // Nine sizes of 52 letters are made between the letters of "Wait" and the rest of the longer
    // text, which would scatter them if letters simply went wherever there was room next.
    for (float size = 30; size <= 110; size += 10) {
        other.setFontSize(size);
    }
    label.setText("Waiting For Players..");
    RecordingCanvas canvas;
    label.draw(canvas, {}, 1);
    // 7 + 3 + 7 letters and two dots make 19; the two blanks draw nothing. Three layers make 57
    // calls.
    ASSERT_EQ(canvas.calls.size(), 3 * 19u); // shadow, outline and letters of the 19 letters with ink
    // Compares every call with the texture of the first one.
    EXPECT_EQ(canvas.callsWith(canvas.calls.front().texture), canvas.calls.size());
}

TEST_F(LabelTest, ItsSizeFollowsTheText) {
    TestLabel shortText("Hi", plain), longText("Hi there, my friend", plain), twoLines("Hi\nthere", plain);
    EXPECT_FLOAT_EQ(shortText.size().height, kLine);
    EXPECT_GT(longText.size().width, 4 * shortText.size().width);
    EXPECT_FLOAT_EQ(twoLines.size().height, 2 * kLine);
    TestLabel letters("abcdefghijklmnopqrstuvwxyz", plain);
    const float average = letters.size().width / 26;
    // Loose bounds that hold for an ordinary text face: at size 20 an average letter is between 7
    // and 15 wide. They catch a wrong scale without tying the test to exact metrics.
    EXPECT_GT(average, 0.35f * kSize);
    EXPECT_LT(average, 0.75f * kSize);
    shortText.setFontSize(40);
    EXPECT_FLOAT_EQ(shortText.size().height, 1.15f * 40);
}

TEST_F(LabelTest, WrappingBreaksAtBlanksAndNeverCutsAWordButALink) {
    TestLabel label("one two three four five six seven eight", plain);
    const float wide = label.size().width;
    label.setWrapWidth(120);
    EXPECT_LE(label.size().width, 120);
    // Three lines of 23 make 69; the small allowance is for rounding.
    EXPECT_GE(label.size().height, 3 * kLine - 0.01f);
    // The width times the number of lines is the room used. It may exceed the unwrapped width by
    // less than one line of 120, so lines have to be filled well and not broken early.
    EXPECT_LT(label.size().width * label.size().height / kLine, wide + 120);
    TestLabel word("Unbreakablewordforever", plain);
    const float natural = word.size().width;
    word.setWrapWidth(50);
    // A single word wider than the limit keeps its full width and its one line.
    EXPECT_FLOAT_EQ(word.size().width, natural);
    EXPECT_FLOAT_EQ(word.size().height, kLine);
    // A link too long for the line breaks after its slashes, question mark and ampersands, so that a message
    // with a link in it stays at its size.
    TestLabel link("Get it: https://shop.example/apps/details?id=one.two.three&from=friend", plain);
    const float linkWidth = link.size().width;
    link.setWrapWidth(200);
    EXPECT_LE(link.size().width, 200);
    EXPECT_GE(link.size().height, 3 * kLine - 0.01f);
    // Unwrapped, the text is more than three lines of 200 long, so the limits above can be met
    // only by breaking inside the link.
    EXPECT_GT(linkWidth, 3 * 200);
}

TEST_F(LabelTest, FittingShrinksTheWholeTextAndLeavesAShortOneAlone) {
    TestLabel label("A long line of text here", plain);
    const auto natural = label.size();
    label.setFitWidth(60);
    EXPECT_NEAR(label.size().width, 60, 0.01);
    // The height shrinks by the same factor as the width. A text 240 wide, for example, would be
    // scaled by 60 / 240 to a quarter of its height.
    EXPECT_NEAR(label.size().height, natural.height * 60 / natural.width, 0.01);
    TestLabel brief("ab", plain);
    const auto small = brief.size();
    brief.setFitWidth(60);
    // The text is already narrower than 60, and fitting must not enlarge it.
    EXPECT_EQ(brief.size(), small);
}

// Paints what a label drew into pixels at the text's density over `box`, one value of coverage a pixel: for
// each pixel centre, the texel under it of every quad of that colour, combined as the run renderer combines
// its letters.
std::vector<int> painted(const RecordingCanvas& canvas, Color color, const engine::Rect& box, int width,
                         int height) {
    std::vector<int> coverage(static_cast<std::size_t>(width) * height, 0);
    for (const auto& call : canvas.calls) {
        // Shadow, outline and letters differ in colour, so the colour alone picks out the layer
        // that is wanted.
        if (call.vertices.size() != 4 || call.vertices[0].color != color || call.texture == nullptr) {
            continue;
        }
        const auto& image = call.texture->image();
        // Vertices 0 and 2 are opposite corners, and this relies on the canvas receiving quads
        // that begin at the top left. Y grows upwards in the layout, while image rows go down.
        const engine::Vertex& topLeft = call.vertices[0];
        const engine::Vertex& bottomRight = call.vertices[2];
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // The half puts the sample at the pixel's centre, away from the edges where
                // rounding could pick a neighbouring texel.
                const float x = box.minX() + (column + 0.5f) / engine::kTextDensity;
                const float y = box.maxY() - (row + 0.5f) / engine::kTextDensity;
                if (x < topLeft.position.x || x > bottomRight.position.x || y > topLeft.position.y ||
                    y < bottomRight.position.y) {
                    continue;
                }
                const float across = (x - topLeft.position.x) / (bottomRight.position.x - topLeft.position.x);
                const float down = (topLeft.position.y - y) / (topLeft.position.y - bottomRight.position.y);
                const float u = topLeft.uv.x + across * (bottomRight.uv.x - topLeft.uv.x);
                const float v = topLeft.uv.y + down * (bottomRight.uv.y - topLeft.uv.y);
                // At the far edge u can reach 1, which would give the index image.width, one past
                // the last column; the clamp keeps it inside.
                const int texelX = std::clamp(static_cast<int>(u * image.width), 0, image.width - 1);
                const int texelY = std::clamp(static_cast<int>(v * image.height), 0, image.height - 1);
                // Where quads overlap their coverage is joined by OR: 0 with 255 gives 255, and a
                // later transparent texel cannot wipe out earlier ink.
                coverage[row * width + column] |=
                    static_cast<int>(image.pixels[texelY * image.width + texelX] >> 24);
            }
        }
    }
    return coverage;
}

TEST_F(LabelTest, LettersAreDrawnWhereTheWholeRunHadThem) {
    for (const std::string& file : {plain, outlined}) {
        const auto font = Font::get(file);
        for (const float size : {12.f, 21.f, 34.f, 52.f}) {
            for (const char* text :
                 {"Quick Match", "55m 17s", "LT Ty Yo Wa", "office (jg) [Q]", "4/0 0.2", "A"}) {
                // The reference: the same text rendered in one go, against which the text put
                // together from single letters is compared pixel by pixel.
                const auto whole = font->renderWhole(text, 0, size);
                TestLabel label(text, file);
                label.setFontSize(size);
                const Color letters = font->fill();
                TextLayout layout;
                layout.size = size;
                const TextBlock block = TextBlock::arrange(*font, text, layout);
                // One line without pictures makes a single piece, so its box is the box of the
                // whole text.
                ASSERT_EQ(block.pieces.size(), 1u) << text;
                const auto& piece = block.pieces.front();
                // Shows that the run really was put together from single letters. Otherwise the
                // comparisons below would set a whole run against another whole run.
                ASSERT_TRUE(piece.run->glyphs.has_value()) << text;
                EXPECT_EQ(piece.run->pixels, whole->pixels) << text << " " << size;
                EXPECT_FLOAT_EQ(piece.run->advance, whole->advance) << text << " " << size;
                RecordingCanvas canvas;
                label.draw(canvas, {}, 1);
                const auto check = [&](const engine::Image& image, engine::Rect box, Color color,
                                       const char* what) {
                    const auto drawn = painted(canvas, color, box, image.width, image.height);
                    int differing = 0;
                    // Counts the differing pixels, so that a failure prints one number and not a
                    // line for each pixel.
                    for (std::size_t i = 0; i < drawn.size(); ++i) {
                        differing += drawn[i] != static_cast<int>(image.pixels[i] >> 24) ? 1 : 0;
                    }
                    // No tolerance: a letter out of place by even one pixel, or a kerning pair
                    // such as "LT" or "Yo" set differently, would show.
                    EXPECT_EQ(differing, 0) << what << " of " << text << " at " << size << " in " << file;
                };
                check(whole->fill, piece.box, letters, "letters");
                if (font->outline()) {
                    // The outline image reaches beyond the letters by this margin on every side.
                    // The box therefore starts one margin earlier and grows by two, so a margin of
                    // 2 turns a width of 50 into 54.
                    const float margin = whole->outlineMargin;
                    check(whole->outline,
                          {piece.box.origin - engine::Vec2{margin, margin},
                           {piece.box.size.width + 2 * margin, piece.box.size.height + 2 * margin}},
                          *font->outline(), "outline");
                }
            }
        }
    }
}

TEST_F(LabelTest, LinesAreAlignedWithinTheBlock) {
    const auto font = Font::get(plain);
    for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        TextLayout layout;
        layout.size = kSize;
        layout.align = align;
        const TextBlock block = TextBlock::arrange(*font, "ab\nmuch longer", layout);
        ASSERT_EQ(block.lines, 2);
        const auto& first = block.pieces.front();
        // What is left of the block's width beside the short line: none of it lies before the line
        // on the left, half in the middle and all of it on the right.
        const float room = block.size.width - first.run->advance;
        const float expected = align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
        EXPECT_NEAR(first.box.origin.x, expected, 0.01) << static_cast<int>(align);
        // The first line is the upper one.
        EXPECT_GT(first.box.origin.y, block.pieces.back().box.origin.y);
    }
}

TEST_F(LabelTest, SignsArePicturesUnlessTurnedOff) {
    const auto coin = engine::textures::load("icon/coin.png");
    TestLabel label("^ 250", outlined);
    RecordingCanvas canvas;
    label.draw(canvas, {}, 1);
    // The picture is recognised by its texture, and it is drawn once, without copies for outline
    // and shadow.
    EXPECT_EQ(canvas.callsWith(coin.get()), 1u);
    const float withPicture = label.size().width;
    label.setShowsPictures(false);
    RecordingCanvas typed;
    label.draw(typed, {}, 1);
    EXPECT_EQ(typed.callsWith(coin.get()), 0u);
    // Turned off, the sign is set as a letter with a width of its own, so the label has to be
    // measured again.
    EXPECT_NE(label.size().width, withPicture);
}

TEST_F(LabelTest, TheNodesColourTintsTheLettersAndNotTheOutline) {
    TestLabel label("A", outlined);
    label.setColor({255, 0, 0});
    RecordingCanvas canvas;
    label.draw(canvas, {}, 1);
    // Shadow, outline, letters.
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_LT(canvas.calls[0].vertices[0].color.a, 255);
    EXPECT_EQ(canvas.calls[1].vertices[0].color, kInk);
    EXPECT_EQ(canvas.calls[2].vertices[0].color, (Color{255, 0, 0, 255}));
    RecordingCanvas faint;
    label.draw(faint, {}, 0.5f);
    // Half of 255 is 127.5, which rounds to 128. The outline keeps its colour but fades with the
    // label.
    EXPECT_EQ(faint.calls[1].vertices[0].color.a, 128);
}

TEST_F(LabelTest, DevanagariIsShapedInItsOwnFaceAndDrawn) {
    const auto font = Font::get(plain);
    // Index 1 is the first fallback, the Devanagari face; a Latin letter stays in the main face,
    // 0.
    EXPECT_EQ(font->faceFor(U'न'), 1);
    EXPECT_EQ(font->faceFor(U'A'), 0);
    // A conjunct is one shaped cluster, narrower than its parts drawn apart.
    EXPECT_LT(font->advance("क्ष", 1, kSize), font->advance("क्", 1, kSize) + font->advance("ष", 1, kSize));
    TestLabel label("स्कोर 42 नमस्ते", plain);
    EXPECT_GT(label.size().width, 0);
    RecordingCanvas canvas;
    label.draw(canvas, {}, 1);
    // The text changes between Devanagari and digits, so more than one call is expected, and each
    // must come from a texture that has ink in it.
    ASSERT_GE(canvas.calls.size(), 2u);
    for (const auto& call : canvas.calls) {
        ASSERT_NE(call.texture, nullptr);
        EXPECT_TRUE(anyInk(call.texture->image()));
    }
}

TEST_F(LabelTest, AMissingOrMalformedFontIsReportedAndTheDefaultFaceDraws) {
    // Four ways to fail: no file, no JSON, a face that does not exist and a colour that cannot be
    // read. Empty contents mean that the file is not written at all.
    const std::pair<const char*, std::string> cases[] = {
        {"nowhere.fnt", ""},
        {"text.fnt", "not json"},
        {"face.fnt", R"({"face": "fonts/none.ttf", "size": 20})"},
        {"fill.fnt", fontFile(R"(, "outline": "ink")")},
    };
    for (const auto& [name, contents] : cases) {
        if (!contents.empty()) {
            assets.put(name, contents);
        }
        TestLabel label("Play", name);
        // Exactly one problem, and it names the font file. Taking it also empties the list, which
        // the next case and the fixture's destructor both need.
        EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr(name)));
        EXPECT_GT(label.size().width, 0) << name;
        RecordingCanvas canvas;
        label.draw(canvas, {}, 1);
        // Something must still be drawn, so a broken font costs its looks but not the text.
        EXPECT_FALSE(canvas.calls.empty()) << name;
    }
}

// Stands outside the fixture because it reads the fonts and pictures of the baked pack, not the
// small ones made above.
TEST(BakedFonts, EveryFontOfThePackLoadsItsFaces) {
    const std::string pack = engine_test::bakedPack();
    if (pack.empty()) {
        GTEST_SKIP() << "the pack has not been baked";
    }
    engine_test::useBakedPack(pack);
    // Drops earlier reports, so that the last line of the test speaks only for the fonts loaded
    // here.
    engine::takeProblems();
    for (const char* file :
         {"ui/outlined.fnt", "ui/plain.fnt", "ToolData/blue_22/font.fnt", "ToolData/Black_32/font.fnt",
          "ToolData/White_14/font.fnt", "Layers/GamePlay/tutorial/52_font/font.fnt"}) {
        const auto font = Font::get(file);
        EXPECT_EQ(font->faceCount(), 3) << file;
        // Signs, digits and Hindi together use the pictures and more than one face of each font in
        // a single label.
        TestLabel label("^ 120 } 3 { 1 खेलें", file);
        RecordingCanvas canvas;
        label.draw(canvas, {}, 1);
        EXPECT_GE(canvas.callsWith(engine::textures::load("ui/icon/coin.png").get()), 1u) << file;
        EXPECT_GT(label.size().width, 0);
    }
    // One font with an outline and one without, so that an outline lost or added in baking is
    // noticed.
    EXPECT_TRUE(Font::get("ui/outlined.fnt")->outline().has_value());
    EXPECT_FALSE(Font::get("ui/plain.fnt")->outline().has_value());
    EXPECT_TRUE(engine::takeProblems().empty());
}

} // namespace
