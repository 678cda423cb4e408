// The overlay's loading, its two score panels and the tournament's live feed.
#include <algorithm>

#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"
#include "engine/ui.h"
#include "match/layers/control_pins.h"
#include "match/layers/game_hud_layer.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

constexpr std::size_t kNameLength = 10;
constexpr int kThemes = 4;
constexpr float kPopScale = 1.3f;
constexpr float kPopSeconds = 0.25f;
// These numbers tag running actions, so that stopAction ends one action and leaves the node's
// others alone. Two actions that should run on one node at the same time need different numbers.
constexpr int kPopAction = 301;
constexpr int kPulseAction = 302;
constexpr float kPulseSeconds = 1;
constexpr float kPulseSmall = 0.6f;
constexpr float kPulseLarge = 0.7f;
constexpr float kRowsGap = 6; // between the rows of players, and between the sides' rows
constexpr int kCardOverRows = 20;

// showRole gets the role as a plain int and compares it with these values, so they must keep
// matching what callers of setPlayerRoleImg and setOpponentRoleImg pass: 0 for batting, 1 for
// bowling.
enum class RoleIcon { Batsman = 0, Bowler = 1 };

// The target sizes are taken from the label's scale at the moment of the call, so a label the
// layout has scaled keeps its proportion: at scale 0.8 it grows to 1.04 in a quarter of a second
// and takes as long to shrink back.
void pop(Node& label) {
    const float scale = label.scale();
    label.stopAction(kPopAction);
    label.runAction(sequence({scaleTo(kPopSeconds, kPopScale * scale), scaleTo(kPopSeconds, scale)}),
                    kPopAction);
}

// Places a panel of the layout so that its anchor lies on the point of the visible rectangle.
void pin(Node& panel, Vec2 point) {
    // Positions count in the parent's space while the visible rectangle's points are in the
    // screen's, hence the conversion. A node without a parent takes the point unchanged, so a
    // panel should be attached before it is pinned.
    panel.setPosition(panel.parent() ? panel.parent()->toNodeSpace(point) : point);
}

} // namespace

std::shared_ptr<GameHUDLayer> GameHUDLayer::create() {
    return make<GameHUDLayer>();
}

std::string GameHUDLayer::bowlerTypeText(BowlerType type) {
    switch (type) {
        case BowlerType::Fast: return "Fast";
        case BowlerType::Medium: return "Medium";
        case BowlerType::LegSpin: return "Leg Spin";
        case BowlerType::OffBreak: return "Off Break";
    }
    return "";
}

std::string GameHUDLayer::bowlerCardTypeText(BowlerType type) {
    const std::string text = bowlerTypeText(type);
    return text.empty() ? "Fast Bowler" : text;
}

bool GameHUDLayer::init() {
    GameSession& session = GameSession::sharedInstance();
    m_touchGroup = make<WidgetLayer>();
    addChild(m_touchGroup);
    // Four themes; any other number wears the first.
    const int theme = session.getCurrentUID();
    // Theme 2 loads BattingScreen_2.ExportJson, while 7 or -1 loads BattingScreen_0.ExportJson.
    m_layout = loadLayout(
        fmt::format("BattingScreen_{}{}", theme >= 0 && theme < kThemes ? theme : 0, ".ExportJson"));
    m_touchGroup->addChild(m_layout);

    // The panels are looked up once by name and used below without a null check, so each theme's
    // layout has to carry the same names. The lookups come before the load and align steps, which
    // work on these members.
    m_playerPanel = m_layout->child<Widget>("topLeft");
    m_opponentPanel = m_layout->child<Widget>("topRight");
    m_chatPanel = m_layout->child<Widget>("buttom_left");
    m_chatButton = m_chatPanel->find<Widget>("chat_btn");
    m_batsmanCard = m_layout->child<Widget>("bottom_right");
    m_bowlerCard = m_layout->child<Widget>("center_left");
    m_overPanel = m_layout->child("center_bottom")->find<Widget>("overpanel");
    // The chat lists only show; a swipe that starts on one still reaches the batsman.
    for (const auto& panel : {m_playerPanel, m_opponentPanel}) {
        panel->find<Widget>("ListView")->setTouchable(false);
    }
    // The player's panel is drawn over the rest, since its profile card opens downwards across the ground.
    m_playerPanel->setZOrder(m_playerPanel->zOrder() + 10);

    loadPlayerPanel();
    loadOpponentPanel();
    alignPanels();

    // Both scores start at 0/0 by the same path as a later ball, so the session's score strings
    // are filled as well. A ballRuns of 0 adds no four or six.
    setPlayerScore(0, 0, 0, false, false);
    setOpponentScore(0, 0, 0, false, false);
    // With show false the label is just hidden, and the two zeros are not written into it.
    setPLayerOver(0, 0, false);
    setOpponentOver(0, 0, false);
    BoardManager& board = BoardManager::Instance();
    board.setPlayerSixCount(0);
    board.setPlayerFourCount(0);
    board.setOpponentSixCount(0);
    board.setOpponentFourCount(0);
    // The icons start with the player batting. They do not follow the engine's role by themselves,
    // so a change of innings has to set both sides again.
    setPlayerRoleImg(static_cast<int>(RoleIcon::Batsman));
    setOpponentRoleImg(static_cast<int>(RoleIcon::Bowler));
    MenuDataManager::addProfile(*m_playerPanel, Side::User);
    MenuDataManager::addProfile(*m_opponentPanel, Side::Opponent);
    // Both cards count as closed from the start, so the first tap on a name opens its card instead
    // of closing it.
    m_profileClosed[0] = m_profileClosed[1] = true;

    // The observer holds the overlay weakly: it does not keep the layer alive, and a notice that
    // comes after the layer is gone does nothing.
    const auto self = weak(this);
    observe(notification::kChatPopupRemoved, [self](const Value&) {
        if (auto hud = self.lock()) {
            hud->onChatClosed();
        }
    });
    return true;
}

