/*
 * Sets up the screen on which the player hires extra players and then waits for the match to load.
 * init resets the line-ups, stores the room's limits in GameSession, builds and places the layout
 * and opens the hiring window, in an order where each part relies on the ones before. Later events
 * come in through playerDataRecived, which notes what the opponent has sent or answers what he
 * asks for. The panels found in buildLayout are kept as members and shared with the hiring and
 * loading code of the same class.
 */
#include "match/team/player_selection_layer.h"

#include "core/color_changer.h"
#include "core/constants/asset_names.h"
#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "core/ui/screen_fit.h"
#include "core/util/visible_rect.h"
#include "engine/value.h"
#include "match/lobby/lobby_rules.h"
#include "match/scene/game_play.h"

namespace {
constexpr char kLayoutFile[] = "player_selection.ExportJson";
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideSeconds = 0.5f;

// Both pictures of a side get the same row. An id outside the table falls back to row 0, which
// matters for the opponent, whose id is not the player's own.
void recolourShirts(int shirtId, const std::array<std::string, 2>& files) {
    const int row = hiring::recolourRow(shirtId);
    const ColorChanger& colours = ColorChanger::Instance();
    for (const std::string& file : files) {
        colours.replaceCurrectTexture(file, colours.coloredCCImage(file, row));
    }
}
} // namespace

engine::ScenePtr PlayerSelectionLayer::scene() {
    auto scene = std::make_shared<engine::Scene>();
    scene->addChild(BgLayer::create());
    scene->addChild(create());
    return scene;
}

std::shared_ptr<PlayerSelectionLayer> PlayerSelectionLayer::create() {
    return engine::make<PlayerSelectionLayer>();
}

// The observer set in init captures this layer, so it must be gone before the layer is, or a late
// notification would call into a destroyed object.
PlayerSelectionLayer::~PlayerSelectionLayer() {
    stopObserving(notification::kPlayerDataReceived);
}

bool PlayerSelectionLayer::init() {
    if (!CricketLayer::init()) {
        return false;
    }
    GameSession& session = GameSession::sharedInstance();
    // buildMyLineUp counts the bowlers found in myLineUp, so players left over from an earlier
    // match would take places from the squad.
    session.myLineUp = {};
    session.opponentLineUp = {};
    recolourShirts(UserProfile::sharedInstance().user.getTShirtID(),
                   {image_file::shirt(0), image_file::shirt(1)});
    recolourShirts(session.opponent.getTShirtID(),
                   {image_file::opponentShirt(0), image_file::opponentShirt(1)});
    m_countdown = kCountdownStart;
    // Must come before openHiringWindow, which derives the hiring limit from it. The value is
    // static, shared by the whole program, and is set anew for each room.
    GameSession::MAX_BOWLER_ALLOWED = hiring::bowlersAllowed(session.room.totalBalls);
    GameSession::DEFAULT_BATSMAN_ID = session.room.getBatsManID();
    GameSession::DEFAULT_BOWLER_ID = session.room.getBowlerID();
    // The layout comes first because the following calls use its panels: alignUI places them, the
    // ring is added to m_bottomCenter, and openHiringWindow shows or hides them. alignUI must also
    // precede openHiringWindow, since it hides m_bottomCenter and the loading panel.
    buildLayout();
    alignUI();
    m_ring = MenuDataManager::addcircularProgressBar(*m_bottomCenter);
    openHiringWindow();
    // Listening starts here, long before loading does, so a line-up that arrives while the player
    // is still hiring is noted.
    observe(notification::kPlayerDataReceived,
            [this](const engine::Value& kind) { playerDataRecived(kind.asString()); });
    showTeamTip();
    return true;
}

void PlayerSelectionLayer::buildLayout() {
    m_touchGroup = std::make_shared<engine::WidgetLayer>();
    m_touchGroup->scheduleUpdate();
    addChild(m_touchGroup);
    m_layout = engine::loadLayout(kLayoutFile);
    m_touchGroup->addChild(m_layout);
    m_rootPanel = m_layout->child<engine::Widget>("root_panel");
    fitToScreen(*m_rootPanel);
    m_rootPanel->setVisible(true);
    m_loadingPanel = m_layout->child<engine::Widget>("center");
    m_loadingBar = m_loadingPanel->find<engine::LoadingBar>("loadingbar");
    m_loadingBar->setDirection(engine::LoadingBar::Direction::Right);
    m_loadingBar->setPercent(0);
    m_versusPanel = m_layout->child<engine::Widget>("loding_screen");
    m_versusPanel->setVisible(false);
    m_teamInfo = m_layout->find<engine::Widget>("my_team_info");
    m_teamInfo->setVisible(false);
    fitToScreen(*m_teamInfo);
    // Emptied until showTeamTip writes the tip into these two labels.
    setLabelText(*m_teamInfo, "player_notification", "");
    setLabelText(*m_teamInfo, "player_notification_1", "");
    m_bottomCenter = m_layout->child<engine::Widget>("bottom_center");
    m_topRight = m_layout->child<engine::Widget>("top_right");
    m_countdownLabel = m_bottomCenter->child<engine::Label>("timepanel/timer");
    m_coinLabel = m_topRight->child<engine::Label>("coinBtn/totalcoinlabel");
}

