/*
 * Presents the two players and leads from the found opponent to the toss. loadOppInfo fills the
 * opponent's card and starts a timer; each of its ticks runs scheduleFonttest, which moves the
 * stakes into the pot, and the last one pays the bet and, after a short animation, calls
 * tempDelayEnded to open the toss. m_countUp holds the progress between ticks, and the session's
 * ready flag keeps the sequence from starting twice.
 */
#include <algorithm>

#include "core/bridges/helper_and.h"
#include "core/constants/asset_names.h"
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/effects.h"
#include "match/lobby/loading_layer.h"
#include "match/toss/toss_layer.h"
#include "tournament/tournament.h"

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr float kPopSeconds = 0.5f;
constexpr float kTossDelay = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr int kPhotoTag = 31; // the picture placed in a photo holder
// The frame's ring is drawn over the photo, whose circle reaches just under the ring's inner edge.
constexpr int kPhotoZOrder = -1;

// Without the fallback an unreadable picture leaves the holder as it was; with it the default
// picture is shown. The former photo is removed only once a new image is loaded, and the shared
// tag makes the new one replace it instead of lying on top.
void placePhoto(engine::Node& holder, const std::string& path, bool fallBack) {
    auto sprite = std::make_shared<engine::Sprite>();
    if (!sprite->trySetImage(path)) {
        if (!fallBack) {
            return;
        }
        sprite->setImage(image_file::kDefaultPictureBig);
    }
    holder.removeChildByTag(kPhotoTag);
    const engine::Size size = holder.size();
    const engine::Vec2 middle{size.width / 2, size.height / 2};
    sprite->setPosition(middle);
    // A picture comes in any size and shape; it fills the round frame and is cut to it, beneath the ring.
    const float radius = std::min(size.width, size.height) * LoadingLayer::kPhotoRadiusShare;
    const engine::Size picture = sprite->size();
    if (picture.width > 0 && picture.height > 0 && radius > 0) {
        // The shorter side is fitted to the circle so that no gap remains: a holder of 200 by 200
        // gives a radius of 94, and a picture of 400 by 300 is scaled by 188/300 to about 251 by
        // 188, its sides cut off. The check above avoids dividing by zero for an empty picture.
        sprite->setScale(2 * radius / std::min(picture.width, picture.height));
    }
    auto frame = std::make_shared<engine::Stencil>();
    frame->setCircle(middle, radius);
    frame->addChild(sprite);
    holder.addChild(frame, kPhotoZOrder, kPhotoTag);
}
} // namespace

// The entry fee, or in a tournament the name of the round. An empty text means that the round has
// no name, and the callers then leave the label as it is.
std::string LoadingLayer::amountText() const {
    const GameSession& session = GameSession::sharedInstance();
    if (!inTournament()) {
        return lobby_rules::coinText(session.room.entryFees);
    }
    const Tournament& tournament = Tournament::sharedInstance();
    return lobby_rules::roundName(static_cast<int>(tournament.type), tournament.opponentRecord.round)
        .value_or("");
}

void LoadingLayer::initPlayerUI() {
    const User& user = UserProfile::sharedInstance().user;
    setLabelText(*m_playerPanel, "name", user.name);
    m_myPhoto = m_playerPanel->child<engine::Widget>("img");
    if (!user.getPhotoPath().empty()) {
        placePhoto(*m_myPhoto, user.getPhotoPath(), false);
    }
    const std::string amount = amountText();
    if (!amount.empty()) {
        setLabelText(*m_playerPanel, "amount", amount);
    }
    MenuDataManager::initFlag(*m_playerPanel->child("flag_img"), user.getflagPath());
}

