/*
 * Keeps one panel per room in step with the bracket and runs the animations on it. refresh walks
 * through the rooms and updates both sides of each, and can be repeated freely: every Side
 * remembers its picture and whether it is greyed out, so fades and flights start only on a change.
 * An entrant that reaches a later round has its picture flown there from its previous place, once,
 * as noted in the bracket itself. Chat bubbles and the crowning of the champion use the same
 * panels.
 */
#include "tournament/screens/bracket_view.h"

#include "core/constants/asset_names.h"
#include "core/ui/widgets.h"
#include "core/util/text.h"
#include "engine/armature.h"
#include "tournament/rules/match_summary.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

constexpr int kPulseAction = 11;
constexpr int kFlightZ = 8;
constexpr Color kEmptySeatColor{115, 115, 155};

// In the order of an eight-player bracket's rooms. Four players use the last three.
constexpr std::array<const char*, 7> kMatchPanels = {"level_1_panel/left_panel/left_panel",
                                                     "level_1_panel/left_panel/right_panel",
                                                     "level_1_panel/right_panel/left_panel",
                                                     "level_1_panel/right_panel/right_panel",
                                                     "level_2_panel/right_panel",
                                                     "level_2_panel/left_panel",
                                                     "level_3_panel/left_panel"};

NodePtr addSparkle(Node& parent, Vec2 position, const char* movement) {
    const auto armature = make<Armature>(armature_name::kLiveUser.file);
    armature->setPosition(position);
    parent.addChild(armature);
    armature->play(movement);
    return armature;
}

// After the wait that a flight to it takes.
Action springBack() {
    // The 1.5 seconds match the three half-second steps in flyPicture: fade in, move, shrink.
    // Change them together.
    return sequence({delay(1.5f), backOut(scaleTo(0.5f, 1))});
}

} // namespace

BracketView::BracketView(NodePtr layout, Tournament& cup, const std::function<void(int room)>& onMatchTapped)
    : m_layout(std::move(layout)), m_cup(cup) {
    const int rooms = cup.bracket.roomCount();
    // Eight players have 7 rooms and skip no panel. Four have 3 rooms and skip 4, so that room 0
    // lands on "level_2_panel/right_panel", and the first level is hidden.
    const int unused = static_cast<int>(kMatchPanels.size()) - rooms;
    setChildVisible(*m_layout, "level_1_panel", unused == 0);
    for (int room = 0; room < rooms; ++room) {
        // The capture copies both the callback and the room number, so the button does not depend
        // on the constructor's arguments living on.
        const auto panel = bindButton(
            *m_layout, kMatchPanels[unused + room], [=] { onMatchTapped(room); }, ButtonSound::Silent);
        // Panels are added in room order; everywhere else m_matches is indexed by room number.
        m_matches.push_back(loadMatchPanelData(panel));
    }
}

BracketView::Match BracketView::loadMatchPanelData(const NodePtr& panel) {
    Match match{panel, panel->child("vs_live"), {}};
    addSparkle(*match.liveSign, {}, "liveMatch_anim");
    for (int index = 0; index < 2; ++index) {
        const std::string letter = index == 0 ? "a" : "b";
        Side& side = match.sides[index];
        side.view = panel->child("user_" + letter);
        side.outline = panel->child("outline_" + letter);
        side.ring = panel->child("liveuser_place_" + letter);
        // The ring turns from the start, even while hidden. Its spin does not carry the pulse's
        // tag, so stopping the pulse leaves it turning. The different durations keep the two rings
        // out of step.
        side.ring->runAction(repeatForever(rotateBy(index == 0 ? 0.35f : 0.25f, 90)));
        const auto coin = side.view->child("select_winplayer/bronze_coin");
        addSparkle(*coin, coin->size().center(), "coin_shine");
    }
    return match;
}

void BracketView::applyTheme(Color color) {
    // Kept for the discs of awaited sides, which take the new colour only at the next refresh.
    m_theme = color;
    for (const Match& match : m_matches) {
        for (const Side& side : match.sides) {
            side.view->child("name_panel")->setColor(color);
        }
    }
}

