// The panel routines that several screens share: the profile card, rating stars, flags, the timer ring and
// the list of tired players.
#include <string>

#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"
#include "core/util/text.h"
#include "engine/ui.h"

namespace {

constexpr float kPanelSeconds = 0.2f;
constexpr float kSpinDegreesPerSecond = 360;
constexpr int kSpinAction = 41;
constexpr int kStarCount = 5;
// The tags let a repeated call find and remove the child that an earlier call added, so bars,
// flags and rings do not pile up.
constexpr int kStarBarTag = 12;
constexpr int kFlagTag = 13;
constexpr int kTimerRingTag = 14;
constexpr int kTimerRingDepth = 100;
constexpr std::size_t kOpponentProfileValues = 8;
// Position of the last of the eight values, so it may be read only after opponentProfileArrived
// has confirmed the count.
constexpr std::size_t kOpponentAbility = 7;

template <class T = engine::Widget>
std::shared_ptr<T> widget(const engine::Node& parent, std::string_view name) {
    // Null both when the name is missing and when the node is of another type, so callers test one
    // pointer for either case.
    return std::dynamic_pointer_cast<T>(parent.findOrNull(name));
}

void setLabel(const engine::Node& parent, std::string_view name, const std::string& text) {
    if (auto label = widget<engine::Label>(parent, name)) {
        label->setText(text);
        label->setVisible(true);
    }
}

void hide(const engine::Node& parent, std::string_view name) {
    if (auto node = parent.findOrNull(name)) {
        node->setVisible(false);
    }
}

void spin(const std::shared_ptr<engine::Widget>& spinner, bool on) {
    if (!spinner) {
        return;
    }
    // Stopping the old action first keeps a second call from running two rotations at once. It
    // also ends the turning when the spinner is being hidden.
    spinner->stopAction(kSpinAction);
    spinner->setVisible(on);
    if (on) {
        spinner->runAction(engine::repeatForever(engine::rotateBy(1, kSpinDegreesPerSecond)), kSpinAction);
    }
}

bool opponentProfileArrived() {
    // The count must match exactly: an empty or partly filled list is treated as still on its way.
    return GameSession::sharedInstance().opponentProfile.size() == kOpponentProfileValues;
}

} // namespace

// Opens or closes the card that addProfile has filled. The movement is a change of scale along one
// axis, across when horizontal is set and upwards otherwise. Closing leaves the profile panel
// itself visible, with the card shrunk to nothing and the picture hidden at once.
void MenuDataManager::enableProfilePanel(const engine::Node& layout, bool open, bool horizontal,
                                         bool spinner) {
    auto profile = layout.findOrNull("profilepanel");
    if (!profile) {
        return;
    }
    auto card = widget(*profile, "Panel_15");
    auto picture = widget(*profile, "player_img");
    auto loading = widget(*profile, "lodingimg");
    if (open) {
        if (card) {
            // The card has to start flat, or the growth to full scale would have nothing to show
            // after an earlier opening.
            horizontal ? card->setScale(0, 1) : card->setScale(1, 0);
            card->runAction(engine::backOut(engine::scaleTo(kPanelSeconds, 1, 1)));
        }
        if (picture) {
            picture->setVisible(true);
            picture->runAction(engine::fadeIn(kPanelSeconds));
        }
        profile->setVisible(true);
        // The caller's wish for a spinner gives way once the opponent's values are there.
        spin(loading, spinner && !opponentProfileArrived());
        return;
    }
    if (card) {
        card->runAction(engine::scaleTo(kPanelSeconds, horizontal ? 0.0f : 1.0f, horizontal ? 1.0f : 0.0f));
    }
    if (picture) {
        picture->setVisible(false);
    }
    spin(loading, false);
}

