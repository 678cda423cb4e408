// Building the tutorial scene, its buttons, the end of the tutorial and leaving the scene.
#include "tutorial/tutorial_scene.h"

#include "core/bridges/analytics.h"
#include "core/color_changer.h"
#include "core/constants/analytics_events.h"
#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "core/ui/screen_fit.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub/room/game_room_layer.h"
#include "match/layers/control_pins.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/reaction_layer.h"
#include "match/lobby/loading_layer.h"
#include "match/play/ball.h"
#include "match/play/ground_pieces.h"
#include "match/play/players.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/rules/line_up.h"
#include "tutorial/tutorial_singleton.h"
#include "tutorial/tutorial_timers.h"
#include "tutorial/tutorial_variants.h"

#include <tuple>

namespace {

// Both batting line-ups have this many entries, all pointing to one shared batsman, so a change
// made through one entry shows in all of them.
constexpr int kTeamSize = 12;
constexpr int kOpponentCountry = 4;
constexpr float kBallStartRise = 0.7f; // bowler heights above the bowler
constexpr float kSlideSeconds = 0.5f;
constexpr float kPopupSlide = 0.25f;
// The message strip keeps this far below the skip button.
constexpr float kStripGap = 4;
// addArmatures() and cleanUP() remove the figures by this list. A figure added in addArmatures()
// needs its tag here, or a rebuild would leave the old one standing beside the new. The ball,
// shadow and non-striker are built once in buildField() and do not belong here.
constexpr int kGroundArmatures[] = {ground_tag::kBowler, ground_tag::kRightFielder, ground_tag::kLeftFielder,
                                    ground_tag::kUmpire, ground_tag::kRunsSign,     ground_tag::kStumps,
                                    ground_tag::kBatsman};
// The timing warnings, on the control layer.
constexpr int kTooLateTag = 38;
constexpr int kTooEarlyTag = 39;

// Sets the name alone; the remaining fields keep the struct's defaults, including the hand that
// init() passes to the rules.
std::shared_ptr<BatsmanStruct> defaultBatsman() {
    auto batsman = std::make_shared<BatsmanStruct>();
    batsman->name = "b1";
    return batsman;
}

// The medium type matches the one markerArea() reports, so keep the two alike when changing
// either.
std::shared_ptr<BowlerStruct> defaultBowler() {
    auto bowler = std::make_shared<BowlerStruct>();
    bowler->name = "player";
    bowler->id = 1;
    bowler->type = BowlerType::Medium;
    bowler->skill = 1;
    bowler->speed = 0.82f;
    bowler->loopHeight = 0.34f;
    return bowler;
}

// Welcome and completion texts by kind: the first line, then the second in each text set, then the third.
struct PopupTexts {
    const char* title;
    const char* line2[2];
    const char* line3;
};
// Indexed by the numeric value of TutePopup, so the rows must stay in the enum's order: batting
// welcome, batting done, bowling welcome, bowling done.
constexpr PopupTexts kPopupTexts[] = {
    {"Batting Tutorial", {"Please follow the", "Welcome, Please follow the"}, "instructions on screen."},
    {"Congratulations", {"You have Completed", "You have Completed"}, "Batting Tutorial"},
    {"Bowling Tutorial", {"Please follow the", "Welcome, Please follow the"}, "instructions on screen."},
    {"Congratulations", {"You have Completed", "You have Completed"}, "Bowling Tutorial."},
};

// A missing widget, or one that is not a label, is passed over silently, so a layout may leave out
// any of these texts.
void setLabel(const engine::WidgetPtr& root, const char* name, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<engine::Label>(root->findOrNull(name))) {
        label->setText(text);
    }
}

} // namespace

std::shared_ptr<engine::Scene> TutorialSwipe::scene() {
    return TutorialScene::scene(TutorialControl::Swipe);
}

std::shared_ptr<engine::Scene> TutorialTap::scene() {
    return TutorialScene::scene(TutorialControl::Tap);
}

