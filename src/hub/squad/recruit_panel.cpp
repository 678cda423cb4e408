// The recruit panel of the squad screen: the member to replace, three candidates, the two paid searches and
// the hire.
#include <fmt/format.h>

#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/analytics_events.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/random.h"
#include "core/util/visible_rect.h"
#include "hub/room/room_rules.h"
#include "hub/squad/squad_texts.h"
#include "hub/squad/team_layer.h"

namespace {

// The keys of its timers.
constexpr char kRecruitsInTimer[] = "recruits_in";
constexpr char kPanelLayout[] = "remove_players_panel.ExportJson";

constexpr std::array<const char*, 3> kCards = {"opponent0", "opponent0_1", "opponent2"};
// Must equal the size of kCards: the purchase buttons are bound by this count, while the cards and
// their buttons are filled by the size of the array.
constexpr int kCandidates = 3;
constexpr float kCardRestX = 212;
constexpr float kCardSeconds = 0.2f;
// Card k waits k times this long: the three start at 0, 0.2 and 0.4 seconds, and the last arrives
// at 0.6.
constexpr float kCardStagger = 0.2f;
constexpr float kBarSeconds = 0.5f;
constexpr float kRefillDelay = 0.4f;
// The coin and trophy bars pinned to the top, kept clear at both edges.
constexpr float kBalanceBarsHeight = 2 * 80;
// A role with too few names can keep drawing the member's own name; after this many fresh draws the tier
// is left out.
constexpr int kRedraws = 25;

GameSession& session() {
    return GameSession::sharedInstance();
}

// The cost depends on the team's average ability, so it can change after a hire. The labels and
// the charge both come from here, which keeps the price shown and the price taken in step.
int searchCost(bool star) {
    const CIAPDataManager& tables = CIAPDataManager::sharedDataManager();
    return costByAbility(star ? tables.getStarPLayerSearchCost() : tables.getNormalPLayerSearchCost(),
                         session().getAvgAbilityOFTeam());
}

// Returns a reference into the session, so clearing or filling the result changes the stored
// offers. There is one list for bowlers and one for batsmen; positions of the same role share
// theirs.
TeamList& storedList(int position) {
    return roleAtPosition(position) == PlayerRole::Bowler ? session().bowlerSearchList
                                                          : session().batsmanSearchList;
}

void showPortrait(engine::Node& holder, const TeamStruct& member) {
    // The sprite is looked up by tag and reused, so refilling a card does not pile up portraits.
    // Its size is set again after each image: a holder of 100 by 120 gives 90 by 108.
    auto picture = holder.childByTag<engine::Sprite>(TeamLayer::kPortraitTag);
    if (!picture) {
        picture = engine::make<engine::Sprite>();
        holder.addChild(picture, 1, TeamLayer::kPortraitTag);
    }
    picture->trySetImage(portraitFile(member));
    picture->setPosition({holder.size().width / 2, holder.size().height / 2});
    picture->setSize({holder.size().width * 0.9f, holder.size().height * 0.9f});
}

void showShirt(engine::Node& holder, int costume) {
    // Clears whatever the holder contains, so nothing but the shirt may be kept in it.
    holder.removeAllChildren();
    auto sprite = engine::make<engine::Sprite>();
    sprite->trySetImage(fmt::format("t_shirt_{}.png", costume));
    sprite->setSize(holder.size());
    sprite->setPosition({holder.size().width / 2, holder.size().height / 2});
    holder.addChild(sprite);
}
} // namespace

// Opens the panel for one squad position. Offers already stored for that role are shown again; an
// empty list triggers a search that costs nothing, because the charge is made in search and not in
// searchPlayerFun. A position outside the squad is ignored.
void TeamLayer::removePlayerBtnCallback(int position) {
    if (position < 0 || position >= std::ssize(session().squad)) {
        return;
    }
    m_starSearch = false;
    moveButtonOutSide();
    m_rootPanel->setVisible(false);
    m_chosenPosition = position;
    // The panel must exist before the fill: fillCurrentMember uses m_recruit without testing it.
    new_enableRemovePlayerPanel(true);
    fillCurrentMember();
    m_shown = storedList(position);
    if (m_shown.empty()) {
        searchPlayerFun();
    }
    fillCandidates();
}

