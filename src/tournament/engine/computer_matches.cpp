// The computer entrants' identities, and their matches against each other, which every device plays out
// ball by ball for itself.
#include "core/menu/menu_data_manager.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "tournament/tournament.h"

namespace {

constexpr float kFeedDelay = 10;
constexpr int kLongestBallSeconds = 12;

} // namespace

void Tournament::nameComputerEntrants() {
    const auto& personas = DataManager::sharedDataManager().getAIDataMgrVector();
    const int count = static_cast<int>(personas.size());
    IntList& used = m_progress.usedPersonas;
    for (TGAMEPLAYER& entrant : bracket.seats) {
        // A photo marks an entrant that already has its persona, so a repeated call leaves it
        // alone. An empty table is skipped, as the remainder by zero below would be undefined.
        if (!entrant.computer || !entrant.photo.empty() || count == 0) {
            continue;
        }
        // No random draw is used, so devices with the same names, table and used rows reach the
        // same persona. With 10 personas and a checksum of 47 the search starts at row 7; if 7, 8
        // and 9 are used, it wraps round to 0. Once every row is used, the loop ends after 10
        // tries and a persona repeats.
        int row = nameChecksum(entrant.name) % count;
        for (int tries = 0; tries < count && contains(used, row); ++tries) {
            row = (row + 1) % count;
        }
        used.push_back(row);
        const AIStruct& persona = personas[row];
        entrant.name = persona.name;
        entrant.photo = MenuDataManager::getAIImagePath(std::to_string(persona.imageId));
        entrant.flag = persona.country;
        entrant.shirtId = persona.shirtId;
    }
}

void Tournament::aiai_MatchStart() {
    nameComputerEntrants();
    // These delays are actions of the tournament, so the stopAllActions() in finalExit() ends
    // every chain of balls.
    runAction(engine::sequence({engine::delay(kFeedDelay), engine::call([this] {
                                    for (int room = 0; room < bracket.roomCount(); ++room) {
                                        scheduleComputerBall(room);
                                    }
                                })}));
    if (m_screen) {
        m_screen->updateOverPanel();
    }
}

void Tournament::scheduleComputerBall(int room) {
    // A draw of 0 to 3 gives 9 to 12 seconds a ball. After an absence the wait is taken from the
    // fast-forward budget instead: with 20 left, an 11-second ball runs at once and leaves 9, a
    // 12-second one leaves -3, and the next waits normally.
    int seconds = kLongestBallSeconds - rng::below(4);
    if (m_progress.fastForwardSeconds > 0 && bracket.isComputerMatch(room)) {
        m_progress.fastForwardSeconds -= std::exchange(seconds, 0);
    }
    runAction(engine::sequence({engine::delay(static_cast<float>(seconds)),
                                engine::call([this, room] { aiai_LiveFeedFunc(room); })}));
}

// Every open room is looked at, since a later one is between two computers only once both have won their way
// there.
void Tournament::aiai_LiveFeedFunc(int room) {
    if (bracket.isComputerMatch(room) && !bracket.rooms[room].isDecided()) {
        recordWin(playComputerBall(bracket, room, m_runsTable), bracket.roundOfRoom(room));
    }
    // Tested again because the ball just played may have decided the room, which ends its chain.
    if (!bracket.rooms[room].isDecided()) {
        scheduleComputerBall(room);
    }
}
