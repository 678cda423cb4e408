/*
 * Runs the squad screen: it lists the members as cards, keeps their energy bars current, and opens
 * the team info, the performance chart and the batting practice over them. Loading builds the
 * layout, then the cards, then their contents, and the other methods rely on the nodes it stores.
 * A card's index in m_cards is also its member's index in the session's squad. Overlays cover the
 * screen by hiding the root panel, blocking its touches and sliding the edge panels out, and undo
 * all three on return. Closing saves the squad, wakes the hub and slides this layer away before
 * removing it.
 */
#include "hub/squad/team_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "backend/social/session.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/node_tags.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/armature.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/room_rules.h"
#include "hub/squad/squad_texts.h"
#include "hub/squad/team_graph_layer.h"
#include "multiplayer/screens/global_layer.h"
#include "tutorial/tutorial_layer.h"
#include "tutorial/tutorial_singleton.h"
#include "tutorial/tutorial_variants.h"

namespace {

// The keys of its timers.
constexpr char kRowGrowTimer[] = "row_grow";
constexpr char kRowShrinkTimer[] = "row_shrink";
constexpr char kTipsTimer[] = "tips";
constexpr char kPanelsInTimer[] = "panels_in";
constexpr char kLayout[] = "my_team.ExportJson";
constexpr char kCardLayout[] = "my_players.ExportJson";
constexpr char kInfoLayout[] = "my_team_info_panel.ExportJson";

constexpr float kOpenSeconds = 0.25f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kTipSeconds = 5.0f;
constexpr float kHighlightSeconds = 2.0f;
constexpr int kFull = 100;
constexpr int kSwipeControl = 1;
constexpr int kTapControl = 2;
// The heights of the top panels and of the bottom buttons with the tips, which the list keeps clear of.
constexpr float kEdgePanelsHeight = 115 + 187;

// Three names in an array of four leave the last element null, which is why the loops over it test
// the name before using it.
constexpr std::array<const char*, 4> kTopPanels = {"top_right", "center_top", "top_left"};
constexpr std::array<const char*, 4> kBottomPanels = {"right_bottom", "bottom_center", "center_buttom",
                                                      "bottom_left"};

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}
GameSession& session() {
    return GameSession::sharedInstance();
}

// Gives null both when the child is absent and when it is not a widget, so callers can treat such
// a node as optional.
engine::WidgetPtr widgetIn(const engine::Node& parent, std::string_view name) {
    return std::dynamic_pointer_cast<engine::Widget>(parent.childOrNull(name));
}
} // namespace

// The row timers start only after Loading has built the nodes, and tick every 0.0125 seconds from
// then on.
bool TeamLayer::init() {
    Loading();
    schedule(kRowGrowTimer, kRowStepSeconds, [this] { growRow(); });
    schedule(kRowShrinkTimer, kRowStepSeconds, [this] { shrinkRow(); });
    return true;
}

// The order matters: m_layout and m_rootPanel come before everything that looks up children, and
// the edge panels are set off screen before the timer brings them in.
void TeamLayer::Loading() {
    m_cards.clear();
    m_ui = engine::make<engine::WidgetLayer>();
    m_ui->scheduleUpdate();
    addChild(m_ui);
    m_layout = m_ui->addLayout(kLayout);
    m_rootPanel = m_layout->child<engine::Widget>("rootpanel");
    fitToScreen(*m_rootPanel, kEdgePanelsHeight);
    // Starts the layout below its place by half the centre's height, then slides it up to 0; with
    // a centre at 400 it starts at -200.
    m_layout->setY(-VisibleRect::center().y * 0.5f);
    m_layout->runAction(engine::backOut(engine::moveTo(kOpenSeconds, {m_layout->position().x, 0})));
    if (auto hiddenPanel = widgetIn(*m_rootPanel, "remove_player")) {
        hiddenPanel->setVisible(false);
        hiddenPanel->setTouchable(false);
    }
    setBackKeyEnabled(true);
    placeEdgePanels();
    bindButtons();
    new_enableRemovePlayerPanel(false);
    // Creates the cards that initTeamList then walks. This call leaves the energy bars at 0, and
    // the next one sets them.
    initTeaminListView();
    initTeamList();
    // In both row fields -1 stands for no card, as positions count from 0.
    m_rowOwner = -1;
    m_pendingRow = -1;
    m_swapMode = false;
    m_tipIndex = 0;
    // Shows the first tip at once, as the timer's first tick comes only after five seconds.
    showNextTip();
    schedule(kTipsTimer, kTipSeconds, [this] { showNextTip(); });
    scheduleOnce(kPanelsInTimer, kPanelSeconds, [this] { moveButtonsInSide(); });
    engine::Armature::preload("player_replace_anim/player_replace_anim.ExportJson");
    scheduleUpdate();
}