void TeamLayer::new_enableRemovePlayerPanel(bool open) {
    if (!open) {
        removeChildByTag(kRecruitPanelTag);
        // The other methods take a null m_recruit or m_recruitRoot as "panel closed", so both must
        // be cleared together with the removal.
        m_recruit = nullptr;
        m_recruitRoot = nullptr;
        setCovered(false);
        return;
    }
    // Removes a panel that may still be open, so two never stand under the same tag.
    removeChildByTag(kRecruitPanelTag);
    setCovered(true);
    auto ui = engine::make<engine::WidgetLayer>();
    ui->scheduleUpdate();
    addChild(ui, 3, kRecruitPanelTag);
    m_recruitRoot = ui->addLayout(kPanelLayout);
    const float offset = MenuDataManager::sharedInstance().panelOffset;
    auto topRight = m_recruitRoot->child<engine::Widget>("top_right");
    auto trophies = m_recruitRoot->child<engine::Widget>("trophy_panel");
    // Both bars start panelOffset away from the top edge and are then moved to it in half a
    // second; x is read back from the bar, so only the height changes.
    topRight->setPosition({VisibleRect::right().x, VisibleRect::top().y + offset});
    trophies->setPosition({VisibleRect::left().x, VisibleRect::top().y + offset});
    showBalances();
    for (const auto& bar : {topRight, trophies}) {
        bar->setScale(screenWidthFitScale());
        keepTextReadable(*bar);
        bar->runAction(
            engine::backOut(engine::moveTo(kBarSeconds, {bar->position().x, VisibleRect::top().y})));
    }

    m_recruit = m_recruitRoot->child<engine::Widget>("remove_player");
    fitToScreen(*m_recruit, kBalanceBarsHeight);
    setActive(*m_recruit, true);
    for (const char* name : {"back_btn", "next_playerbtn", "star_playerbtn", "player"}) {
        m_recruit->child<engine::Widget>(name)->setTouchable(true);
    }
    for (const char* name : kCards) {
        auto card = m_recruit->child<engine::Widget>(name);
        card->setTouchable(true);
        // Places the card past the left edge before slideCandidates brings it in: with the edge at
        // 0 and a width of 200, x becomes -100. Without this it would start from its place in the
        // layout.
        card->setX(VisibleRect::left().x - card->size().width / 2);
    }
    // The two moves cancel out, so the image returns to its start each second and does not drift.
    // The second image does the same in the opposite direction.
    m_recruit->child("Image_78")
        ->runAction(engine::repeatForever(
            engine::sequence({engine::moveBy(0.5f, {10, 0}), engine::moveBy(0.5f, {-10, 0})})));
    m_recruit->child("Image_78_0")
        ->runAction(engine::repeatForever(
            engine::sequence({engine::moveBy(0.5f, {-10, 0}), engine::moveBy(0.5f, {10, 0})})));
    for (const char* name : {"next_playerbtn", "star_playerbtn"}) {
        auto lens = m_recruit->child(name)->child("Image_74");
        lens->setFlipped(true);
        // The four steps trace a square of side 10 and add up to zero, so the lens can circle for
        // ever around the same spot.
        lens->runAction(engine::repeatForever(
            engine::sequence({engine::moveBy(0.25f, {-10, 0}), engine::moveBy(0.25f, {0, -10}),
                              engine::moveBy(0.25f, {10, 0}), engine::moveBy(0.25f, {0, 10})})));
    }
    slideCandidates(true);
    bindButton(*m_recruit, "back_btn", [this] { new_backBtnCallBack(); });
    bindButton(*m_recruit, "next_playerbtn", [this] { normal_searchBtnCallback(); });
    bindButton(*m_recruit, "star_playerbtn", [this] { star_searchBtnCallback(); });
    setLabelText(*m_recruit->child("next_playerbtn"), "amount", fmt::format("^{}", searchCost(false)));
    setLabelText(*m_recruit->child("star_playerbtn"), "amount", fmt::format("^{}", searchCost(true)));
    for (int k = 0; k < kCandidates; ++k) {
        // The index k is captured by value and is later the index into m_shown, so button, card
        // and candidate must keep one order. The price stays blank until fillCandidates writes it.
        auto buy = bindButton(*m_recruit, fmt::format("purchase{}_btn", k), [this, k] { yesBtnCallBack(k); });
        buy->setTag(k);
        setLabelText(*buy, "amount", "");
    }
    // These come after the prices were written because a running countdown has to replace the
    // price and block the button.
    scheduleNormalPlayerSearch();
    scheduleStarPlayerSearch();
}