// If the layer cannot be created the result is an empty scene and not null, so callers can hand it
// straight to the director.
std::shared_ptr<engine::Scene> TutorialScene::scene(TutorialControl control) {
    auto scene = engine::make<engine::Scene>();
    if (auto layer = create(control)) {
        scene->addChild(layer);
    }
    return scene;
}

// Construction has two steps, and a layer whose init() fails is dropped. The result of
// getRandomtshirtID() is not used here; the call comes before init(), which reads the opponent's
// shirt through addArmatures().
std::shared_ptr<TutorialScene> TutorialScene::create(TutorialControl control) {
    MenuDataManager::sharedInstance().getRandomtshirtID();
    auto layer = std::make_shared<TutorialScene>(control);
    return layer->init() ? layer : nullptr;
}

// Sets up the rules first and builds the scene second, because the field, the figures and the
// popup all read the role and the batsman's hand from the rules engine. The popup comes near the
// end since it may start play at once.
bool TutorialScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // visiblePoint() and the build steps work from this rectangle, so it must be set before any of
    // them.
    m_visible = {VisibleRect::origin(), VisibleRect::size()};

    TutorialSingleton& settings = TutorialSingleton::Instance();
    m_receivedLimit = settings.getNumberOfBallsRecInTute();
    m_deliveredLimit = settings.getNumberOfBallsDelInTute();
    m_totalLimit = m_receivedLimit + m_deliveredLimit;

    GameEngine& rules = GameEngine::Instance();
    rules.setScreen(m_visible);
    const auto batsman = defaultBatsman();
    const auto bowler = defaultBowler();
    rules.setUserBatsman(BatsmanList(kTeamSize, batsman));
    rules.setOponentBatsman(BatsmanList(kTeamSize, batsman));
    rules.setUserBowlers(BowlerList{bowler});
    rules.setOponentBowlers(BowlerList{bowler});
    rules.setUserCountry(0);
    rules.setOponCountry(kOpponentCountry);
    // The practice batsman is one figure throughout, so his hand is set once for the whole lesson.
    rules.setBatsmanHand(handOf(batsman->hand));
    rules.setPlayerControls(m_control == TutorialControl::Tap ? BattingControl::Tap : BattingControl::Swipe);
    // Whole overs, rounded down but at least one: with six-ball overs, 12 balls give 2 and 4 balls
    // give 1. This uses the total of both parts, before a single part narrows it below.
    BoardManager::Instance().setOverInMatch(std::max(1, m_totalLimit / kBallsPerOver));

    // The flags are tested in this order, so a first launch outranks a single-part choice. With
    // none of them set, the profile and role stay as the rules engine has them.
    if (settings.getIsFirstLaunch()) {
        rules.setPlayProfile(PlayProfile::Computer);
        rules.SetCurrentRole(Role::Batting);
    } else if (settings.getIsBowlerOnly()) {
        rules.setPlayProfile(PlayProfile::Computer);
        rules.SetCurrentRole(Role::Bowling);
        // Only the balls the player bowls count towards the end of this single part; the
        // batting-only case does the same with the balls received.
        m_totalLimit = m_deliveredLimit;
        m_singlePart = true;
        AnalyticX::logEvent(analytics::kTutorialBowling);
    } else if (settings.getIsBatsmanOnly()) {
        rules.setPlayProfile(PlayProfile::Computer);
        rules.SetCurrentRole(Role::Batting);
        m_totalLimit = m_receivedLimit;
        m_singlePart = true;
        AnalyticX::logEvent(analytics::kTutorialBatting);
    }
    // Applied last, so it overrides the role and limit chosen above. replaceWithNewTutorial() sets
    // the flag just before it builds the next scene, which therefore opens with batting alone.
    if (settings.getIsSkipClicked()) {
        m_totalLimit = m_receivedLimit;
        m_singlePart = true;
        rules.SetCurrentRole(Role::Batting);
    } else if (settings.getIsFirstLaunch()) {
        AnalyticX::logEvent(analytics::kTutorialFirstLaunch);
    }

    buildField();
    buildControls();
    m_reaction = ReactionLayer::create();
    if (m_reaction) {
        addChild(m_reaction, 11, ReactionLayer::kTag);
        m_reaction->setVisible(role() == Role::Batting);
        if (auto tick = m_reaction->panel()
                            ? m_reaction->panel()->childByTag<engine::Node>(ReactionLayer::kTick)
                            : nullptr) {
            // Remembers the tick's resting position before anything moves it.
            m_tickStart = tick->position();
        }
    }
    buildOverlay();
    buildPopup();

    // This is the session's shared opponent. The ways out through runGo() and runSkip() call
    // resetInfo(), so the practice name and photo do not stay in the session.
    User& opponent = GameSession::sharedInstance().opponent;
    opponent.name = "Opponent";
    opponent.saveUserPhotoPath("avatar_02.png");

    m_hud = GameHUDLayer::create();
    if (m_hud) {
        addChild(m_hud, 12);
        m_hud->hideChatView();
        m_hud->invisibleHUdUI();
    }
    addArmatures(false);
    // The bowler has to exist before he can be moved to his side, and the ball's start is read
    // after that move. For a bowler 100 high, the ball starts 70 above his position.
    changeBowlerPos(m_bowlerSide);
    if (auto bowlerNode = m_field->childByTag<engine::Node>(ground_tag::kBowler)) {
        m_ballStart = bowlerNode->position() + engine::Vec2{0, kBallStartRise * bowlerNode->size().height};
    }
    MediaPlayer::sharedInstance().playMusic(Music::Ambience, true);
    // Outside a first launch this call goes straight on to runGo() and starts the part from within
    // init(), so the field, controls, overlay and figures must all exist by now.
    showTutorialPopup(role() == Role::Bowling ? TutePopup::BowlingWelcome : TutePopup::BattingWelcome);
    MediaPlayer::sharedInstance().playEffect(Effect::Intro);
    return true;
}