// Parks the top panels above the screen and the bottom ones below it by panelOffset, scales them
// to the screen's width and sets their starting contents. The slide methods later change only the
// height, so the x chosen here is the one they keep.
void TeamLayer::placeEdgePanels() {
    const float offset = menu().panelOffset;
    for (const char* name : kTopPanels) {
        if (!name) {
            continue;
        }
        auto panel = m_layout->child<engine::Widget>(name);
        // Names other than the two corners fall through to the centre. The string_view compares
        // the text, where comparing the bare pointers would compare addresses.
        const float x = std::string_view(name) == "top_right"  ? VisibleRect::right().x
                        : std::string_view(name) == "top_left" ? VisibleRect::left().x
                                                               : VisibleRect::center().x;
        panel->setPosition({x, VisibleRect::top().y + offset});
        panel->setScale(screenWidthFitScale());
        keepTextReadable(*panel);
    }
    for (const char* name : kBottomPanels) {
        auto panel = m_layout->child<engine::Widget>(name);
        const float x = std::string_view(name) == "right_bottom"  ? VisibleRect::right().x
                        : std::string_view(name) == "bottom_left" ? VisibleRect::left().x
                                                                  : VisibleRect::center().x;
        panel->setPosition({x, VisibleRect::bottom().y - offset});
        panel->setScale(screenWidthFitScale());
        keepTextReadable(*panel);
    }
    const auto centreTop = m_layout->child<engine::Widget>("center_top");
    // The cast cuts the fraction off the average, so a partly earned point does not count.
    MenuDataManager::progressRatingStars(*centreTop->child("starpanel"),
                                         static_cast<int>(UserProfile::sharedInstance().getAvgTeamAbility() *
                                                          MenuDataManager::kPointsPerStar));
    auto energyButton = centreTop->child<engine::Widget>("health_bg_btn");
    energyButton->setTouchable(true);
    energyButton->setOpacity(255);
    setActive(*m_layout->child<engine::Widget>("bottom_left")->child<engine::Widget>("fbshare"), true);
    setChildVisible(*m_layout->child("center_buttom"), "googleplay_txt", false);

    const auto topRight = m_layout->child<engine::Widget>("top_right");
    auto badge = topRight->child<engine::Widget>("!_anmi");
    auto hand = topRight->child<engine::Widget>("hand");
    auto backing = topRight->child<engine::Widget>("bg");
    // The hint at the info button shows until the flag is set, and it is set as soon as the hint
    // is first shown. On later visits the badge, the hand and their backing are hidden.
    if (menu().getIsteamInfoAccesed() == 0) {
        menu().setIsteamInfoAccesed(1);
        // The two turns cancel out, so the badge is back at its starting angle every 0.6 seconds
        // and does not drift.
        badge->runAction(engine::repeatForever(
            engine::sequence({engine::rotateBy(0.3f, 30), engine::rotateBy(0.3f, -30)})));
        hand->setVisible(true);
        bobForever(*hand, {0, 20}, 0.2f);
    } else {
        badge->setVisible(false);
        hand->setVisible(false);
        backing->setVisible(false);
    }
}

// Slides the edge panels to the screen's borders. It is the second half of both opening the screen
// and returning from an overlay.
void TeamLayer::moveButtonsInSide() {
    for (const char* name : kTopPanels) {
        if (name) {
            auto panel = m_layout->child(name);
            panel->runAction(
                engine::backOut(engine::moveTo(kPanelSeconds, {panel->position().x, VisibleRect::top().y})));
        }
    }
    for (const char* name : kBottomPanels) {
        auto panel = m_layout->child(name);
        panel->runAction(
            engine::backOut(engine::moveTo(kPanelSeconds, {panel->position().x, VisibleRect::bottom().y})));
    }
}