void TeamLayer::showBalances() {
    // Callable with the panel closed, when there are no bars to write to.
    if (!m_recruitRoot) {
        return;
    }
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    setLabelText(*m_recruitRoot->child("top_right")->child("coinBtn"), "totalcoinlabel",
                 std::to_string(economy.coins().getCurrencyValue()));
    setLabelText(*m_recruitRoot->child("trophy_panel"), "no_of_trophy",
                 std::to_string(economy.trophyPoints().getCurrencyValue()));
}

void TeamLayer::slideCandidates(bool in) {
    if (!m_recruit) {
        return;
    }
    for (std::size_t k = 0; k < kCards.size(); ++k) {
        auto card = m_recruit->child<engine::Widget>(kCards[k]);
        const float x = in ? kCardRestX : VisibleRect::left().x - card->size().width;
        // Stops a slide still under way, so that an old move and a new one do not pull the card in
        // two directions.
        card->stopAllActions();
        card->runAction(
            engine::sequence({engine::delay(static_cast<float>(k) * kCardStagger),
                              engine::backOut(engine::moveTo(kCardSeconds, {x, card->position().y}))}));
    }
}

void TeamLayer::fillCurrentMember() {
    const TeamStruct& member = session().squad[static_cast<std::size_t>(m_chosenPosition)];
    const auto card = m_recruit->child("player");
    // The cast drops the fraction, so a product of 7.9 counts as 7.
    MenuDataManager::progressRatingStars(*card->child("starpanel"),
                                         static_cast<int>(member.ability * MenuDataManager::kPointsPerStar));
    setChildVisible(*card, "star_player_img", member.star);
    showPortrait(*card->child("player_img"), member);
    setChildVisible(*card, "batsman", !member.isBowler());
    setChildVisible(*card, "bowler", member.isBowler());
    setLabelText(*card, "name", member.name);
    setLabelText(
        *card, "player_typ",
        member.isBowler() ? fmt::format("{} Bowler", member.hand) : fmt::format("{} BatsMan", member.hand));
    card->child<engine::LoadingBar>("health_bar_filer")->setPercent(cardEnergyPercent(member));
    showShirt(*card->child("tshirt_img"), member.costume);
}

