/*
 * Builds two overlapping panels from the Facebook friend lists and lets the player work in one at
 * a time. Loading() comes first: it finds the panels, fills both lists and leaves the layer
 * hidden, and visibleLayer() then slides it in or away. Ticks in the challenge list switch the
 * play button, whose handler passes the ticked ids on, while the other tab opens a request dialog
 * for its own ticks. A presence check runs beside this, stepped from update(), and writes its
 * answers onto the challenge rows by index.
 */
#include "multiplayer/screens/invite_fb_friends_layer.h"

#include "backend/social/facebook.h"
#include "backend/social/web_dialog.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/single_instance.h"
#include "core/util/visible_rect.h"

namespace {
constexpr char kLayout[] = "invite.ExportJson";
constexpr char kRowLayout[] = "invite_panel.ExportJson";
constexpr char kRequestMessage[] = "Come and Play with your friends online !";
constexpr float kSlideSeconds = 0.5f;
constexpr int kTrophyPointsPerInvitable = 3;
constexpr int kFrontOrder = 2;
constexpr int kBackOrder = 0;
constexpr int kTouchPriority = -127;
constexpr int kBackdropTag = 3;
// The panels' own navy, for the part of a squarer or a longer window that the panels leave uncovered.
constexpr engine::Color kBackdrop{16, 35, 63, 255};

// A row layout without an "img_panel" is passed over, so the picture is optional.
void showRowPicture(const engine::WidgetPtr& row, const std::string& key) {
    if (auto holder = row->findOrNull("img_panel")) {
        showPicture(*holder, friendPicturePath(key), 0, true);
    }
}
} // namespace

InviteFBFriendsLayer& InviteFBFriendsLayer::sharedInstance() {
    // The holder is a function static, so it is set up on the first call and each later call
    // returns the same layer.
    static SingleInstance<InviteFBFriendsLayer> layer([] { return engine::make<InviteFBFriendsLayer>(); });
    return layer.get();
}

bool InviteFBFriendsLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Shown only on demand, once built.
    setVisible(false);
    return true;
}

void InviteFBFriendsLayer::Loading(engine::Vec2 point) {
    // Stays false until the lists and panels are complete, and update() writes no online marks
    // while it is false.
    m_built = false;
    (void)point;
    // A second call replaces the old widgets. Without this the former panels would stay on as
    // children beside the new ones.
    if (m_ui) {
        m_ui->removeFromParent();
    }
    addScreenBackdrop(*this, kBackdrop, kBackdropTag);
    m_ui = engine::make<engine::WidgetLayer>();
    addChild(m_ui);
    m_layout = m_ui->addLayout(kLayout);
    m_layout->child<engine::Widget>("rootpanel");
    m_invitePanel = m_layout->find<engine::Widget>("invite_panel");
    m_challengePanel = m_layout->find<engine::Widget>("Challenge_panel");
    fitToScreen(*m_invitePanel);
    fitToScreen(*m_challengePanel);
    // Only the challenge list reports its ticks, because only the play button depends on them. The
    // invite button follows the tab instead.
    m_players.attach(*m_challengePanel, [this] { challengeTicksChanged(); });
    m_invitable.attach(*m_invitePanel, {});
    fillLists();
    // Has to follow fillLists(), since the ids to ask about are read from the rows.
    startPresenceCheck();
    // Passing the present state back in hides the layer without moving the menu to another state.
    visibleLayer(false, MenuDataManager::sharedInstance().getCurrentState());

    enableTouch(kTouchPriority, false);
    setBackKeyEnabled(true);
    // Both panels have a button named "invitation", and each one leads to the other panel.
    bindButton(*m_challengePanel, "invitation", [this] {
        showChallengeTab(false);
        m_invitable.reset();
    });
    bindButton(*m_invitePanel, "invitation", [this] {
        showChallengeTab(true);
        m_players.reset();
    });
    for (const auto& panel : {m_challengePanel, m_invitePanel}) {
        // The button lies inside the panel, so the panel outlives its handler; holding it would keep both.
        bindButton(*panel, "textfillimg", [holder = panel.get()] {
            const auto field =
                holder->child<engine::Widget>("textfillimg")->child<engine::TextField>("search");
            if (!field->isOpen()) {
                field->open();
            }
        });
    }
    // With no friend who plays, the challenge tab would be empty, so the invite tab opens first.
    // One such friend is enough to open the challenge tab.
    showChallengeTab(!m_players.entries().empty());
    m_built = true;
}