// Uses the same offset as placeEdgePanels, so the panels end where they were first parked and
// moveButtonsInSide can bring them back.
void TeamLayer::moveButtonOutSide() {
    const float offset = menu().panelOffset;
    for (const char* name : kTopPanels) {
        if (name) {
            auto panel = m_layout->child(name);
            panel->runAction(engine::backOut(
                engine::moveTo(kPanelSeconds, {panel->position().x, VisibleRect::top().y + offset})));
        }
    }
    for (const char* name : kBottomPanels) {
        auto panel = m_layout->child(name);
        panel->runAction(engine::backOut(
            engine::moveTo(kPanelSeconds, {panel->position().x, VisibleRect::bottom().y - offset})));
    }
}

void TeamLayer::bindButtons() {
    // Despite its name, chat_btn leaves the squad; false tells close that a button was used and
    // not the back key.
    bindButton(*m_layout->child("right_bottom"), "chat_btn", [this] { close(false); });
    bindButton(*m_layout->child("top_right"), "info_btn", [this] { openTeamInfo(); });
    bindButton(*m_layout->child("top_left"), "graph_btn", [this] { openGraph(); });
    bindButton(*m_layout->child("bottom_center"), "event_tutorial", [this] { practise(); });
    bindButton(*m_layout->child("bottom_left"), "fbshare", [this] { share(); });
}

// Writes a member into a card. With full set it also chooses the batsman or bowler mark and
// rebuilds the shirt, as is done when the list is made; without it those parts stay as they were.
void TeamLayer::fillCard(const engine::Widget& card, const TeamStruct& member, bool full) {
    auto name = card.child<engine::Label>("name");
    name->setText(member.name);
    name->setColor({0, 0, 0, 255});
    MenuDataManager::progressRatingStars(*card.child("starpanel"),
                                         static_cast<int>(member.ability * MenuDataManager::kPointsPerStar));
    auto holder = card.child("player_img");
    // The portrait is looked up by its tag and reused, so that repeated refreshes do not stack
    // sprites in the holder.
    auto picture = holder->childByTag<engine::Sprite>(kPortraitTag);
    if (!picture) {
        picture = engine::make<engine::Sprite>();
        holder->addChild(picture, 1, kPortraitTag);
    }
    picture->trySetImage(portraitFile(member));
    picture->setPosition({holder->size().width / 2, holder->size().height / 2});
    picture->setSize({holder->size().width * 0.9f, holder->size().height * 0.9f});
    // Empties the bar whatever the member's energy, so updateEnergyFillers has to run after a fill
    // for the card to show the right value.
    card.child<engine::LoadingBar>("health_bar_filer")->setPercent(0);
    card.child<engine::Label>("player_typ")->setText(squadTypeText(member));
    setChildVisible(card, "star_player_img", member.star);
    if (full) {
        setChildVisible(card, "batsman", !member.isBowler());
        setChildVisible(card, "bowler", member.isBowler());
        auto shirt = card.child("tshirt_img");
        // The shirt sprite has no tag to find it by, so the old one is cleared before a new one is
        // added.
        shirt->removeAllChildren();
        auto sprite = engine::make<engine::Sprite>();
        sprite->trySetImage(fmt::format("t_shirt_{}.png", member.costume));
        sprite->setSize(shirt->size());
        sprite->setPosition({shirt->size().width / 2, shirt->size().height / 2});
        shirt->addChild(sprite);
    }
}

// Rebuilds the list from the squad, one card per member. It appends to m_cards, so that list has
// to be empty beforehand, as Loading makes sure, for indexes to match positions.
void TeamLayer::initTeaminListView() {
    m_list = m_rootPanel->child<engine::ListView>("ListView_31");
    m_list->setVisible(true);
    m_list->removeAllItems();
    GameSession& game = session();
    // Stops at the shorter of kSquadSize and the squad, so a short squad gives fewer cards and no
    // read past its end.
    for (int position = 0; position < kSquadSize && position < std::ssize(game.squad); ++position) {
        auto item = engine::loadLayout(kCardLayout);
        item->setTag(position);
        m_list->pushItem(item);
        keepTextReadable(*item);
        m_cards.push_back(item);
        const auto card = item->child<engine::Widget>("my_players");
        auto button = card->child<engine::Widget>("player_1");
        button->setTag(position);
        // The position is captured by value, since the loop variable is gone by the time the card
        // is tapped.
        bindButton(button, [this, position] { onlistViewBtnAdded(position); });
        const TeamStruct& member = game.squad[position];
        fillCard(*button, member, true);
        auto highlight = card->child<engine::Widget>("img_opnePanel");
        // A member counts as improved if either list names them: abilityUpIds by playerNameId,
        // bestList by the session's own comparison.
        const bool improved = std::find(game.abilityUpIds.begin(), game.abilityUpIds.end(),
                                        member.playerNameId) != game.abilityUpIds.end() ||
                              GameSession::isPresentInTeamVector(game.bestList, member);
        highlight->setVisible(improved);
        if (improved) {
            // The mark fades over two seconds, while cards without an improvement have it hidden
            // from the start.
            highlight->runAction(engine::fadeOut(kHighlightSeconds));
        }
    }
    // Blanks the tip lines so that the layout's own text does not show; in Loading, showNextTip
    // fills them soon after.
    if (auto info = m_layout->child("center_buttom")->childOrNull("my_team_info")) {
        setLabelText(*info, "player_notification", "");
        setLabelText(*info, "player_notification_1", "");
    }
    // Emptied once every card has been checked, so an improvement is highlighted on one visit
    // only. Clearing them earlier would lose the marks of the cards still to come.
    game.abilityUpIds.clear();
    game.bestList.clear();
}

