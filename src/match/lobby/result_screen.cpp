/*
 * Turns the lobby layer into the result screen once a match is over. ResultScreenUI sets up the
 * rematch buttons, lists the top performers, settles the payout, reports event runs and shows the
 * scores, while a timer saves the data a second later. Long performer names are shortened and
 * squeezed until they fit beside the figures. The later methods show chat bubbles, share the
 * result, and open and close the two profile panels, with a flag for each panel recording whether
 * it is closed.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/parse_manager.h"
#include "backend/social/session.h"
#include "backend/social/web_dialog.h"
#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/settings.h"
#include "match/lobby/loading_layer.h"
#include "match/opponent_buddy.h"
#include "tournament/event_manger.h"

namespace {

// The keys of its timers.
constexpr char kSaveTimer[] = "save";

constexpr float kSaveDelay = 1.0f;
constexpr float kBubbleSeconds = 0.15f;
constexpr float kBubbleTurn = 10;
constexpr char kStoreLinkKey[] = "store_url";

bool socialSessionOpen() {
    return social::facebook::isSessionOpen();
}

// Between a best performer's name and his figures.
constexpr float kNameGap = 14;
// The least height of a name's line on screen.
constexpr float kLeastNameHeight = 20;

// The ways of writing a name, longest first: whole, as initial and surname, then that cut shorter and
// shorter.
// Names are UTF-8: they are cut only where a letter begins.
bool startsLetter(const std::string& text, std::size_t at) {
    // In UTF-8 the bytes that continue a letter have 10 as their top two bits. The end of the text
    // counts as a start too, so a scan forward stops there and a cut there is allowed.
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

std::vector<std::string> shorterNames(const std::string& name) {
    std::vector<std::string> names{name};
    const std::size_t space = name.find_last_of(' ');
    // With no space, or with the last one at either end, there is no surname to split off, and the
    // whole name is the sole form.
    if (space == std::string::npos || space == 0 || space + 1 == name.size()) {
        return names;
    }
    // The first letter may take several bytes, so the initial runs up to the start of the next
    // letter.
    std::size_t initial = 1;
    while (!startsLetter(name, initial)) {
        ++initial;
    }
    const std::string initialled = name.substr(0, initial) + ". " + name.substr(space + 1);
    names.push_back(initialled);
    // Down to the initial, its stop, its space and a letter of the surname.
    for (std::size_t bytes = initialled.size() - 1; bytes > initial + 2; --bytes) {
        if (startsLetter(initialled, bytes)) {
            names.push_back(initialled.substr(0, bytes) + ".");
        }
    }
    return names;
}

// The name as long as it can stay, squeezed into `room` units, with its line at least the least height on
// screen.
void setReadableName(engine::Label& label, const std::string& name, float room, float scale) {
    // Fitting is taken off first so that size() measures the text unsqueezed; the real limit is
    // set after the loop.
    label.setFitWidth(0);
    for (const std::string& written : shorterNames(name)) {
        label.setText(written);
        const engine::Size size = label.size();
        const float squeeze = size.width > room ? room / size.width : 1;
        if (size.height * squeeze * scale >= kLeastNameHeight) {
            break;
        }
    }
    label.setFitWidth(room);
}

void fillPerformer(engine::Node& slot, const std::string& score, const std::string& name,
                   const std::string& picture, const std::string& shirt) {
    // The score has to be written before the name is fitted, because its left edge sets how far
    // the name may reach.
    setLabelText(slot, "score", score);
    setLabelText(slot, "name", name);
    showPicture(*slot.child("img"), picture);
    showPicture(*slot.child("tshirt_img"), shirt);
    // The name takes what the figures leave of the row, is drawn smaller where that is too little, and
    // gives way to a shorter form where it would be drawn too small to read.
    const auto nameLabel = slot.child<engine::Label>("name");
    const float scale = nameLabel->toWorld().a;
    // A scale of zero would make the division below meaningless, so the name then stays as it was
    // written.
    if (scale > 0) {
        // World boxes are in screen units, and dividing by the scale turns them into the label's
        // own. Left edges at 100 and 260 with a scale of 2 leave 80, or 66 after the gap.
        const float room = (slot.child("score")->worldBox().minX() - nameLabel->worldBox().minX()) / scale;
        setReadableName(*nameLabel, name, std::max(0.0f, room - kNameGap), scale);
    }
}
} // namespace

// Builds the whole screen in one pass. It keeps no mark of having run, and it hands the payout to
// settleResult, so it belongs to one call for each match.
void LoadingLayer::ResultScreenUI() {
    GameSession& session = GameSession::sharedInstance();
    const bool tournament = inTournament();
    // Must come before the buttons are set up, because they are switched on or off by
    // rematchState.
    if (computerWillRematch()) {
        session.rematchState = RematchState::Possible;
    }
    // The delay puts the save after the rest of this method, so it takes in what the payout and
    // the tournament result change below.
    scheduleOnce(kSaveTimer, kSaveDelay, [this] { schedule_savedata(); });

    const auto rematch = m_layout->find<engine::Widget>("rematch");
    setChildVisible(*m_rematchButton, "rematch_coins", false);
    // Both widgets lead to rematchBtn, which tells them apart by the sender's name.
    for (const auto& button : {m_rematchButton, rematch}) {
        button->onTouch(
            [this](engine::Widget& sender, engine::TouchPhase phase) { rematchBtn(sender, phase); });
    }
    m_rematchButton->setVisible(true);
    if (session.rematchState == RematchState::Possible && !tournament) {
        m_rematchButton->setTouchable(true);
        rematch->setTouchable(true);
        rematch->setVisible(true);
        setChildVisible(*m_rematchButton, "remtch_img_select", true);
        setRematchBtnText(texts::kPressForRematch);
    } else {
        m_rematchButton->setTouchable(false);
        rematch->setTouchable(false);
        rematch->setVisible(false);
        setChildVisible(*m_rematchButton, "remtch_img_normal", false);
        setChildVisible(*m_rematchButton, "remtch_img_select", false);
        setRematchBtnText(tournament ? "Match Ended" : texts::kOpponentLeft);
    }
    // The share button is offered just while the social session is open; shareFbBtn checks again,
    // as the session may have closed by the time of the press.
    if (socialSessionOpen() && !tournament) {
        setActive(*m_shareButton, true);
    }
    DisplayPlayers();

    const lobby_rules::ResultPayout payout = lobby_rules::payoutFor(
        session.result, tournament, session.reward, session.bet, session.room.gamePoints);
    // A payout that does not settle skips the winner bars, the amounts and the reward panels
    // together.
    if (payout.settles) {
        // Kept apart from session.result because shareFbBtn reads it later to word its message.
        session.shareResult = session.result;
        if (payout.playerWinner) {
            setChildVisible(*m_playerPanel, "popup_selected", false);
            setChildVisible(*m_playerPanel, "winner_bar", true);
        }
        if (payout.opponentWinner) {
            setChildVisible(*m_opponentPanel, "popup_selected", false);
            setChildVisible(*m_opponentPanel, "winner_bar", true);
        }
        if (payout.playerAmountZero) {
            setLabelText(*m_playerPanel, "amount", "0");
        }
        if (payout.amountsShowBet) {
            setLabelText(*m_playerPanel, "amount", lobby_rules::coinText(session.bet));
            setLabelText(*m_opponentPanel, "amount", lobby_rules::coinText(session.bet));
        }
        lobby_rules::settleResult(payout);
        // Both panels get the same points and reward texts, even the one that stays hidden;
        // visibility alone tells them apart. A panel without a reward panel is passed over.
        const auto showRewardPanel = [&payout](engine::Node& panel, bool shown) {
            const auto reward = panel.childOrNull("reward_panel");
            if (!reward) {
                return;
            }
            reward->setVisible(shown);
            setChildVisible(*reward, "points", true);
            setChildVisible(*reward, "pointsno", true);
            setLabelText(*reward, "pointsno", std::to_string(payout.pointsShown));
            setLabelText(*reward, "reward_txt", std::to_string(payout.rewardShown));
        };
        showRewardPanel(*m_playerPanel, payout.playerRewardPanel);
        showRewardPanel(*m_opponentPanel, payout.opponentRewardPanel);
    }

    if (tournament) {
        tournamentResult();
    }

    const EventManger& events = EventManger::sharedInstance();
    // The runs are reported if this is an event match with a known event id, and if that id leads
    // to a non-empty entry.
    if (events.eventMatch && !events.currentEventId.empty()) {
        const std::string entry = events.getLParseID(events.currentEventId);
        if (!entry.empty()) {
            ParseManager::sharedInstance().saveEventDateAndTime(entry, session.runsThisMatch);
        }
    }

    // The reverse of what rematchBtn does when a rematch starts: the control panel goes and the
    // chat comes back.
    enableControlPanel(false);
    setActive(*m_chatButton, true);

    if (const auto buddy =
            std::dynamic_pointer_cast<engine::Widget>(m_opponentPanel->findOrNull("buddyBtn"))) {
        // Clears a pulse left from an earlier run, so that two do not work on the button's scale
        // at once.
        buddy->stopAllActions();
        const bool computer = session.opponentKind == OpponentKind::Computer;
        // A computer opponent is not looked up among the buddies, so the button stays active for
        // it but does not pulse.
        const bool known =
            !computer && MenuDataManager::isExitInBuddyVec(session.buddies, session.opponent.userId);
        setActive(*buddy, !known);
        if (!computer && !known) {
            buddy->runAction(engine::repeatForever(
                engine::sequence({engine::scaleTo(1.0f, 0.7f), engine::scaleTo(1.0f, 0.6f)})));
        }
    }
    for (const auto& panel : {m_playerPanel, m_opponentPanel}) {
        setChildVisible(*panel, "amount", false);
        setChildVisible(*panel, "amount_bg", false);
    }
    session.resetLeaderboard();
    setChildVisible(*m_playerPanel, "BitmapLabel_373", true);
    setChildVisible(*m_playerPanel, "score_txt", true);
    setLabelText(*m_playerPanel, "score_txt", session.getplayerScoreString());
    setChildVisible(*m_opponentPanel, "BitmapLabel_373", true);
    setChildVisible(*m_opponentPanel, "score_txt", true);
    setLabelText(*m_opponentPanel, "score_txt", session.getOPPScoreString());
}

void LoadingLayer::DisplayPlayers() {
    GameSession& session = GameSession::sharedInstance();
    // Runs before the two top-performer lists are read below, so they reflect the sorted teams.
    session.SortTeamData();
    const auto show = [](engine::Node& panel, const LineUp& top, const char* shirtFolder) {
        const auto batsmen = panel.child("batsman");
        batsmen->setVisible(true);
        // A slot that no performer fills stays out of sight.
        for (const auto& group : {batsmen, panel.child("bowler")}) {
            for (const auto& slot : group->children()) {
                slot->setVisible(false);
            }
        }
        int i = 1;
        // Slots are numbered from 1. If the layout has two slots and there are three batsmen,
        // batsman_3 is not found and the third is left out.
        for (const auto& batsman : top.batsmen) {
            if (const auto slot = batsmen->childOrNull(fmt::format("batsman_{}", i++))) {
                slot->setVisible(true);
                fillPerformer(*slot, std::to_string(batsman->runs), batsman->name,
                              fmt::format("batsman/{}.png", batsman->image),
                              fmt::format("GameData/{}{}.png", shirtFolder, batsman->costume));
            }
        }
        const auto bowlers = panel.child("bowler");
        bowlers->setVisible(true);
        i = 1;
        for (const auto& bowler : top.bowlers) {
            if (const auto slot = bowlers->childOrNull(fmt::format("bowler_{}", i++))) {
                slot->setVisible(true);
                fillPerformer(*slot, fmt::format("{}/{}", bowler->wickets, bowler->runs), bowler->name,
                              fmt::format("Bowlers/{}.png", bowler->image),
                              fmt::format("GameData/{}{}.png", shirtFolder, bowler->costume));
            }
        }
    };
    show(*m_opponentPanel, session.opponentTopPerformers, "opp_t_shirt_");
    show(*m_playerPanel, session.myTopPerformers, "t_shirt_");
}

void LoadingLayer::schedule_savedata() {
    // The room is logged counting from one, so roomId 0 appears as 1.
    AnalyticX::logEvent(analytics::kResultScreenRoomN, GameSession::sharedInstance().room.roomId + 1);
    ParseManager::sharedInstance().saveUsereDataToParse(ParseManager::kOrdinarySave);
    GameDataUtil::sharedInstance().saveData();
    MenuDataManager::sharedInstance().saveAIIMagesDataToPlist();
}

// Pops the text up in 0.45 seconds: it grows from nothing, tilts by 10 degrees and turns back to
// its starting angle. The bubble stays visible afterwards, and a panel without a chat bar is left
// alone.
void LoadingLayer::showBubble(engine::Node& panel, const std::string& text) {
    const auto bubble = panel.childOrNull("chat_bar");
    if (!bubble) {
        return;
    }
    bubble->setVisible(true);
    bubble->setScale(0);
    setLabelText(*bubble, "chat_label", text);
    bubble->runAction(
        engine::sequence({engine::scaleTo(kBubbleSeconds, 1), engine::rotateBy(kBubbleSeconds, -kBubbleTurn),
                          engine::rotateBy(kBubbleSeconds, kBubbleTurn)}));
}

// The player's counterpart of updatetResultOppStatus. Of several messages sent since the last
// call, the newest is shown and all are cleared.
void LoadingLayer::updateResultpLayerStaus() {
    GameSession& session = GameSession::sharedInstance();
    if (!session.chat.sent.empty()) {
        showBubble(*m_playerPanel, session.chat.sent.back());
        session.chat.sent.clear();
    }
    // Comes after the chat message, so once the player has a toss value the play-again text has
    // the last word.
    if (session.myToss != kNoToss) {
        const auto bubble = m_playerPanel->child("chat_bar");
        setLabelText(*bubble, "chat_label", texts::kPlayAgain);
        bubble->setVisible(true);
    }
}

void LoadingLayer::buddyBtnCallBack() {
    addOpponentAsBuddy();
}

void LoadingLayer::shareFbBtn() {
    MediaPlayer::playSFXButton();
    if (!socialSessionOpen()) {
        return;
    }
    const GameSession& session = GameSession::sharedInstance();
    social::facebook::FeedDialogBuilder dialog;
    dialog.setLink(engine::deployment()[kStoreLinkKey].asString());
    const char* name = nullptr;
    switch (session.shareResult) {
        case MatchResult::Won: name = "I won a match in Kovalta !"; break;
        case MatchResult::Lost: name = "I lost a match in Kovalta !"; break;
        case MatchResult::Draw: name = "I draw a match in Kovalta !"; break;
        // With no settled result there is nothing to tell, and the method leaves before the dialog
        // is built.
        case MatchResult::None: return;
    }
    dialog.setName(name)
        .setCaption(fmt::format("of {} coins.", session.reward / 2))
        .setDescription("Come and Play with your friends online !")
        .setCallback([](int, const std::string&) {});
    dialog.build().show();
}

// The profiles can be opened in the result state alone; in other states the panels are hidden and
// the photos ignore touches. m_state must therefore be set before this runs. Both flags end as
// closed, so the first touch on a photo opens its profile.
void LoadingLayer::initProfilePanel() {
    const bool result = m_state == MenuState::Result;
    for (const auto& panel : {m_playerPanel, m_opponentPanel}) {
        setChildVisible(*panel, "profilepanel", result);
    }
    m_myPhoto->setTouchable(result);
    m_opponentPhoto->setTouchable(result);
    if (result) {
        m_opponentPhoto->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                OppPanelToucchEvent();
            }
        });
        m_opponentTouchImage->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                profilePanelTouchEvent();
            }
        });
        MenuDataManager::addProfile(*m_opponentPanel, Side::Opponent);
        m_myPhoto->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                PlayerPanelToucchEvent();
            }
        });
        MenuDataManager::addProfile(*m_playerPanel, Side::User);
    }
    m_playerProfileClosed = true;
    m_opponentProfileClosed = true;
}

// Toggles the player's profile and closes the opponent's, so at most one is open.
void LoadingLayer::PlayerPanelToucchEvent() {
    MediaPlayer::playSFXButton();
    m_opponentTouchImage->setTouchable(true);
    // The closed flag doubles as the wish to open: closed means open it now. It is flipped
    // afterwards to match. The last argument goes with the panel, false for the player's and true
    // for the opponent's.
    MenuDataManager::enableProfilePanel(*m_playerPanel, m_playerProfileClosed, true, false);
    m_playerProfileClosed = !m_playerProfileClosed;
    MenuDataManager::enableProfilePanel(*m_opponentPanel, false, true, true);
    m_opponentProfileClosed = true;
}

void LoadingLayer::OppPanelToucchEvent() {
    MediaPlayer::playSFXButton();
    GameSession& session = GameSession::sharedInstance();
    // Lets a touch on this image close the profiles through profilePanelTouchEvent, which switches
    // it off again.
    m_opponentTouchImage->setTouchable(true);
    // Opening and closing are separate branches here because opening also refreshes the panel's
    // contents.
    if (m_opponentProfileClosed) {
        const auto profile = m_opponentPanel->child("profilepanel");
        const auto retrieving = profile->findOrNull("retrivingData_txt");
        const auto buddy = std::dynamic_pointer_cast<engine::Widget>(m_opponentPanel->findOrNull("buddyBtn"));
        if (retrieving) {
            retrieving->setVisible(session.opponentKind == OpponentKind::Computer);
        }
        if (buddy) {
            // Looked up at each opening, so an opponent who has become a buddy since the screen
            // was built no longer gets the button.
            const bool known = session.opponentKind != OpponentKind::Computer &&
                               MenuDataManager::isExitInBuddyVec(session.buddies, session.opponent.userId);
            setActive(*buddy, !known);
        }
        MenuDataManager::enableProfilePanel(*m_opponentPanel, true, true, true);
        m_opponentProfileClosed = false;
    } else {
        MenuDataManager::enableProfilePanel(*m_opponentPanel, false, true, true);
        m_opponentProfileClosed = true;
    }
    MenuDataManager::enableProfilePanel(*m_playerPanel, false, true, false);
    m_playerProfileClosed = true;
}

// Closes both profiles whichever was open. The image stops taking touches until a photo is touched
// again, and both flags are set so that the next such touch opens a profile.
void LoadingLayer::profilePanelTouchEvent() {
    m_opponentTouchImage->setTouchable(false);
    MenuDataManager::enableProfilePanel(*m_playerPanel, false, true, false);
    MenuDataManager::enableProfilePanel(*m_opponentPanel, false, true, true);
    m_playerProfileClosed = true;
    m_opponentProfileClosed = true;
}