// Puts m_shown on the cards, candidate k on card k. A search may give fewer than three; the spare
// cards and their buttons are then hidden and switched off.
void TeamLayer::fillCandidates() {
    if (!m_recruit) {
        return;
    }
    const TeamList& squad = session().squad;
    for (std::size_t k = 0; k < kCards.size(); ++k) {
        auto card = m_recruit->child<engine::Widget>(kCards[k]);
        auto buy = m_recruit->child<engine::Widget>(fmt::format("purchase{}_btn", k));
        const bool shown = k < m_shown.size();
        card->setVisible(shown);
        setActive(*buy, shown);
        if (!shown) {
            continue;
        }
        const TeamStruct& recruit = m_shown[k];
        // Marks a recruit who is already in the squad. yesBtnCallBack makes the same test and does
        // not hire such a one.
        setChildVisible(*card, "reaplce_anim", GameSession::isPresentInTeamVector(squad, recruit));
        setChildVisible(*card, "star_player_img", m_starSearch);
        setLabelText(*card, "name", recruit.name);
        MenuDataManager::progressRatingStars(
            *card->child("starpanel"), static_cast<int>(recruit.ability * MenuDataManager::kPointsPerStar));
        showPortrait(*card->child("player_img"), recruit);
        setLabelText(*card, "player_typ", recruitTypeText(recruit));
        showShirt(*card->child("tshirt_img"), recruit.costume);
        setLabelText(*buy, "amount", recruitPriceText(recruit));
        buy->setTag(static_cast<int>(k));
    }
    // Positions from kSquadBatsmen upwards belong to bowlers. The role depends on the position
    // being filled, so it is the same for the three cards.
    const bool bowlers = m_chosenPosition >= kSquadBatsmen;
    for (const char* name : kCards) {
        auto card = m_recruit->child(name);
        setChildVisible(*card, "bowler", bowlers);
        setChildVisible(*card, "batsman", !bowlers);
    }
}

// Draws one candidate per tier and writes it to m_shown, to the stored list of the role and to
// offeredStarIds, in the same order. The old offers are cleared first, so they are gone even if
// nothing new is found.
void TeamLayer::searchPlayerFun() {
    if (m_chosenPosition < 0) {
        return;
    }
    GameSession& game = session();
    TeamList& stored = storedList(m_chosenPosition);
    stored.clear();
    m_shown.clear();
    game.offeredStarIds.clear();
    rng::seedWithTime();
    const PlayerRole role = roleAtPosition(m_chosenPosition);
    // A reference into the squad, so the squad must not be resized while the loops run.
    const std::string& current = game.squad[static_cast<std::size_t>(m_chosenPosition)].name;
    // Not reset between tiers: if tier 0 needs attempts 0 and 1, tier 1 starts at 2, so no number
    // is passed twice in one search.
    int attempt = 0;
    for (int tier = 0; tier < kCandidates; ++tier) {
        for (int redraw = 0; redraw < kRedraws; ++redraw) {
            // Each redraw is a fresh draw: the generator is moved on, not seeded with the same second again.
            const auto candidate =
                game.generateRandomTeam(m_chosenPosition, role, tier, m_starSearch, attempt++);
            // No candidate ends the draws for this tier, but the next tier is still tried.
            if (!candidate) {
                break;
            }
            if (candidate->name == current) {
                continue;
            }
            m_shown.push_back(*candidate);
            stored.push_back(*candidate);
            game.offeredStarIds.push_back(candidate->tableId);
            break;
        }
    }
}

// The paid search. The cost is worked out once, so the sum tested is the sum spent. The event is
// logged before the funds are checked and so counts refused searches too.
void TeamLayer::search(bool star) {
    m_starSearch = star;
    rng::seedWithTimeSquared();
    const int cost = searchCost(star);
    AnalyticX::logEvent(star ? analytics::kStarPlayerSearch : analytics::kPlayerSearch);
    if (!GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, cost)) {
        HelperAnd::showMessage(kNotEnoughCurrency);
        return;
    }
    // Reached only with enough coins, so a refused search starts no countdown. The value must be
    // set before the two schedule calls at the end, which read it.
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    const CIAPDataManager& tables = CIAPDataManager::sharedDataManager();
    (star ? menu.starSearchCountdown : menu.normalSearchCountdown) =
        star ? tables.getStarPLayerSearchTime() : tables.getNormalPLayerSearchTime();
    // The timer may fire after the layer is gone; the weak pointer then fails to lock and nothing
    // happens.
    const std::weak_ptr<TeamLayer> self = weak(this);
    scheduleOnce(kRecruitsInTimer, kRefillDelay, [self] {
        if (auto layer = self.lock()) {
            layer->effectEnded();
        }
    });
    slideCandidates(false);
    GameEconomyInfo::sharedEconomyinfo().coins().SpendCurrency(cost);
    showBalances();
    // The new offers are drawn now, but the cards get them from effectEnded, 0.4 seconds later,
    // while they are sliding out.
    searchPlayerFun();
    scheduleNormalPlayerSearch();
    scheduleStarPlayerSearch();
}