void BracketView::refresh() {
    const Bracket& bracket = m_cup.bracket;
    for (int room = 0; room < bracket.roomCount(); ++room) {
        const SeatPair seats = bracket.pair(room);
        for (int side = 0; side < 2; ++side) {
            if (seats[side] == kNoSeat) {
                // An empty side is awaited as soon as the other side has its entrant.
                showEmptySide(m_matches[room].sides[side], seats[1 - side] != kNoSeat);
            } else {
                refreshSide(room, side, bracket.seats[seats[side]]);
            }
        }
        m_matches[room].liveSign->setVisible(bracket.isLive(room));
    }
}

void BracketView::showEmptySide(Side& side, bool awaited) const {
    side.view->child("disc")->setColor(awaited ? m_theme : kEmptySeatColor);
    setChildVisible(*side.view, "user_a_name_0_5", !awaited);
    for (const char* dot : {"txt_waiting1", "txt_waiting2", "txt_waiting3"}) {
        setChildVisible(*side.view, dot, awaited);
    }
}

void BracketView::refreshSide(int room, int index, const TGAMEPLAYER& entrant) {
    const TGAMEROOM& match = m_cup.bracket.rooms[room];
    Side& side = m_matches[room].sides[index];
    const bool own = entrant.seat == m_cup.ownSeat;
    placePicture(room, index, entrant);
    setLabelText(*side.view, "name", own ? "You" : shortName(entrant.name));
    setChildVisible(*side.view, "select_winplayer", match.winnerSeat == entrant.seat);

    // Once the match is decided, everyone but the winner is out; before that, only an entrant who
    // has left.
    const bool out = match.isDecided() ? match.winnerSeat != entrant.seat : entrant.left;
    // The exchange stores the new state and returns the old one, so the fade runs only when the
    // two differ.
    if (out != std::exchange(side.eliminated, out)) {
        side.view->child("img_gray")->runAction(fadeTo(0.25f, out ? 255 : 0));
    }
    // An entrant also appears in the rooms of rounds already played, so only the current room may
    // pulse.
    ANIM_USER_AT_LEVEL(side, own && room == m_cup.bracket.currentRoom(entrant.seat), match.isDecided());
}

void BracketView::placePicture(int room, int index, const TGAMEPLAYER& entrant) {
    Side& side = m_matches[room].sides[index];
    const std::string photo = entrant.photo.empty() ? image_file::kDefaultPictureBig : entrant.photo;
    // The flight below depends on this test too: it is considered only when the side receives a
    // different picture.
    if (photo == side.photo) {
        return;
    }
    side.photo = photo;
    // Clears the waiting dots and resets the disc's colour. It also brings up the empty-seat
    // label, which the next line has to hide again.
    showEmptySide(side, false);
    setChildVisible(*side.view, "user_a_name_0_5", false);
    const auto picture = cropPlayerImage(*side.view->child("disc"), photo);

    Bracket& bracket = m_cup.bracket;
    const int from = bracket.roundOfRoom(room) - 1;
    // The first round has no earlier place to fly from, and testing for it first keeps a negative
    // round out of roomIndex. The exchange marks the advance as shown while asking about it.
    // Because the mark is in the bracket, a newly built view does not repeat the flight.
    if (from < 0 || std::exchange(bracket.rooms[bracket.roomIndex(entrant.seat, from)]
                                      .advanceShown[Bracket::sideOf(entrant.seat, from)],
                                  true)) {
        return;
    }
    flyPicture(entrant, from, *picture);
    const auto name = side.view->child("name");
    // Flattened to no height until the flying picture arrives.
    name->setScale(1, 0);
    name->runAction(springBack());
}

NodePtr BracketView::cropPlayerImage(Node& view, const std::string& path) {
    return showPicture(view, path.empty() ? image_file::kDefaultPictureBig : path, 0, true);
}