// Parks the bottom and top panels away from their places, then slides them in. With a visible
// height of 800 from 0, the offset is 400: the bottom panel starts at -400 and moves to 0, the top
// one starts at 1200 and moves to 800.
void PlayerSelectionLayer::alignUI() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    const float offset = VisibleRect::center().y;
    if (menu.panelOffset != offset) {
        menu.panelOffset = offset;
    }
    const engine::Vec2 bottom = VisibleRect::bottom();
    const engine::Vec2 topRight = VisibleRect::rightTop();
    m_bottomCenter->setPosition({bottom.x, bottom.y - menu.panelOffset});
    m_topRight->setPosition({topRight.x, topRight.y + menu.panelOffset});
    m_loadingPanel->setPosition(bottom);
    // The loading bar is wider than a long narrow phone shows: it shrinks to stay whole.
    m_loadingPanel->setScale(partWidthFitScale(*m_loadingPanel));
    keepTextReadable(*m_loadingPanel);
    m_bottomCenter->setVisible(false);
    m_loadingPanel->setVisible(false);
    m_countdownLabel->setText(std::to_string(m_countdown));
    m_coinLabel->setText(
        lobby_rules::coinText(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));

    const auto slide = [](const engine::WidgetPtr& panel, engine::Vec2 to) {
        panel->runAction(engine::sequence(
            {engine::delay(kSlideDelay), engine::backOut(engine::moveTo(kSlideSeconds, to))}));
    };
    slide(m_topRight, topRight);
    slide(m_bottomCenter, bottom);
    // Runs as the slide begins, by which time init has filled the pools. The bottom panel is shown
    // only if there is someone to hire, and the loading panel is hidden only if loading has not
    // begun, as it would otherwise vanish while in use.
    runAction(engine::sequence({engine::delay(kSlideDelay), engine::call([this] {
                                    const GameSession& session = GameSession::sharedInstance();
                                    if (!session.roomBatsmanPool.empty() || !session.roomBowlerPool.empty()) {
                                        m_bottomCenter->setVisible(true);
                                    }
                                    if (!m_loading) {
                                        m_loadingPanel->setVisible(false);
                                    }
                                })}));
}

void PlayerSelectionLayer::showTeamTip() {
    // A reference to the shared menu data, so the position outlives this layer and the next visit
    // shows the next tip.
    int& index = MenuDataManager::sharedInstance().teamTipIndex;
    // The index is raised after use and may stand one past the end; it is brought back here on the
    // next call. With three tips the order is 0, 1, 2, then 3 becomes 0.
    if (index < 0 || index >= static_cast<int>(texts::kTeamTips.size())) {
        index = 0;
    }
    const texts::TeamTip& tip = texts::kTeamTips[static_cast<std::size_t>(index)];
    setLabelText(*m_teamInfo, "player_notification", tip.firstLine);
    setLabelText(*m_teamInfo, "player_notification_1", tip.secondLine);
    index += 1;
}

// News of an arrival just raises a flag, which the waiting loading steps check frame by frame. A
// request is answered at once, whatever step loading is at, and leaves m_step and m_asks
// untouched.
void PlayerSelectionLayer::playerDataRecived(const std::string& kind) {
    // Only the four kinds as decimal text; anything else is ignored.
    const auto is = [&kind](LineUpNews news) { return kind == std::to_string(static_cast<int>(news)); };
    if (is(LineUpNews::BatsmenArrived)) {
        m_opponentBatsmenArrived = true;
    } else if (is(LineUpNews::BowlersArrived)) {
        m_opponentBowlersArrived = true;
    } else if (is(LineUpNews::BatsmenWanted)) {
        sendData(1);
    } else if (is(LineUpNews::BowlersWanted)) {
        sendData(0);
    }
}