void GameHUDLayer::onExit() {
    stopObserving(notification::kChatPopupRemoved);
    CricketLayer::onExit();
}

void GameHUDLayer::loadPlayerPanel() {
    const User& player = UserProfile::sharedInstance().user;
    // The button itself is silent because onNamePopup plays the click, and does so after checking
    // that the match is running. A tap outside the match therefore makes no sound.
    bindButton(
        *m_playerPanel, "name_popup", [this] { onNamePopup(Panel::Player); }, ButtonSound::Silent);
    const auto name = m_playerPanel->find<Label>("playernamelabel");
    name->setShowsPictures(false);
    name->setText(UtilHelper::utf8Prefix(player.name, kNameLength));
    // Without a photo path the picture already in the layout stays. The opponent's panel differs:
    // there the default picture is put in.
    if (!player.getPhotoPath().empty()) {
        showPicture(*m_playerPanel->find("playerpic")->find("playerimg"), player.getPhotoPath());
    }
    MenuDataManager::initFlag(*m_playerPanel->find("flag_img"), player.getflagPath());
}

void GameHUDLayer::loadOpponentPanel() {
    const User& opponent = GameSession::sharedInstance().opponent;
    bindButton(
        *m_opponentPanel, "name_popup", [this] { onNamePopup(Panel::Opponent); }, ButtonSound::Silent);
    m_opponentPanel->find<Label>("opponentnamelabel")
        ->setText(UtilHelper::utf8Prefix(opponent.name, kNameLength));
    const std::string& photo = opponent.getPhotoPath();
    showPicture(*m_opponentPanel->find("opponentpic")->find("oppimg"),
                photo.empty() ? std::string(image_file::kDefaultPictureBig) : photo);
    MenuDataManager::initFlag(*m_opponentPanel->find("flag_img"), opponent.getflagPath());
}