// Refreshes the existing cards in place after the squad's data changes, without rebuilding the
// list. The energy update must follow the fills, which set the bars to 0, and an open row is
// filled again for its owner.
void TeamLayer::initTeamList() {
    const TeamList& squad = session().squad;
    for (std::size_t i = 0; i < m_cards.size() && i < squad.size(); ++i) {
        fillCard(*m_cards[i]->child("my_players")->child<engine::Widget>("player_1"), squad[i], false);
    }
    updateEnergyFillers();
    if (m_row && m_rowOwner >= 0) {
        fillRow(*m_row, m_rowOwner);
    }
}

// Sets each card's bar, the team bar, the countdown and, if the recruit panel is open, the bar of
// the chosen member. It can run before the layout exists, and then does nothing.
void TeamLayer::updateEnergyFillers() {
    if (!m_layout) {
        return;
    }
    const TeamList& squad = session().squad;
    float energy = 0;
    float full = 0;
    for (std::size_t i = 0; i < m_cards.size() && i < squad.size(); ++i) {
        const TeamStruct& member = squad[i];
        // Sums both sides before dividing, so stronger members weigh more. Abilities 0.5 and 1.0
        // with energies 25 and 80 give 10500 / 150 = 70 percent, while the cards' own 50 and 80
        // would average 65.
        energy += member.energy * 100;
        full += member.ability * 100;
        m_cards[i]
            ->child("my_players")
            ->child("player_1")
            ->child<engine::LoadingBar>("health_bar_filer")
            ->setPercent(cardEnergyPercent(member));
    }
    const auto centreTop = m_layout->child("center_top");
    // A squad with no ability in total, such as an empty one, shows 0 and skips the division; the
    // upper end is capped at 100.
    centreTop->child<engine::LoadingBar>("health_bar_filer")
        ->setPercent(full > 0 ? std::min(kFull, static_cast<int>(energy / full)) : 0);
    auto timer = centreTop->child<engine::Label>("timer");
    timer->setText(energyCountdownText(menu().energyCountdown));
    timer->setZOrder(6);
    // The countdown is shown only while there is energy left to regain.
    timer->setVisible(session().getFilledEnergyPercent() < kFull);
    // The chosen position is checked against the squad's present size, as it may be -1 or beyond
    // the end.
    if (auto panel = m_recruit) {
        if (auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(
                panel->child("player")->childOrNull("health_bar_filer"));
            bar && m_chosenPosition >= 0 && m_chosenPosition < std::ssize(squad)) {
            bar->setPercent(cardEnergyPercent(squad[m_chosenPosition]));
        }
    }
}

void TeamLayer::showNextTip() {
    // Wraps before the read, so the index is in range even after the last tip was shown: with
    // three tips, 3 becomes 0.
    if (m_tipIndex >= std::ssize(texts::kTeamTips)) {
        m_tipIndex = 0;
    }
    const auto info = m_layout->child("center_buttom")->child("my_team_info");
    // The same tips as team selection shows.
    const texts::TeamTip& tip = texts::kTeamTips[static_cast<std::size_t>(m_tipIndex)];
    setLabelText(*info, "player_notification", tip.firstLine);
    setLabelText(*info, "player_notification_1", tip.secondLine);
    // The menu data gets the tip now on screen, while m_tipIndex moves on to the one that comes
    // next.
    menu().teamTipIndex = m_tipIndex;
    ++m_tipIndex;
}

