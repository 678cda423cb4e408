// The lobby and the result screen at the phone shapes: the design's, a squarer tablet's and a long phone's.
// The cards keep their parts apart and on screen, a photo of any shape is drawn inside its round frame, the
// search reel turns inside the opponent's frame, and the lobby's cards hold no empty half.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/effects.h"
#include "layout_facts.h"
#include "lobby_fixture.h"
#include "platform/engine/recording_canvas.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using layout_facts::overlap;

// Keeps what is drawn as the screen would show it: cut to the clips pushed while drawing.
class ClippedRecording : public engine_test::RecordingCanvas {
public:
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::Blend blend = engine::Blend::Normal) override {
        std::vector<engine::Vertex> cut(vertices.begin(), vertices.end());
        std::vector<int> order(indices.begin(), indices.end());
        clip(cut, order);
        if (!order.empty()) {
            RecordingCanvas::drawTriangles(texture, cut, order, blend);
        }
    }
};

constexpr const char* kLongNames[] = {"Quinan Korridgewell", "Torim Zanfordshire", "Zeb Harrowgateley"};

class LobbyShapes : public LobbyFixture, public testing::WithParamInterface<Size> {
protected:
    LobbyShapes() : LobbyFixture("lobby-shapes", GetParam()) {}

    void SetUp() override {
        // As the game's start does, before anything reads the visible part of the design.
        engine::director::setDesignResolution({640, 960});
    }

    // Long names on both sides' best performers, and a result with both bubbles' reasons to show.
    void longNamedResult() {
        for (LineUp* side : {&session.myLineUp, &session.opponentLineUp}) {
            side->batsmen.clear();
            side->bowlers.clear();
            for (int i = 0; i < 3; ++i) {
                auto batsman = std::make_shared<BatsmanStruct>();
                batsman->name = kLongNames[i];
                batsman->runs = 100 + i;
                side->batsmen.push_back(batsman);
                auto bowler = std::make_shared<BowlerStruct>();
                bowler->name = kLongNames[2 - i];
                bowler->wickets = 10 + i;
                bowler->runs = 188;
                side->bowlers.push_back(bowler);
            }
        }
        session.opponentKind = OpponentKind::Live;
        session.opponent.name = "Rhuan Glarovanski";
        UserProfile::sharedInstance().user.name = "Abhay Testington";
        session.opponent.saveUserPhotoPath("fb_default_big.jpg");
        session.result = MatchResult::Lost;
        session.bet = session.room.entryFees;
        session.reward = session.room.reward;
        session.rematchState = RematchState::NotPossible; // the opponent's bubble: he cannot play now
        open(MenuState::Result);
        advance(3);
    }

    // Whatever the photo holder draws for its picture stays within the circle of the frame.
    static void expectDrawnInsideTheFrame(const Node& holder, const Node& picture, const std::string& what) {
        ClippedRecording canvas;
        const_cast<Node&>(picture).visit(canvas, picture.parent()->toWorld(), 1);
        ASSERT_FALSE(canvas.calls.empty()) << what << ": nothing drawn";
        const Rect box = holder.worldBox();
        const Vec2 middle = box.center();
        const float frame = std::min(box.size.width, box.size.height) / 2;
        float farthest = 0;
        for (const auto& call : canvas.calls) {
            for (const int index : call.indices) {
                const Vec2 at = call.vertices[static_cast<std::size_t>(index)].position;
                farthest = std::max(farthest, std::hypot(at.x - middle.x, at.y - middle.y));
            }
        }
        EXPECT_LE(farthest, frame) << what << ": drawn out to " << farthest << " of a frame of " << frame;
        // And it fills the frame, not a corner of it.
        EXPECT_GE(farthest, frame * 0.85f) << what;
    }
};