// Refills both lists from what Facebook holds at the moment. The two kinds of row share one layout
// and differ in which children are shown: challenge rows start as offline until the presence check
// answers, invite rows show the message and trophy parts.
void InviteFBFriendsLayer::fillLists() {
    auto& facebook = social::facebook::Facebook::getInstance();
    m_players.clear();
    for (const auto& user : facebook.getFriends()) {
        const auto row = m_players.add(kRowLayout, user.getId(), user.getName());
        showRowPicture(row, user.getId());
        setChildVisible(*row, "online", false);
        setChildVisible(*row, "offline", true);
        setChildVisible(*row, "massage", false);
        setChildVisible(*row, "trophy_point", false);
    }
    m_invitable.clear();
    m_invitablePictures.clear();
    for (const auto& user : facebook.getInvitableFriends()) {
        const auto row = m_invitable.add(kRowLayout, user.getId(), user.getName());
        // Kept in step with the invitable rows, so that showPictures() can find the key of row i
        // at index i. The key joins the two names without a space: "Ann" and "Lee" give "AnnLee".
        m_invitablePictures.push_back(user.getFirstName() + user.getLastName());
        showRowPicture(row, m_invitablePictures.back());
        setChildVisible(*row, "online", false);
        setChildVisible(*row, "offline", false);
        setChildVisible(*row, "massage", true);
        setChildVisible(*row, "trophy_point", true);
    }
    m_players.reset();
    m_invitable.reset();
}

// The menu state and the visibility are set even before Loading() has built a layout; only the
// slide and the refresh need one.
void InviteFBFriendsLayer::visibleLayer(bool show, MenuState state) {
    auto& menu = MenuDataManager::sharedInstance();
    menu.setCurrentState(state);
    setVisible(show);
    if (!m_layout) {
        return;
    }
    // With the right edge at x = 800 the layout waits at x = -800, wholly outside the view.
    const float offstage = -VisibleRect::right().x;
    // A slide still under way would go on moving the layout against the new one.
    m_layout->stopAllActions();
    if (show) {
        m_layout->setPosition({offstage, 0});
        m_layout->runAction(engine::moveTo(kSlideSeconds, {0, 0}));
        menu.hubSlideState = SlideState::EnteredFromRight;
        startPresenceCheck();
        m_players.reset();
        m_invitable.reset();
        challengeTicksChanged();
        showChallengeTab(!m_players.entries().empty());
    } else {
        menu.hubSlideState = SlideState::Closed;
        m_layout->runAction(engine::moveTo(kSlideSeconds, {offstage, 0}));
    }
}

void InviteFBFriendsLayer::onBackKey() {
    // The back key is enabled from Loading() on, while the layer is still hidden, so a hidden
    // layer must not react and change the menu state.
    if (isVisible()) {
        visibleLayer(false, MenuState::Hub);
    }
}

void InviteFBFriendsLayer::startPresenceCheck() {
    std::vector<std::string> ids;
    // The ids go out in row order, which is what lets update() match result i with row i.
    for (const auto& entry : m_players.entries()) {
        ids.push_back(entry.id);
    }
    m_presence.start(std::move(ids));
    m_polling = true;
    scheduleUpdate();
}

void InviteFBFriendsLayer::update(float /*seconds*/) {
    // The order of the tests matters: once a poll has ended, step() is not called again until
    // startPresenceCheck() starts a new one.
    if (!m_polling || !m_presence.step() || !m_built) {
        return;
    }
    m_polling = false;
    unscheduleUpdate();
    const auto& rows = m_players.entries();
    const auto& online = m_presence.results();
    // A list that changed meanwhile keeps its marks.
    if (rows.size() != online.size()) {
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        setChildVisible(*rows[i].row, "online", online[i]);
    }
}