// Blocks touches on the squad's own widget layer alone. Overlays are added to this layer beside
// m_ui, so they go on receiving theirs.
void TeamLayer::setCovered(bool covered) {
    if (!m_ui) {
        return;
    }
    if (covered) {
        m_ui->disableTouch();
    } else {
        m_ui->enableTouch();
    }
}

void TeamLayer::openTeamInfo() {
    m_rootPanel->setVisible(false);
    setCovered(true);
    // The tag shows whether the panel is already open, so a second call does not put another on
    // top.
    if (!childByTag<engine::Node>(kTeamInfoTag)) {
        auto ui = engine::make<engine::WidgetLayer>();
        addChild(ui, 1, kTeamInfoTag);
        auto info = ui->addLayout(kInfoLayout);
        fitToScreen(*info->child("rootpanel"));
        // Reverses what opening did: removes the panel, gives touches back, slides the edge panels
        // in and shows the list.
        bindButton(*info->child("rootpanel"), "back_btn", [this] {
            removeChildByTag(kTeamInfoTag);
            setCovered(false);
            moveButtonsInSide();
            m_rootPanel->setVisible(true);
            const auto topRight = m_layout->child("top_right");
            for (const char* name : {"!_anmi", "hand", "bg"}) {
                auto node = topRight->child(name);
                // The badge and the hand move in endless loops, which have to be stopped as well
                // as hidden now that the info has been seen.
                node->stopAllActions();
                node->setVisible(false);
            }
        });
    }
    moveButtonOutSide();
}

void TeamLayer::openGraph() {
    m_rootPanel->setVisible(false);
    setCovered(true);
    // An earlier chart is replaced, not kept, so the bars are built from the current records; the
    // new chart's init clears the points the old one left in the session.
    removeChildByTag(kGraphTag);
    auto graph = TeamGraphLayer::create();
    fitToScreen(*graph);
    addChild(graph, 2, kGraphTag);
    keepTouchable(*graph->find("back_btn"));
    moveButtonOutSide();
}

// Called by the chart just before it removes itself, so this only restores the squad and leaves
// the chart's node alone.
void TeamLayer::teamGraphBackCallback() {
    setCovered(false);
    moveButtonsInSide();
    m_rootPanel->setVisible(true);
}

// Follows the player's batting control. Status 0 starts that control's tutorial scene, status 1
// opens the practice popup, and a control other than swipe or tap does neither.
void TeamLayer::practise() {
    const auto button = m_layout->child("bottom_center")->child("event_tutorial");
    const auto openPopup = [this, button] {
        auto popup = TutorialLayer::create();
        if (!popup || !parent()) {
            return;
        }
        // Adds the parent's position because the button's own is relative to its panel.
        popup->Loading(button->position() + button->parent()->position());
        setVisible(false);
        setBackKeyEnabled(false);
        m_practising = true;
        // Kept as a weak reference, so the popup lives only as long as its parent holds it. Its
        // expiry is the signal by which update shows the squad again and turns the back key on.
        m_practicePopup = popup;
        parent()->addChild(popup);
    };
    const int control = static_cast<int>(session().getPlayerControl());
    if (control == kSwipeControl || control == kTapControl) {
        const bool swipe = control == kSwipeControl;
        TutorialSingleton::Instance().setTuteControl(static_cast<BattingControl>(control));
        const int status = swipe ? menu().getswipeTutorialStatus() : menu().getbtnTutorialStatus();
        if (status == 1) {
            openPopup();
        } else if (status == 0) {
            // Marked before the scene changes, so the next practice with this control opens the
            // popup.
            swipe ? menu().setswipeTutorialStatus(1) : menu().setbtnTutorialStatus(1);
            TutorialSingleton& tutorial = TutorialSingleton::Instance();
            tutorial.setIsFirstLaunch(true);
            tutorial.setNumberOfBallsDelInTute(2);
            tutorial.setNumberOfBallsRecInTute(3);
            engine::director::replaceScene(swipe ? TutorialSwipe::scene() : TutorialTap::scene(),
                                           engine::Transition::SlideInFromLeft, kPanelSeconds);
        }
    }
    if (menu().getswipeTutorialStatus() == 0) {
        menu().setswipeTutorialStatus(1);
    }
}