void GameHUDLayer::alignPanels() {
    pin(*m_playerPanel, VisibleRect::leftTop());
    pin(*m_opponentPanel, VisibleRect::rightTop());
    // The rows of players hang from the outer edges. On a narrow phone the two sides' rows would not fit side
    // by side at their full width: both are narrowed, so that they keep to one band above the crowd.
    const auto ownRows = m_playerPanel->find<Widget>("info");
    // The widest reach of the player's rows stands for both sides, so the opponent's rows are not
    // measured and should be no wider in the layout.
    float rowsWidth = 0;
    for (const NodePtr& row : ownRows->children()) {
        rowsWidth = std::max(rowsWidth, row->boundingBox().maxX());
    }
    // Three gaps are counted: one at each screen edge and one between the sides. With rows 200
    // wide on a screen of 400, 2 * 200 + 18 = 418 does not fit, so each side gets (400 - 18) / 2 =
    // 191.
    if (2 * rowsWidth + 3 * kRowsGap > VisibleRect::width()) {
        const float width = (VisibleRect::width() - 3 * kRowsGap) / 2;
        compactRows(*ownRows, width, false);
        compactRows(*m_opponentPanel->find<Widget>("info"), width, true);
    }
    // On a narrow phone the balls of the over leave no room beside them: the chat button stands above.
    const auto overs = m_layout->child("center_bottom");
    // Half of what the over panel leaves free is the room on one side. On a screen of 400 with a
    // panel of 240, that is 80: a chat panel 100 wide does not fit there and is raised by the over
    // panel's height.
    const bool narrow = (VisibleRect::width() - overs->size().width) / 2 < m_chatPanel->size().width;
    pin(*m_chatPanel, VisibleRect::leftBottom() + Vec2{0, narrow ? overs->size().height : 0});
    pin(*m_batsmanCard, VisibleRect::rightBottom());
    // Both cards wait hidden at their places until runPlayerChangeAnime slides them in.
    m_batsmanCard->setVisible(false);
    // The resting point is kept in a member because runPlayerChangeAnime needs it again as the end
    // of the slide. The scale is set once here, and the slide reads it back to work out how far to
    // move.
    const SideCardPlace rest = sideCardPlace(m_bowlerCard->find("bowler_panel")->size());
    m_bowlerCardRest = rest.middle;
    m_bowlerCard->setScale(rest.scale);
    // It comes in over the rows of players in the stands.
    m_bowlerCard->setZOrder(kCardOverRows);
    pin(*m_bowlerCard, m_bowlerCardRest);
    m_bowlerCard->setVisible(false);
    pin(*overs, VisibleRect::bottom());
    bindButton(
        m_chatButton, [this] { onChatButton(); }, ButtonSound::Silent);

    // The text is hidden first and prepareBuddyButton comes last, since against the computer that
    // method shows the text again. In the other order it would be lost.
    const auto profile = m_opponentPanel->find("profilepanel");
    profile->find("Panel_15")->find("retrivingData_txt_1")->setVisible(false);
    m_buddyButton = profile->find<Widget>("buddyBtn");
    bindButton(
        m_buddyButton, [this] { onBuddyButton(); }, ButtonSound::Silent);
    m_buddyButton->setVisible(true);
    prepareBuddyButton();
}

void GameHUDLayer::prepareBuddyButton() {
    GameSession& session = GameSession::sharedInstance();
    // The computer has no entry to look up among the buddies, so this case leaves before the buddy
    // check and before the pulse.
    if (session.opponentKind == OpponentKind::Computer) {
        m_buddyButton->setVisible(true);
        m_opponentPanel->find("profilepanel")->find("retrivingData_txt_1")->setVisible(true);
        return;
    }
    if (session.sceneState != SceneState::Match) {
        return;
    }
    // A player who is already a buddy gets an inactive button that stays still; the pulse below is
    // left for those who can still be added.
    const bool buddy = MenuDataManager::isExitInBuddyVec(session.buddies, session.opponent.userId);
    if (buddy) {
        setActive(*m_buddyButton, false);
        return;
    }
    // The scale starts at the small end, so that the first swing up to 0.7 has the same span as
    // the later ones. One full pulse takes two seconds and repeats until the action is stopped.
    m_buddyButton->setScale(kPulseSmall);
    m_buddyButton->runAction(
        repeatForever(sequence({scaleTo(kPulseSeconds, kPulseLarge), scaleTo(kPulseSeconds, kPulseSmall)})),
        kPulseAction);
    session.updateBuddyStar(session.opponent.userId, session.getAvgAbilityoFOpponentTeam());
}

WidgetPtr GameHUDLayer::panelOf(Panel panel) const {
    return panel == Panel::Player ? m_playerPanel : m_opponentPanel;
}

WidgetPtr GameHUDLayer::infoOf(Panel panel) const {
    return panelOf(panel)->find<Widget>("info");
}

// The text reads runs before wickets, as in 45/3. The same string goes to the label and into the
// session, so the two cannot differ after a call.
void GameHUDLayer::showScore(Panel panel, int runs, int wickets) {
    const std::string text = fmt::format("{}/{}", runs, wickets);
    const auto label =
        panelOf(panel)->find<Label>(panel == Panel::Player ? "playerscorelabel" : "opponentscorelabel");
    label->setText(text);
    pop(*label);
    GameSession& session = GameSession::sharedInstance();
    if (panel == Panel::Player) {
        session.setplayerScoreString(text);
    } else {
        session.setOPPScoreString(text);
    }
}