// Converts fractions of the visible area into a scene point. With an origin of (0, 50) and a size
// of 960 by 540, (0.5, 0.4) gives (480, 266).
engine::Vec2 TutorialScene::visiblePoint(float fx, float fy) const {
    return m_visible.origin + engine::Vec2{fx * m_visible.size.width, fy * m_visible.size.height};
}

bool TutorialScene::leftHanded() const {
    return GameEngine::Instance().getBatsmanHand() == Hand::Left;
}

// The role lives in the rules engine and no copy is kept here, so a change made through
// SetCurrentRole() is seen by the next call.
Role TutorialScene::role() const {
    return GameEngine::Instance().GetCurrentRole();
}

bool TutorialScene::isGuided() const {
    return guidedBall(m_state) != nullptr;
}

// Builds the ground and the pieces that stay for the whole scene. The figures come later from
// addArmatures(), which puts them into the same field and can be run again.
void TutorialScene::buildField() {
    m_field = addField(*this);
    std::tie(m_ball, m_shadow) = addBall(*m_field);
    m_pitchMarker = addPitchMarker(*m_field);
    m_lightTrail = addLightTrail(*m_field);
    m_ripple = addRipple(*this);
    // A negative stored colour means that none was chosen, and the non-striker then keeps his own
    // colours.
    m_field->addNonStriker(MenuDataManager::sharedInstance().getpreviousColorChanged() >= 0
                               ? MenuDataManager::sharedInstance().getpreviousColorChanged()
                               : FieldLayer::kOwnColours);

    // The marker area, drawn so that the learner sees where the ball may pitch.
    const bool design = engine::director::windowSize().width == kDesignWidth;
    // Offsets from the centre, listed around the outline because the edges below join neighbouring
    // entries. At the design width the shape is 250 wide at the bottom, 150 at the top and 150
    // high; otherwise it is 108, 76 and 60.
    const std::array<engine::Vec2, 4> corners =
        design ? std::array<engine::Vec2, 4>{engine::Vec2{120, 120}, {170, -30}, {-80, -30}, {-30, 120}}
               : std::array<engine::Vec2, 4>{engine::Vec2{48, 48}, {68, -12}, {-40, -12}, {-28, 48}};
    auto area = std::make_shared<engine::Shapes>();
    // The field named boundary holds the centre point of the area, to which the corner offsets are
    // added.
    const engine::Vec2 centre = markerArea().boundary;
    std::vector<engine::Vec2> points;
    for (const engine::Vec2& corner : corners) {
        points.push_back(centre + corner);
    }
    area->addPolygon(points, engine::Color{255, 255, 255, 60});
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the outline: after the last corner, index 3, the line goes back to
        // corner 0.
        area->addLine(points[i], points[(i + 1) % points.size()], 1, engine::Color{255, 255, 255, 200});
    }
    m_field->addChild(area, 2);
}