void TeamLayer::share() {
    if (!session().getFBUser()) {
        menu().setpostguestFbImge(true);
    }
    const auto bottomCentre = m_layout->child("bottom_center");
    const auto rightBottom = m_layout->child("right_bottom");
    auto shareButton = m_layout->child("bottom_left")->child<engine::Widget>("fbshare");
    // Hidden just for the capture, so the two panels stay out of the shared picture, and shown
    // again straight after it.
    bottomCentre->setVisible(false);
    rightBottom->setVisible(false);
    setChildVisible(*m_layout->child("center_buttom"), "googleplay_txt", false);
    setActive(*shareButton, false);
    GlobalLayer::captureScreen();
    bottomCentre->setVisible(true);
    rightBottom->setVisible(true);
    // A log-in is started only if no session is open.
    if (!social::facebook::isSessionOpen()) {
        // A log-in, not a log-out: what comes back must not clear the guest's saves.
        menu().setActionFBLogin(true);
        session().loginInProgress = true;
        social::facebook::openSessionWithLogin();
    }
}

void TeamLayer::update(float /*seconds*/) {
    // Once closing has begun the hub is showing again, and the check further down would hide it
    // during the slide out.
    if (m_closed) {
        return;
    }
    // The practice popup closed without starting a tutorial: the squad is the screen under it again.
    if (m_practising && m_practicePopup.expired()) {
        m_practising = false;
        setVisible(true);
        setBackKeyEnabled(true);
    }
    // While the squad shows, the hub's widgets stay hidden under it, whatever the popup's close brought back.
    if (!m_practising && isVisible()) {
        if (auto* hub = dynamic_cast<GameRoomLayer*>(parent())) {
            if (auto ui = hub->layout()) {
                // The hub's layout sits in a widget layer, and it is that layer which is hidden.
                // Testing both visibility and touch catches a layer of which only one was switched
                // back on.
                if (auto* layer = dynamic_cast<engine::Layer*>(ui->parent());
                    layer && (layer->isVisible() || layer->isTouchEnabled())) {
                    layer->disableTouch();
                    layer->setVisible(false);
                }
            }
        }
    }
}

void TeamLayer::saveSquadData() {
    GameDataUtil::sharedInstance().saveAIData(menu().saveAIIMagesDataToPlist());
}

// The counterpart of the hiding in update: both visibility and touch come back. Without a
// GameRoomLayer as parent it does nothing.
void TeamLayer::showHub() {
    if (auto* hub = dynamic_cast<GameRoomLayer*>(parent())) {
        if (auto ui = hub->layout()) {
            if (auto* layer = dynamic_cast<engine::Layer*>(ui->parent())) {
                layer->setVisible(true);
                layer->enableTouch();
            }
        }
    }
}

void TeamLayer::onBackKey() {
    close(true);
}

void TeamLayer::close(bool byKey) {
    // The layer lives on during the slide, so a second tap or key press would otherwise save and
    // animate again.
    if (m_closed) {
        return;
    }
    // Set before showHub runs, because update reads it to leave the hub alone.
    m_closed = true;
    // By the key as by the button: the hub brings its panels back only when told that a popup has gone.
    menu().hubSlideState = SlideState::Closed;
    saveSquadData();
    setBackKeyEnabled(false);
    // Leaving by the back key skips the discovery item; this is the only difference between the
    // two ways out.
    if (!byKey) {
        KestroHelper::sharedInstance().setDiscoveryItemPos();
        KestroHelper::sharedInstance().showDiscoveryItem();
    }
    new_enableRemovePlayerPanel(false);
    // An open chart or info panel is taken down here without its own back button, so that neither
    // stays over the hub.
    removeChildByTag(kGraphTag);
    removeChildByTag(kTeamInfoTag);
    moveButtonOutSide();
    showHub();
    // The action belongs to a child of this layer, so a strong reference in it would make a cycle.
    // The weak one is locked when the slide ends, which also keeps the layer alive through its own
    // removal.
    const std::weak_ptr<TeamLayer> self = weak(this);
    // Moves the list down by twice the centre's height: with a centre at 400 it goes to -800, and
    // only then is the layer removed.
    m_rootPanel->runAction(
        engine::sequence({engine::backOut(engine::moveTo(
                              kOpenSeconds, {m_rootPanel->position().x, -2 * VisibleRect::center().y})),
                          engine::call([self] {
                              if (auto layer = self.lock()) {
                                  layer->removeFromParent();
                              }
                          })}));
}