// The label is updated in each game mode, while the feed step returns at once outside a
// tournament.
void GameHUDLayer::setPlayerScore(int runs, int wickets, int ballRuns, bool noBall, bool wide) {
    showScore(Panel::Player, runs, wickets);
    sendLiveFeed(Panel::Player, runs, wickets, ballRuns, noBall, wide);
}

void GameHUDLayer::setOpponentScore(int runs, int wickets, int ballRuns, bool noBall, bool wide) {
    showScore(Panel::Opponent, runs, wickets);
    sendLiveFeed(Panel::Opponent, runs, wickets, ballRuns, noBall, wide);
}

// The fours and sixes are counted here and not in showScore, so they grow in tournament mode
// alone. Each call counts its ball, so repeating a call for the same ball would count a boundary
// twice.
void GameHUDLayer::sendLiveFeed(Panel panel, int runs, int wickets, int ballRuns, bool noBall, bool wide) {
    if (GameSession::sharedInstance().gameMode != GameMode::Tournament) {
        return;
    }
    BoardManager& board = BoardManager::Instance();
    const bool player = panel == Panel::Player;
    constexpr int kFour = 4;
    constexpr int kSix = 6;
    // The counters move before the feed is filled, so the report already includes this ball. After
    // two fours, a third one is sent as fours = 3.
    if (ballRuns == kFour) {
        player ? board.setPlayerFourCount(board.getPlayerFourCount() + 1)
               : board.setOpponentFourCount(board.getOpponentFourCount() + 1);
    } else if (ballRuns == kSix) {
        player ? board.setPlayerSixCount(board.getPlayerSixCount() + 1)
               : board.setOpponentSixCount(board.getOpponentSixCount() + 1);
    }
    const Role role = GameEngine::Instance().GetCurrentRole();
    chat_record::LiveFeed feed;
    feed.score.runs = runs;
    // The player's side counts the balls received, the opponent's side the balls delivered to it.
    feed.score.balls = player ? board.getBallRecvCount() : board.getBallDeliCount();
    feed.score.wickets = wickets;
    feed.score.sixes = player ? board.getPlayerSixCount() : board.getOpponentSixCount();
    feed.score.fours = player ? board.getPlayerFourCount() : board.getOpponentFourCount();
    // The engine's role is the local player's, so the opponent bats exactly when that role is
    // Bowling. With the role at Bowling, the player's feed says false and the opponent's says
    // true.
    feed.batting = role == (player ? Role::Batting : Role::Bowling);
    feed.ballRuns = ballRuns;
    feed.noBall = noBall;
    feed.wide = wide;
    Tournament& tournament = Tournament::sharedInstance();
    player ? tournament.reportOwnScore(feed) : tournament.reportOpponentScore(feed);
}

// Four overs and three balls read 4.3, which is a pair of counts and not a decimal number. Hiding
// returns early, so the old text stays in the label and no pop runs.
void GameHUDLayer::showOver(Panel panel, int overs, int balls, bool show) {
    const auto label = panelOf(panel)->find<Label>("overlabel");
    if (!show) {
        label->setVisible(false);
        return;
    }
    label->setVisible(true);
    label->setText(fmt::format("{}.{}", overs, balls));
    pop(*label);
}

void GameHUDLayer::setPLayerOver(int overs, int balls, bool show) {
    showOver(Panel::Player, overs, balls, show);
}

void GameHUDLayer::setOpponentOver(int overs, int balls, bool show) {
    showOver(Panel::Opponent, overs, balls, show);
}

void GameHUDLayer::showRole(Panel panel, int role) {
    // Any other number leaves both icons as they were, so a bad role does not blank the panel.
    if (role != static_cast<int>(RoleIcon::Batsman) && role != static_cast<int>(RoleIcon::Bowler)) {
        return;
    }
    const bool batting = role == static_cast<int>(RoleIcon::Batsman);
    panelOf(panel)->find("batsman")->setVisible(batting);
    panelOf(panel)->find("bowler")->setVisible(!batting);
}

void GameHUDLayer::setPlayerRoleImg(int role) {
    showRole(Panel::Player, role);
}

void GameHUDLayer::setOpponentRoleImg(int role) {
    showRole(Panel::Opponent, role);
}