// Worked out anew on each call, so it follows the current batsman's hand. On a visible area of
// 1000 by 600 the centre lies 400 right of and 132 above the origin.
LimitArea TutorialScene::markerArea() const {
    LimitArea area;
    // The guide's third pitch point must lie inside, so the area is centred just in front of it.
    area.boundary =
        m_visible.origin + engine::Vec2{0.40f * m_visible.size.width, 0.22f * m_visible.size.height};
    area.type = BowlerType::Medium;
    area.leftHanded = leftHanded();
    // The same width test chooses the corner set in buildField(). If one changes, so must the
    // other, or the drawn area will not match the limits.
    area.designWidth = engine::director::windowSize().width == kDesignWidth;
    area.visibleWidth = m_visible.size.width;
    area.visibleOriginX = m_visible.origin.x;
    return area;
}

// Loads the match's control layout and reuses the match helpers for it. The layout has to be
// loaded before the bowling controls can be attached, and all its buttons report to
// onControllClicked() by tag.
void TutorialScene::buildControls() {
    m_controlLayer = engine::make<engine::WidgetLayer>();
    m_controls = m_controlLayer->addLayout(layout_file::kControls);
    addChild(m_controlLayer, 10);
    pinMatchControls(*m_controls);
    bindMatchButtons(*m_controls, [this](int tag) { onControllClicked(tag); });
    m_bowlingControls.attach(m_controls);
    m_warnings.attach(*m_controlLayer, m_visible, kTooEarlyTag, kTooLateTag);
    // The layout may lack this widget. Where it is present it swells and shrinks in a half-second
    // pulse.
    if (auto tip = m_controls->findOrNull("tip_mark")) {
        tip->runAction(engine::repeatForever(
            engine::sequence({engine::scaleTo(0.25f, 1.2f), engine::scaleTo(0.25f, 1.0f)})));
    }
}

// Looks up the guidance widgets, then fits them to the window. showTutorialMessage() and
// hideTute() return to the home positions recorded here, so these must be read before anything
// moves the widgets.
void TutorialScene::buildOverlay() {
    m_overlayLayer = engine::make<engine::WidgetLayer>();
    m_overlay = m_overlayLayer->addLayout(layout_file::kTutorial);
    addChild(m_overlayLayer, 13);
    m_strip = m_overlay->find<engine::Widget>(widget_name::kInstruction);
    m_msgBg = m_overlay->find<engine::Widget>(widget_name::kMessageBackground);
    m_msgText = m_overlay->find<engine::Label>(widget_name::kMessageText);
    m_nice = m_overlay->find<engine::Widget>("niceShootImg");
    m_skip = m_overlay->find<engine::Widget>(widget_name::kSkipButton);
    m_hand = m_overlay->find<engine::Widget>(widget_name::kHandIndicator);
    m_stripHome = m_strip->position();
    m_msgBgHome = m_msgBg->position();
    m_msgTextHome = m_msgText->position();
    m_strip->setVisible(false);
    // The strip is as wide as the design, and the skip button sits in its top right corner: both keep to
    // what a window of another shape shows.
    m_strip->setScale(screenFitScale());
    // Keeps the skip button's distance from the design's top right corner and applies it to the
    // visible corner. A button 60 left of and 40 below the one ends up 60 left of and 40 below the
    // other.
    const engine::Vec2 corner{engine::director::windowSize().width, engine::director::windowSize().height};
    m_skip->setPosition(
        m_skip->parent()->toNodeSpace(VisibleRect::rightTop() + (m_skip->position() - corner)));
    // Reads the skip button's box and the strip's scale, so both must be final before this call.
    placeStripHome();
    m_hand->setScale(0.5f);
    // Only the swipe variant creates the trail. With the tap control m_hint stays empty, which is
    // why its users check it first.
    if (m_control == TutorialControl::Swipe) {
        m_hand->setAnchor({0, 1});
        m_hint = std::make_shared<engine::MotionStreak>(1.0f, 25.0f, engine::kWhite, "sprites/sun.png");
        m_hint->setPosition(visiblePoint(0.6f, 0.3f));
        m_hint->setVisible(false);
        addChild(m_hint, 14);
    }
    // The button stays hidden and untouchable until runGo() has dealt with the welcome popup.
    m_skip->setVisible(false);
    m_skip->setTouchable(false);
    m_skip->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended) {
            onTutorialClicked(kSkipTag);
        }
    });
}