// Fills the card and leaves the panel hidden and untouchable until enableProfilePanel opens it.
// For the opponent it may be called twice: before the values arrive it hides the labels and stars
// and spins, and a later call writes the values and stops the spinner.
void MenuDataManager::addProfile(const engine::Node& layout, Side who) {
    auto profile = widget(layout, "profilepanel");
    if (!profile) {
        return;
    }
    profile->setVisible(false);
    profile->setTouchable(false);
    auto card = profile->findOrNull("Panel_15");
    if (!card) {
        return;
    }
    auto stars = card->findOrNull("starpanel");
    if (who == Side::User) {
        const UserProfile& player = UserProfile::sharedInstance();
        setLabel(*card, "no_of_matches", std::to_string(player.matchesPlayed));
        setLabel(*card, "Totol_runs_0", std::to_string(player.totalRuns));
        setLabel(*card, "succsessPlayer_0", std::to_string(player.successPercent));
        setLabel(*card, "no_of_trophy", std::to_string(player.getNumberOFTournamentsWon()));
        if (stars) {
            // The product is cut to a whole number of points only after the multiplication, so the
            // fraction of a star survives.
            progressRatingStars(*stars, static_cast<int>(player.getAvgTeamAbility() * kPointsPerStar));
        }
        return;
    }
    auto loading = widget(*profile, "lodingimg");
    const GameSession& session = GameSession::sharedInstance();
    if (opponentProfileArrived()) {
        const TextList& values = session.opponentProfile;
        setLabel(*card, "no_of_matches", values[0]);
        setLabel(*card, "Totol_runs_0", values[1]);
        setLabel(*card, "succsessPlayer_0", values[2]);
        // The trophy figure comes from the session and not from the eight values.
        setLabel(*card, "no_of_trophy", std::to_string(session.getOppTrophyPoints()));
        if (stars) {
            // An earlier call made while waiting may have hidden the stars. The labels need no
            // such line because setLabel shows them.
            stars->setVisible(true);
            progressRatingStars(*stars, UtilHelper::toInt(values[kOpponentAbility]) * kPointsPerStar);
        }
        spin(loading, false);
        return;
    }
    spin(loading, true);
    for (const char* name : {"no_of_matches", "Totol_runs_0", "succsessPlayer_0", "no_of_trophy", "trophy"}) {
        hide(*card, name);
    }
    if (stars) {
        stars->setVisible(false);
    }
}

// Splits the value over five stars, each filled from 0 to 100 percent. If a star were worth 20
// points, a value of 50 would fill stars 1 and 2, give star 3 (50 - 40) * 100 / 20 = 50 percent
// and leave the last two empty. Values above five stars' worth fill all five, and negative ones
// fill none.
void MenuDataManager::progressRatingStars(const engine::Node& starPanel, int value) {
    for (int i = 1; i <= kStarCount; ++i) {
        auto star = starPanel.findOrNull("star_" + std::to_string(i));
        if (!star) {
            continue;
        }
        int below = (i - 1) * kPointsPerStar;
        int percent = 0;
        if (value >= i * kPointsPerStar) {
            percent = 100;
        } else if (value > below) {
            percent = (value - below) * 100 / kPointsPerStar;
        }
        star->removeChildByTag(kStarBarTag);
        auto bar = engine::make<engine::LoadingBar>();
        if (!bar) {
            continue;
        }
        bar->setImage("star.png");
        bar->setDirection(engine::LoadingBar::Direction::Right);
        bar->setSize(star->size());
        bar->setAnchor({0.5f, 0.5f});
        bar->setPosition({star->size().width / 2, star->size().height / 2});
        bar->setPercent(0);
        star->addChild(bar, 1, kStarBarTag);
        // The action runs on the bar itself, so a strong pointer inside it would make the bar hold
        // itself alive while the action lasts.
        std::weak_ptr<engine::LoadingBar> weakBar = bar;
        // The delay grows with the star's number, so the stars fill in turn: the first starts
        // after 0.2 seconds and the fifth after 1 second, as each fill takes 0.2.
        bar->runAction(engine::sequence(
            {engine::delay(kPanelSeconds * static_cast<float>(i)),
             engine::tween(kPanelSeconds, 0, static_cast<float>(percent), [weakBar](float shown) {
                 if (auto live = weakBar.lock()) {
                     live->setPercent(static_cast<int>(shown));
                 }
             })}));
    }
}