void LoadingLayer::initOpponentUI() {
    const User& opponent = GameSession::sharedInstance().opponent;
    setLabelText(*m_opponentPanel, "name", opponent.name);
    m_opponentPhoto = m_opponentPanel->child<engine::Widget>("img");
    const auto flag = m_opponentPanel->child("flag_img");
    if (!opponent.getPhotoPath().empty()) {
        placePhoto(*m_opponentPhoto, opponent.getPhotoPath(), true);
        flag->setVisible(true);
        MenuDataManager::initFlag(*flag, opponent.getflagPath());
    } else {
        // The flag depends on the photo path: an opponent without a photo shows no flag either.
        flag->setVisible(false);
    }
    const std::string amount = amountText();
    if (!amount.empty()) {
        setLabelText(*m_opponentPanel, "amount", amount);
    }
    if (const auto buddy =
            std::dynamic_pointer_cast<engine::Widget>(m_opponentPanel->findOrNull("buddyBtn"))) {
        bindButton(buddy, [this] { buddyBtnCallBack(); });
        buddy->setTouchable(false);
    }
}

void LoadingLayer::loadOppInfo() {
    GameSession& session = GameSession::sharedInstance();
    // Without a network the ready flag stays set, so a later call can still start the
    // presentation.
    if (!session.ready || !HelperAnd::IsNetworkAvailable()) {
        return;
    }
    session.opponentShown = true;
    initOpponentUI();
    // Must be built before the timer, which takes its number of repeats from it. A bet of 100
    // gives 9 repeats after the first call, ten ticks in about a second.
    m_countUp = lobby_rules::StakeCountUp(session.bet, session.getsessionCoins());
    schedule(
        "count up", kTickSeconds, [this] { scheduleFonttest(); }, m_countUp.repeats(), kTickSeconds);
    if (session.startKind != StartKind::Rematch) {
        stopSearchAnimation();
    }
    session.ready = false;
}

void LoadingLayer::scheduleFonttest() {
    setChildVisible(*m_rematchButton, "rematch_coins", true);
    // True on a single tick only, so the bet below is spent once and one toss is scheduled.
    const bool reached = m_countUp.tick();
    setLabelText(*m_opponentPanel, "amount", lobby_rules::coinText(m_countUp.opponentAmount()));
    setLabelText(*m_playerPanel, "amount", lobby_rules::coinText(m_countUp.myAmount()));
    setRematchBtnText(std::to_string(m_countUp.potShown()));
    if (reached) {
        unschedule("count up");
        // Growing, shrinking and waiting take half a second each, so the toss opens 1.5 s after
        // the pot is full.
        m_statusLine->runAction(
            engine::sequence({engine::scaleTo(kPopSeconds, kPopScale), engine::scaleTo(kPopSeconds, 1),
                              engine::delay(kTossDelay), engine::call([this] { tempDelayEnded(); })}));
        if (!inTournament()) {
            // The moment at which the entry fee, or a rematch's raised stake, is paid.
            GameEconomyInfo::sharedEconomyinfo().coins().SpendCurrency(GameSession::sharedInstance().bet);
        }
    }
    // A tournament has no stake to show, so the texts just written are blanked again on every
    // tick; the count-up then serves only as the delay before the toss. This has to stay after the
    // labels are set.
    if (inTournament()) {
        setRematchBtnText("");
        setChildVisible(*m_playerPanel, "amount", false);
        setChildVisible(*m_opponentPanel, "amount", false);
    }
}

void LoadingLayer::tempDelayEnded() {
    // The toss is reached both from the end of the count-up and directly from matchmaking for a
    // computer seat; a toss already open is kept and no second one is added.
    if (childByTag<engine::Node>(TossLayer::kTag)) {
        return;
    }
    if (auto toss = TossLayer::create()) {
        addChild(toss, 0, TossLayer::kTag);
    }
    // The bet is paid and the match is on its way: the lobby's buttons and back key would only strand it.
    m_touchGroup->disableTouch();
    setBackKeyEnabled(false);
    // The toss carries a tag of its own, so that hiding what this screen keeps under the covered-screen tag
    // never hides the toss.
    if (const auto covered = childByTag<engine::Node>(node_tag::kCoveredScreen)) {
        covered->setVisible(false);
    }
}