// Works in world coordinates, with the strip's position as its centre, and converts back to the
// parent's space at the end. The result replaces the provisional home recorded in buildOverlay().
void TutorialScene::placeStripHome() {
    // The strip stands in the stands below the skip button. Where the window shows less of the design's top
    // there is no room there above the far end's players: it stands beside the skip button instead, drawn
    // as wide as the room left of it.
    const engine::Rect skip = m_skip->worldBox();
    // Half of the strip's height as drawn, including the factor that showTutorialMessage() applies
    // to the background. Without that factor the clearances below would be wrong.
    const float stripHalf = 0.5f * kStripHeightShown * m_msgBg->size().height * m_strip->scaleY();
    // The lowest height the strip's bottom edge may reach without covering the players at the far
    // end, with the gap added.
    const float farEndHeads =
        VisibleRect::origin().y + kBowlerStandHeight * VisibleRect::height() + kBowlerHeadRise + kStripGap;
    engine::Vec2 at = m_strip->worldPosition();
    // Can lower the strip but never raise it. If the skip button's bottom is at 500 and half the
    // strip is 30 high, the centre is kept at 466 or below.
    at.y = std::min(at.y, skip.minY() - kStripGap - stripHalf);
    if (at.y - stripHalf < farEndHeads) {
        const float left = VisibleRect::origin().x + kStripGap;
        const float room = skip.minX() - kStripGap - left;
        const float width = m_msgBg->size().width * m_strip->scaleX();
        // Shrinks the width alone, and only when it does not fit: a strip 600 wide with room for
        // 300 has its horizontal scale halved while its height stays.
        if (width > room) {
            m_strip->setScale(m_strip->scaleX() * room / width);
        }
        at = {left + room / 2, skip.center().y};
    }
    m_strip->setPosition(m_strip->parent()->toNodeSpace(at));
    m_stripHome = m_strip->position();
}

// Builds the popup hidden, in front of the other layers. Its home position is taken before any
// slide, because showTutorialPopup() and runGo() reckon their start and end points from it.
void TutorialScene::buildPopup() {
    m_popupLayer = engine::make<engine::WidgetLayer>();
    m_popupRoot = m_popupLayer->addLayout(layout_file::kTutorialWelcome)->find<engine::Widget>("rootpanel");
    m_popupLayer->setVisible(false);
    addChild(m_popupLayer, 15, kPopupTag);
    m_popupHome = m_popupRoot->position();
    if (auto go = std::dynamic_pointer_cast<engine::Widget>(m_popupRoot->findOrNull("go"))) {
        go->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                onTutorialClicked(kGoTag);
            }
        });
    }
}

