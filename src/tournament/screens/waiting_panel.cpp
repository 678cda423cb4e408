/*
 * Drives one layout through two stages: the entry card, then the row of seats that fills as
 * entrants arrive. The constructor picks the seats in use and keeps them in order, and the later
 * methods take the tournament's size from that list.
 */
#include "tournament/screens/waiting_panel.h"

#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "engine/armature.h"

using namespace engine;

namespace {

constexpr int kSeatPlaces = 8;
constexpr int kPulseAction = 452;

} // namespace

WaitingPanel::WaitingPanel(WidgetPtr layout, int players)
    : m_layout(std::move(layout)), m_panel(m_layout->child("root_panel")) {
    // Centres the seats among the eight places: 4 players give first = 2 and use places 2 to 5,
    // while 8 players give 0 and use them all.
    const int first = (kSeatPlaces - players) / 2;
    for (int place = 0; place < kSeatPlaces; ++place) {
        const bool used = place >= first && place < first + players;
        setChildVisible(*m_panel, fmt::format("add_player/{}", place), used);
        const auto fill = m_panel->child(fmt::format("add_player/{}_add", place));
        // The first seat is filled from the start, in step with the 1 in the label below.
        fill->setVisible(place == first);
        if (used) {
            m_seatFills.push_back(fill);
            m_seatWaits.push_back(m_panel->child(fmt::format("add_player/{}_wait", place)));
        }
    }
    setLabelText(*m_panel, "joint_player_no_1", fmt::format("1/{}", players));
    setChildVisible(*m_panel, players == kSeatPlaces ? "trophy_8" : "trophy_4", true);
}

void WaitingPanel::showEntryCard(bool unlocked, std::function<void()> enter) {
    TournamentData& stage = GameSession::sharedInstance().tournamentData;
    const auto card = m_panel->child<Widget>("lock_btn");
    card->setVisible(true);
    // The card's disabled look is its open one.
    card->setBright(!unlocked);
    setChildVisible(*card, "lock_img", !unlocked);
    setLabelText(*card, "BitmapLabel_125_0", unlocked ? "Entry Fees" : "Unlock Tournament");
    setLabelText(*card, "Button_10/amount",
                 fmt::format("^{}", unlocked ? stage.getFees() : stage.getUnlockCurrency()));
    // The doubled brace is how fmt prints a single one: 500 coins and 20 points read "^500  }20".
    setLabelText(*card, "unlock_prize", fmt::format("^{}  }}{}", stage.getWinReward(), stage.getWinTP()));
    setLabelText(*card, "BitmapLabel_71_0_0",
                 unlocked ? fmt::format("Total Players {}", m_seatFills.size())
                          : fmt::format("Required {} runs to unlock", stage.getUnLockRunsN()));
    bindButton(*card, "Button_10", std::move(enter));
}

void WaitingPanel::showJoining() {
    setChildVisible(*m_panel, "lock_btn", false);
    for (const char* name : {"add_player", "joint_player_no_1", "BitmapLabel_3"}) {
        setChildVisible(*m_panel, name, true);
    }
    const auto place = m_panel->child("add_player/filler_bar");
    const auto bar = make<Armature>(armature_name::kJoinLoading.file);
    bar->setPosition(place->position());
    // Added beside its placeholder and one step above it, so the placeholder's position holds for
    // the bar as well.
    place->parent()->addChild(bar, place->zOrder() + 1);
    bar->play(fmt::format("{}_player_joint_anim", m_seatFills.size()));
}

// With 4 seats and a count of 2, seats 0 and 1 are solid, seat 2 blinks and seat 3 is hidden. At a
// count of 4 no seat blinks.
void WaitingPanel::showEntrants(int count) {
    setLabelText(*m_panel, "joint_player_no_1", fmt::format("{}/{}", count, m_seatFills.size()));
    for (int place = 0; place < std::ssize(m_seatFills); ++place) {
        Node& fill = *m_seatFills[place];
        fill.setVisible(place <= count);
        // The blinking seat is the one still to be taken: it is ringed, so that the seats read as the count.
        m_seatWaits[place]->setVisible(place == count);
        // A seat just taken may be caught halfway through its fade, so the pulse is stopped and
        // full opacity restored.
        if (place != count) {
            fill.stopAllActions();
            fill.setOpacity(255);
        } else if (!fill.hasAction(kPulseAction)) {
            fill.runAction(repeatForever(sequence({fadeOut(1), fadeTo(1, 200)})), kPulseAction);
        }
    }
}

void WaitingPanel::stepWaitingText() {
    // The text has one dot of its own, so successive calls show two, three, four and then one dot.
    m_dots = (m_dots + 1) % 4;
    setLabelText(*m_panel, "BitmapLabel_3", "Waiting For Players." + std::string(m_dots, '.'));
}