// Puts one flag in the holder, replacing the one from an earlier call. A code missing from the
// flag table gets the world flag, so no file name is built from an unknown code.
void MenuDataManager::initFlag(engine::Node& holder, std::string_view code) {
    std::string file =
        "flags/" + std::string(isFagPathExist(code) ? code : std::string_view(kWorldFlag)) + ".png";
    holder.removeChildByTag(kFlagTag);
    auto flag = engine::make<engine::Sprite>();
    if (!flag) {
        return;
    }
    flag->setImage(file);
    engine::Size box = holder.size();
    engine::Size own = flag->size();
    // The sizes are checked before dividing by them. The smaller ratio keeps the whole flag inside
    // without distorting it: a 200 by 100 flag in a 100 by 60 holder gets min(0.5, 0.6) and
    // becomes 100 by 50.
    if (box.width > 0 && box.height > 0 && own.width > 0 && own.height > 0) {
        flag->setScale(std::min(box.width / own.width, box.height / own.height));
    }
    flag->setAnchor({0.5f, 0.5f});
    flag->setPosition({box.width / 2, box.height / 2});
    holder.addChild(flag, 1, kFlagTag);
}

// Swaps the laid-out image for a ring that can show progress. The image stays in the layout,
// hidden, because its parent, anchor and position place the ring on each call. The ring starts at
// 0 and the caller moves it on; null means that the layout has no place for it. A further call
// removes the previous ring from the holder, so a pointer kept from before no longer leads to the
// one on screen.
std::shared_ptr<engine::RadialProgress> MenuDataManager::addcircularProgressBar(const engine::Node& layout) {
    auto timePanel = layout.findOrNull("timepanel");
    auto filler = timePanel ? timePanel->findOrNull("time_filer") : nullptr;
    if (!filler || !filler->parent()) {
        return nullptr;
    }
    filler->setVisible(false);
    engine::Node& holder = *filler->parent();
    holder.removeChildByTag(kTimerRingTag);
    auto ring = engine::make<engine::RadialProgress>();
    if (!ring) {
        return nullptr;
    }
    ring->setImage("time_filer.png");
    ring->setAnchor(filler->anchor());
    ring->setPosition(filler->position());
    ring->setPercent(0);
    holder.addChild(ring, kTimerRingDepth, kTimerRingTag);
    return ring;
}

// Adds a row for each squad member who is among the tired, in squad order, after whatever the list
// already holds.
void MenuDataManager::addInsufficientEnergyElements(engine::ListView& list) {
    const GameSession& session = GameSession::sharedInstance();
    const TeamList tired = session.getTeamWithInsufficientEnergy();
    for (std::size_t position = 0; position < session.squad.size(); ++position) {
        const TeamStruct& member = session.squad[position];
        // Identity rests on three fields together; a match in name alone does not count.
        bool isTired = std::any_of(tired.begin(), tired.end(), [&](const TeamStruct& other) {
            return other.playerNameId == member.playerNameId && other.role == member.role &&
                   other.name == member.name;
        });
        if (!isTired) {
            continue;
        }
        engine::WidgetPtr row = engine::loadLayout("player_energy.ExportJson");
        // The tag is the place in the squad, not in the list: if members 2 and 5 are tired, the
        // two rows carry tags 2 and 5. Whoever handles a row can thus find its member directly.
        row->setTag(static_cast<int>(position));
        if (auto picture = widget<engine::Sprite>(*row, "img")) {
            picture->setImage(member.isBowler() ? image_file::bowlerPortrait(member.image)
                                                : image_file::batsmanPortrait(member.image));
        }
        if (auto bar = widget<engine::LoadingBar>(*row, "team_energy")) {
            bar->setPercent(static_cast<int>(member.energyPercent()));
        }
        list.pushItem(row);
    }
}

// Shows whichever of the two panels bears the given name and hides the other; any other name hides
// both. The background is only ever hidden here, never shown again.
void MenuDataManager::manangeJsonPanels(const engine::Node& layout, std::string_view name,
                                        bool keepBackground) {
    if (!keepBackground) {
        hide(layout, "bg");
    }
    for (const char* panel : {"login screen", "game room"}) {
        if (auto node = layout.findOrNull(panel)) {
            node->setVisible(name == panel);
        }
    }
}