// Can be called again: the old figures are removed by tag before new ones are added, so none
// appears twice. The rebuild flag is passed on to addBatsman() alone.
void TutorialScene::addArmatures(bool rebuild) {
    GameEngine& rules = GameEngine::Instance();
    const int opponentShirt = MenuDataManager::sharedInstance().getTuteOppTshirtID();
    // When the player bats, the fielding side wears the opponent's shirt; when he bowls, it wears
    // his own country's. The batsman's row further down is chosen the other way round, so the
    // sides swap shirts with the role.
    const int fielding = role() == Role::Batting ? opponentShirt : rules.getUserCountry();
    for (int tag : kGroundArmatures) {
        m_field->removeChildByTag(tag);
    }
    m_bowler.emplace(addBowler(*m_field, fielding));

    ColorChanger::Instance().textureWithReplacedColors(image_file::kFielderFrame, fielding);
    // When a movement completes, the fielder goes back to movement 0 instead of holding its last
    // frame.
    auto idleWhenDone = [](engine::Armature& self, engine::Armature::Event event, const std::string&) {
        if (event == engine::Armature::Event::Complete) {
            self.play(0, 1);
        }
    };
    const float w = m_visible.size.width;
    const float h = m_visible.size.height;
    // The fielders stand as high as the match puts them, deeper on a squarer screen.
    const FielderHeights heights = fielderHeights();
    addFielder(*m_field, ground_tag::kRightFielder,
               m_visible.origin + engine::Vec2{0.9f * w, heights.right * h}, true, idleWhenDone);
    addFielder(*m_field, ground_tag::kLeftFielder,
               m_visible.origin + engine::Vec2{0.1f * w, heights.left * h}, false, idleWhenDone);
    // The umpire has no resting movement: each signal ends with him standing, as in the match.
    addUmpire(*m_field, m_visible);
    addRunsSign(*m_field, m_visible);
    addStumps(*m_field, m_visible);

    // The batting side is the opposite of the player's job: if he bowls, the opponent bats.
    const Side batting = role() == Role::Bowling ? Side::Opponent : Side::User;
    const int row = batting == Side::User ? rules.getUserCountry() : opponentShirt;
    addBatsman(*m_field, m_visible, batting, row, rebuild, m_batsman);
}

void TutorialScene::onEnter() {
    engine::Layer::onEnter();
    enableTouch(0, false);
}

void TutorialScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    MenuDataManager::sharedInstance().ratingCheckPending = true;
}

// Cleans up while the children are still in place. After replaceWithNewTutorial() this is the
// second cleanUP() call for the scene, and the skip flag turns it into an early return.
void TutorialScene::onExit() {
    cleanUP();
    engine::Layer::onExit();
}

// On a first launch the popup slides in from half a visible width left of its home, 480 units on a
// width of 960. At other times no popup is shown and the effect of its button follows immediately.
// The kind is stored first because runGo() reads it.
void TutorialScene::showTutorialPopup(TutePopup kind) {
    m_popupKind = kind;
    const float w = m_visible.size.width;
    m_popupRoot->stopAllActions();
    m_popupRoot->setPosition(m_popupHome - engine::Vec2{0.5f * w, 0});
    if (!TutorialSingleton::Instance().getIsFirstLaunch()) {
        m_popupRoot->setPosition(m_popupHome);
        runGo();
        return;
    }
    // Skipping is blocked while the popup waits for an answer; runGo() turns the button on again.
    m_skip->setTouchable(false);
    m_skip->setVisible(false);
    m_popupLayer->setVisible(true);
    // As small as the window needs and no smaller: the whole design's shrink leaves its button under a
    // finger's width on a long narrow phone.
    m_popupRoot->setScale(1);
    fitToScreen(*m_popupRoot);
    m_popupRoot->setVisible(true);
    m_popupRoot->runAction(engine::moveTo(kPopupSlide, m_popupHome));
    const PopupTexts& texts = kPopupTexts[static_cast<int>(kind)];
    // Limits the resource type to the two available text sets: type 1 takes the second, any other
    // type the first.
    const int set = engine::director::gameResourceType() == 1 ? 1 : 0;
    setLabel(m_popupRoot, "welcome", texts.title);
    setLabel(m_popupRoot, "text_welcome", texts.line2[set]);
    setLabel(m_popupRoot, "text_welcome_0", texts.line3);
}