void BracketView::flyPicture(const TGAMEPLAYER& entrant, int fromRound, Node& picture) {
    const int room = m_cup.bracket.roomIndex(entrant.seat, fromRound);
    const Node& origin = *m_matches[room].sides[Bracket::sideOf(entrant.seat, fromRound)].view;
    const auto flyer = make<Node>();
    flyer->setSize(origin.size());
    flyer->setAnchor({0.5f, 0.5f});
    // Origin and target sit under different parents, so both are converted through world space
    // into the layout, where the flyer is placed.
    flyer->setPosition(m_layout->toNodeSpace(origin.worldPosition()));
    flyer->setOpacity(0);
    cropPlayerImage(*flyer, entrant.photo);
    m_layout->addChild(flyer, kFlightZ);
    flyer->runAction(sequence(
        {fadeIn(0.5f),
         spawn({moveTo(0.5f, m_layout->toNodeSpace(picture.worldPosition())), backIn(scaleTo(0.5f, 2))}),
         spawn({scaleTo(0.5f, 0), rotateBy(0.5f, 720)}), removeSelf()}));

    // The scale is read before it is set to zero, since it is what the picture must grow back to
    // once the flyer has gone.
    const float fullScale = picture.scale();
    picture.setScale(0);
    picture.runAction(sequence({delay(1.5f), backOut(scaleTo(0.5f, fullScale))}));
}

void BracketView::ANIM_USER_AT_LEVEL(const Side& side, bool inMatch, bool decided) {
    side.ring->setVisible(inMatch);
    for (const auto& node : {side.view, side.outline, side.ring}) {
        if (!inMatch || decided) {
            node->stopAction(kPulseAction);
            // Stopping a pulse can leave the node at any size between 1 and 1.1, so the size is
            // restored.
            node->setScale(1);
        } else if (!node->hasAction(kPulseAction)) {
            node->runAction(repeatForever(sequence({scaleTo(1, 1.1f), scaleTo(1, 1)})), kPulseAction);
        }
    }
}

void BracketView::showChat(int seat, const std::string& text) {
    const int room = m_cup.bracket.currentRoom(seat);
    // The bubble belongs to the side the speaker holds in the current room, not in an earlier one.
    const auto bubble =
        m_matches[room].sides[Bracket::sideOf(seat, m_cup.bracket.roundOfRoom(room))].view->child(
            "t_chat_popup");
    const auto label = bubble->child<Label>("text");
    const auto backing = bubble->child("backing");
    label->setText(UtilHelper::wrapLines(text, 12).text);
    // The text has to be set first, because the backing takes its height from the wrapped label,
    // plus 20.
    backing->setSize({backing->size().width, label->size().height + 20});
    // Drops what is left of the previous message's sequence, which would otherwise hide the new
    // one too early.
    bubble->stopAllActions();
    bubble->setScale(0);
    bubble->runAction(sequence({show(), scaleTo(0.19f, 1), delay(10), scaleTo(0.19f, 0), hide()}));
}

Vec2 BracketView::placeOfMatch(int room) const {
    return m_layout->toNodeSpace(m_matches[room].panel->worldPosition());
}

void BracketView::crown(const TGAMEPLAYER& champion) {
    const auto trophy = m_layout->child("trophyimg");
    setLabelText(*trophy, "name", shortName(champion.name));
    const auto frame = trophy->child("img_winner");
    frame->setVisible(true);
    // The picture flies from the champion's place in the final, the last round counted from 0.
    flyPicture(champion, m_cup.bracket.rounds() - 1, *cropPlayerImage(*frame, champion.photo));

    constexpr float kSeconds = 0.5f;
    for (const char* level : {"level_1_panel", "level_2_panel", "level_3_panel"}) {
        m_layout->child(level)->runAction(scaleTo(kSeconds, 0.9f));
    }
    const std::pair<const char*, int> lifts[] = {{"level_2_panel/left_panel", 50},
                                                 {"level_2_panel/right_panel", -50},
                                                 {"level_1_panel/right_panel", 40},
                                                 {"level_1_panel/left_panel", -40}};
    // These moves are relative, so crowning a second time would push the panels further apart.
    for (const auto& [path, lift] : lifts) {
        m_layout->child(path)->runAction(moveBy(kSeconds, {0, lift}));
    }
    for (int index = 0; index < 2; ++index) {
        // The last room is the final; its two sides move 60 units in opposite directions.
        const Side& side = m_matches.back().sides[index];
        for (const auto& node : {side.view, side.outline, side.ring}) {
            node->runAction(moveBy(kSeconds, {0, index == 0 ? -60 : 60}));
        }
    }
    const auto glow = m_layout->child("winnerTrophy_glow_back");
    glow->setVisible(true);
    glow->runAction(repeatForever(rotateBy(kSeconds, -10)));
    glow->runAction(scaleTo(kSeconds, 1.5f));
    trophy->runAction(scaleTo(kSeconds, 1.5f));
}