TEST_P(LobbyShapes, TheResultCardsKeepNamesFiguresPhotosAndButtonsApart) {
    longNamedResult();
    const Node& root = *lobby->find("root");
    for (const char* side : {"player_panal", "opponent_panal"}) {
        const Node& panel = *root.child(side);
        layout_facts::expectInsideScreen(panel, side);
        for (const char* slot : {"batsman/batsman_1", "batsman/batsman_2", "bowler/bowler_1"}) {
            const Node& row = *panel.child(slot);
            ASSERT_TRUE(row.isVisible()) << side << " " << slot;
            EXPECT_FALSE(overlap(row.child("name")->worldBox(), row.child("score")->worldBox()))
                << side << " " << slot << ": the name runs into the figures";
        }
        const Rect photo = panel.child("img")->worldBox();
        // The face: the middle of the photo, half its side across.
        const Rect face{photo.center() - Vec2{photo.size.width / 4, photo.size.height / 4},
                        {photo.size.width / 2, photo.size.height / 2}};
        const Rect name = panel.child("name")->worldBox();
        for (const char* part : {"chat_bar", "winner_bar"}) {
            const Rect box = panel.child(part)->worldBox();
            EXPECT_FALSE(overlap(box, face)) << side << ": the " << part << " covers the face";
            EXPECT_FALSE(overlap(box, name)) << side << ": the " << part << " covers the name";
        }
    }
    const Node& opponent = *root.child("opponent_panal");
    ASSERT_TRUE(opponent.child("chat_bar")->isVisible());
    const Rect buddy = opponent.child("buddyBtn")->worldBox();
    EXPECT_FALSE(overlap(buddy, opponent.child("name")->worldBox()))
        << "the add-buddy button covers the name";
    EXPECT_FALSE(overlap(buddy, opponent.child("chat_bar")->worldBox()));
    EXPECT_FALSE(overlap(buddy, opponent.child("flag_img")->worldBox()))
        << "the add-buddy button covers the flag";
    layout_facts::expectInsideScreen(*opponent.child("buddyBtn"), "buddyBtn");
    // Shrunk with the cards or not, the buttons drawn on their own stay big enough to touch. (The add-buddy
    // button pulses smaller than that; the engine gives a shrunk button a finger's reach.)
    for (const char* name : {"rematch_btn", "cancal_btn"}) {
        const Rect box = root.child(name)->worldBox();
        EXPECT_GE(std::min(box.size.width, box.size.height), 63.9f) << name;
    }
    for (const char* part : {"rematch_btn", "bundry_panal/roomname", "cancal_btn", "top_right/coinBtn"}) {
        layout_facts::expectInsideScreen(*root.child(part), part);
    }
    layout_facts::expectTextsOnScreenAndApart(root);
}

TEST_P(LobbyShapes, APhotoOfAnyShapeIsDrawnInsideItsRoundFrame) {
    longNamedResult();
    const Node& holder = *lobby->find("opponent_panal")->child("img");
    const engine::NodePtr picture = holder.childByTag(31); // the screen's tag for a placed photo
    ASSERT_NE(picture, nullptr) << "no photo was placed";
    expectDrawnInsideTheFrame(holder, *picture, "the opponent's photo");
}

TEST_P(LobbyShapes, TheSearchReelTurnsInsideTheOpponentsFrame) {
    session.opponentKind = OpponentKind::None;
    open(MenuState::Lobby);
    advance(0.5f);
    const Node& panel = *lobby->find("opponent_panal");
    const Node& holder = *panel.child("img");
    const engine::NodePtr reel = panel.find("reel_frame");
    ASSERT_NE(reel, nullptr);
    ASSERT_TRUE(panel.find("opponents")->isVisible());
    expectDrawnInsideTheFrame(holder, *reel, "the search reel");
    // The card is only as tall as what the lobby shows, the status button follows it (a tall window shares
    // its spare height out between them, not into a band), and "VS" stands between the photos, all on screen.
    const float scale = panel.toWorld().a;
    const Rect card = panel.child("card")->worldBox();
    const Rect stake = panel.child("amount_bg")->worldBox();
    EXPECT_LE(card.minY(), stake.minY());
    EXPECT_GE(card.minY(), stake.minY() - 40 * scale) << "the card runs on empty below the stake";
    const Rect status = lobby->find("root")->child("rematch_btn")->worldBox();
    EXPECT_LE(status.maxY(), card.minY());
    EXPECT_GE(status.maxY(), card.minY() - 100 * scale) << "an empty band between the cards and the button";
    const Rect photo = holder.worldBox();
    const float versus = lobby->find("root")->child("vs")->worldBox().center().y;
    EXPECT_GT(versus, photo.minY());
    EXPECT_LT(versus, photo.maxY());
    for (const char* part :
         {"vs", "rematch_btn", "bundry_panal/roomname", "opponent_panal/card", "player_panal/card"}) {
        layout_facts::expectInsideScreen(*lobby->find("root")->child(part), part);
    }
    layout_facts::expectTextsOnScreenAndApart(*lobby->find("root"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyShapes,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