void TutorialScene::onTutorialClicked(int tag) {
    MediaPlayer::sharedInstance().playEffect(Effect::Button);
    if (tag == kGoTag) {
        runGo();
    } else if (tag == kSkipTag) {
        runSkip();
    }
}

// Carries out what the current popup leads to: a welcome starts the part, while a completion goes
// on to the next part, the match or the hub. It is reached by the popup's button, or directly from
// showTutorialPopup() when no popup is shown.
void TutorialScene::runGo() {
    TutorialSingleton& settings = TutorialSingleton::Instance();
    const bool first = settings.getIsFirstLaunch();
    const engine::Vec2 away = m_popupHome + engine::Vec2{m_visible.size.width, 0};
    auto leave = [&] {
        if (first) {
            // The layer is hidden only after the slide has ended. By then this method has
            // returned, so the delayed call captures just the scene and none of the local
            // variables.
            m_popupRoot->runAction(engine::sequence({engine::moveTo(kPopupSlide, away), engine::call([this] {
                                                         m_popupLayer->setVisible(false);
                                                     })}));
        } else {
            m_popupRoot->setPosition(away);
            m_popupLayer->setVisible(false);
        }
    };
    User& opponent = GameSession::sharedInstance().opponent;
    switch (m_popupKind) {
        case TutePopup::BattingWelcome:
        case TutePopup::BowlingWelcome:
            leave();
            setCurrentRole();
            break;
        case TutePopup::BattingDone:
            // In the swipe variant's first launch, play continues in this scene and
            // setCurrentRole() reads the role afresh. Otherwise finished batting leads out of the
            // tutorial.
            if (first && m_control == TutorialControl::Swipe) {
                leave();
                setCurrentRole();
            } else {
                opponent.resetInfo();
                proceedToGameplay();
            }
            break;
        case TutePopup::BowlingDone:
            if (first) {
                opponent.resetInfo();
                proceedToGameplay();
            } else if (settings.getIsBowlerOnly()) {
                opponent.resetInfo();
                goToHub();
            }
            break;
        case TutePopup::None: break;
    }
    m_skip->setTouchable(true);
    m_skip->setVisible(true);
}

// What skipping does depends on the part being played. During batting it leaves for gameplay,
// except in the swipe variant's first launch, which changes over to bowling within this scene.
// During bowling it leads to the hub, to gameplay or to a new tutorial.
void TutorialScene::runSkip() {
    TutorialSingleton& settings = TutorialSingleton::Instance();
    User& opponent = GameSession::sharedInstance().opponent;
    if (role() == Role::Batting) {
        if (m_control == TutorialControl::Tap) {
            if (settings.getIsFirstLaunch()) {
                AnalyticX::logEvent(analytics::kTutorialBatSkip);
            }
            opponent.resetInfo();
            proceedToGameplay();
        } else if (settings.getIsFirstLaunch()) {
            // Nothing of the batting part may fire once bowling has begun.
            stopEveryTimer();
            // Called while m_state still names the current ball, since hideTute() uses it to place
            // the hint. The state is cleared further down.
            hideTute();
            m_swipe.close();
            m_trailFollows = false;
            m_ball->stopAllActions();
            m_ball->resetBall();
            m_ball->setVisible(false);
            m_shadow->stopAllActions();
            m_shadow->setVisible(false);
            m_pitchMarker->setVisible(false);
            m_state = TuteState::None;
            m_singlePart = true;
            // The limit covers balls received and bowled together, so those already faced are
            // added. After 2 balls received, with 6 to bowl, the part ends at 8.
            m_totalLimit = m_received + m_deliveredLimit;
            if (m_reaction) {
                m_reaction->setVisible(false);
            }
            // The role has to change before the popup is answered, because setCurrentRole() then
            // starts whichever part the rules engine names.
            GameEngine::Instance().SetCurrentRole(Role::Bowling);
            showTutorialPopup(TutePopup::BowlingWelcome);
        } else {
            opponent.resetInfo();
            proceedToGameplay();
        }
        return;
    }
    if (settings.getIsBowlerOnly()) {
        opponent.resetInfo();
        goToHub();
    } else if (settings.getIsFirstLaunch()) {
        opponent.resetInfo();
        proceedToGameplay();
    } else {
        AnalyticX::logEvent(analytics::kTutorialBallSkip);
        replaceWithNewTutorial();
    }
}