// Brings the cards back with the new offers. If the panel was closed during the delay, both calls
// find m_recruit null and do nothing.
void TeamLayer::effectEnded() {
    slideCandidates(true);
    fillCandidates();
}

void TeamLayer::normal_searchBtnCallback() {
    search(false);
}

void TeamLayer::star_searchBtnCallback() {
    search(true);
}

// Reads the countdown but does not lower it, so it has to be called again for the button to
// follow. Above zero the button is blocked and shows the time left; at zero it shows the price and
// takes taps.
void TeamLayer::scheduleNormalPlayerSearch() {
    if (!m_recruit) {
        return;
    }
    const int s = MenuDataManager::sharedInstance().normalSearchCountdown;
    auto button = m_recruit->child<engine::Widget>("next_playerbtn");
    button->setTouchable(s <= 0);
    setLabelText(*button, "amount",
                 s > 0 ? normalSearchCountdownText(s) : fmt::format("^{}", searchCost(false)));
}

// Works as the normal one does, from a separate countdown, so one search can wait while the other
// is ready.
void TeamLayer::scheduleStarPlayerSearch() {
    if (!m_recruit) {
        return;
    }
    const int s = MenuDataManager::sharedInstance().starSearchCountdown;
    auto button = m_recruit->child<engine::Widget>("star_playerbtn");
    button->setTouchable(s <= 0);
    setLabelText(*button, "amount", s > 0 ? energyCountdownText(s) : fmt::format("^{}", searchCost(true)));
}

// Hires candidate k in place of the chosen member. Too little money gives a message, and a recruit
// already in the squad is passed over without a charge; the panel closes in these cases as well.
void TeamLayer::yesBtnCallBack(int candidate) {
    if (m_chosenPosition < 0) {
        return;
    }
    if (candidate >= 0 && candidate < std::ssize(m_shown)) {
        // A copy, so the recruit stays whole whatever the calls below do to the offers.
        const TeamStruct recruit = m_shown[static_cast<std::size_t>(candidate)];
        GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
        if (!economy.isAvailable(recruit.costCurrency, recruit.cost)) {
            HelperAnd::showMessage(kNotEnoughCurrency);
        } else if (!GameSession::isPresentInTeamVector(session().squad, recruit)) {
            session().upDateTeamData(m_chosenPosition, recruit);
            if (CGameEconomyManager* account = economy.getEconomyInstance(recruit.costCurrency)) {
                account->SpendCurrency(recruit.cost);
            }
            // Spending keeps only the balances; the new member must outlive a restart too.
            GameDataUtil::sharedInstance().saveData();
            // The balances are shown after the spending, and the team list is rebuilt once the new
            // member is in the squad.
            showBalances();
            initTeamList();
        }
    }
    AnalyticX::logEvent(m_starSearch ? analytics::kStarPlayerPurchase : analytics::kPlayerPurchase);
    moveButtonsInSide();
    m_rootPanel->setVisible(true);
    new_enableRemovePlayerPanel(false);
    refreshRating();
}

// Leaves without a hire. The stored offers are not touched, so opening the panel again for the
// same role brings them back.
void TeamLayer::new_backBtnCallBack() {
    moveButtonsInSide();
    m_rootPanel->setVisible(true);
    new_enableRemovePlayerPanel(false);
    KestroHelper::sharedInstance().showPopUpAd();
    refreshRating();
}

// Called as the panel closes, since a hire can change the team's average.
void TeamLayer::refreshRating() {
    MenuDataManager::progressRatingStars(*m_layout->child("center_top")->child("starpanel"),
                                         static_cast<int>(UserProfile::sharedInstance().getAvgTeamAbility() *
                                                          MenuDataManager::kPointsPerStar));
}