void InviteFBFriendsLayer::refreshFriendInfo() {
    startPresenceCheck();
    showPictures();
}

void InviteFBFriendsLayer::showPictures() {
    const auto& invitable = m_invitable.entries();
    // Bounded by both sizes, as the rows and the picture keys are held in separate containers.
    for (std::size_t i = 0; i < invitable.size() && i < m_invitablePictures.size(); ++i) {
        showRowPicture(invitable[i].row, m_invitablePictures[i]);
    }
    m_invitable.showWindow(0);
    for (const auto& entry : m_players.entries()) {
        showRowPicture(entry.row, entry.id);
    }
    m_players.showWindow(0);
}

// Readies one panel as the front or the back one. Both stay visible; the back one loses its
// touches and lies lower, so the front one covers it. The search text is cleared and an open field
// closed on either, so no filter text carries over from tab to tab.
void InviteFBFriendsLayer::enablePanel(const engine::WidgetPtr& panel, bool enabled, bool challenge) {
    panel->setVisible(true);
    panel->setTouchable(enabled);
    bindButton(*panel, "backbtn", [this] { visibleLayer(false, MenuState::Hub); })->setTouchable(enabled);
    for (const char* name : {"listview", "selectall", "textfillimg", "invitation"}) {
        panel->child<engine::Widget>(name)->setTouchable(enabled);
    }
    const auto field = panel->child<engine::Widget>("textfillimg")->child<engine::TextField>("search");
    field->setTouchable(enabled);
    field->setText("");
    if (field->isOpen()) {
        field->close();
    }
    if (challenge) {
        // Starts inactive even on the front tab, because challengeTicksChanged() decides about it
        // from the number of ticks.
        setActive(*bindButton(*panel, "play", [this] { playbtnEvent(); }), false);
        setChildVisible(*panel, "BitmapLabel_27_1", enabled);
    } else {
        setActive(*bindButton(*panel, "invite", [this] { sendAppRequest(); }), enabled);
        setChildVisible(*panel, "BitmapLabel_27", enabled);
    }
    panel->setZOrder(enabled ? kFrontOrder : kBackOrder);
}

// The two calls take opposite flags, so exactly one panel accepts touches at a time.
void InviteFBFriendsLayer::showChallengeTab(bool challenge) {
    enablePanel(m_invitePanel, !challenge, false);
    enablePanel(m_challengePanel, challenge, true);
}

void InviteFBFriendsLayer::challengeTicksChanged() {
    if (m_challengePanel) {
        // No ticks turn the button off; one or more turn it on.
        setActive(*m_challengePanel->child<engine::Widget>("play"), m_players.tickedCount() > 0);
    }
}

void InviteFBFriendsLayer::playbtnEvent() {
    const auto play = m_challengePanel->child<engine::Widget>("play");
    // Comes before the challenge is sent, so that a second tap cannot send it again.
    play->setTouchable(false);
    MediaPlayer::playSFXButton();
    // The ids are those kept with the rows, so a friend list that changed since cannot be misread.
    challengeFriends(m_players.tickedIds(), m_layout);
    // Hides the layer directly and not through visibleLayer(), so this step leaves the menu state
    // and the slide position alone.
    setVisible(false);
}

void InviteFBFriendsLayer::sendAppRequest() {
    auto& economy = GameEconomyInfo::sharedEconomyinfo();
    economy.trophyPoints().EarnCurrency(kTrophyPointsPerInvitable *
                                        static_cast<int>(m_invitable.entries().size()));
    std::vector<std::string> recipients;
    // Ticks are kept by row index, so the walk is by index too. Each id is copied before its tick
    // is removed, and the next request starts with no ticks left over.
    for (std::size_t i = 0; i < m_invitable.entries().size(); ++i) {
        if (m_invitable.isTicked(i)) {
            recipients.push_back(m_invitable.entries()[i].id);
            m_invitable.untick(i);
        }
    }
    social::facebook::RequestDialogBuilder builder;
    builder.setMessage(kRequestMessage).setTo(recipients).build().show();
}