// Replaces this scene with a fresh one that holds only batting. The order matters: the first
// cleanUP() purges the old rules, then the flag is set, and the new scene reads it in init(). When
// the old scene exits, cleanUP() finds the flag still set, clears it and returns, which keeps it
// from purging the rules the new scene has just set up.
void TutorialScene::replaceWithNewTutorial() {
    cleanUP();
    TutorialSingleton::Instance().setIsSkipClicked(true);
    auto next = scene(m_control);
    GameSession::sharedInstance().opponent.resetInfo();
    engine::director::replaceScene(next);
}

// Does not reset the opponent itself; each caller here does so before calling.
void TutorialScene::goToHub() {
    engine::director::replaceScene(GameRoomLayer::scene(), engine::Transition::SlideInFromLeft,
                                   kSlideSeconds);
}

// Leaves for the hub when the mini menu is active, and otherwise prepares a new match against a
// random player and opens the lobby. The session is filled in before the lobby's layers are
// created.
void TutorialScene::proceedToGameplay() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    if (menu.getISManiMenuActive()) {
        session.opponent.resetInfo();
        goToHub();
        return;
    }
    // The match is set to swipe control whichever variant of the tutorial was played.
    session.setPlayerControl(BattingControl::Swipe);
    menu.roomListShown = true;
    session.gameMode = GameMode::RandomPlayer;
    session.room.LoadAllData(0);
    session.startKind = StartKind::NewMatch;
    auto lobby = engine::make<engine::Scene>();
    // The backdrop is added before the loading layer so that it lies behind it. Either one may
    // fail to be created, and the lobby then opens without it.
    if (auto backdrop = BgLayer::create()) {
        lobby->addChild(backdrop);
    }
    if (auto loading = LoadingLayer::create()) {
        loading->initUILayer(MenuState::Lobby);
        loading->Loading();
        lobby->addChild(loading);
    }
    engine::director::replaceScene(lobby, engine::Transition::SlideInFromLeft, kSlideSeconds);
}

// Stops timers by the shared list of keys. A new timer needs its key in that list, or it will go
// on firing after a skip or during cleanup.
void TutorialScene::stopEveryTimer() {
    for (const char* key : tutorial_timer::kAll) {
        unschedule(key);
    }
}

// Stops the scene's activity and discards the match rules. A set skip or restart flag means
// another tutorial is taking over: the flags are used up and the rest is left undone, so a flag
// that stays set protects exactly one call.
void TutorialScene::cleanUP() {
    TutorialSingleton& settings = TutorialSingleton::Instance();
    if (settings.getIsSkipClicked() || settings.getIsRestartClicked()) {
        settings.setIsSkipClicked(false);
        settings.setIsRestartClicked(false);
        return;
    }
    if (m_hand) {
        m_hand->stopAllActions();
    }
    if (m_ball) {
        m_ball->stopAllActions();
    }
    if (m_shadow) {
        m_shadow->stopAllActions();
    }
    // The parts are checked one by one because a scene may be cleaned up without all of them.
    // Everything that still needs the rules engine comes before the purge.
    hideTute();
    GameEngine::Instance().setPlayProfile(PlayProfile::None);
    stopEveryTimer();
    m_bowlingControls.blinkServe(false);
    // From here on the rules objects built in init() are gone. What follows touches only the
    // field's own children.
    GameEngine::purgeGameEngine();
    BoardManager::purgeBoardManager();
    if (m_field) {
        for (int tag : kGroundArmatures) {
            m_field->removeChildByTag(tag);
        }
    }
}
