// What tournament entrants tell each other: an envelope, a record, and what a parsed record does to the
// bracket.
#include <variant>

#include "fuzz_input.h"
#include "tournament/rules/chat_records.h"

// Parses the text as a record against a new bracket, changes the bracket with it and formats it
// again. The selector's lowest bit picks eight or four players, and the next one whether an
// envelope must be opened first. Text refused at either step ends the run normally.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::split(data, size);
    Bracket bracket(input.selector & 1 ? TournamentType::EightPlayer : TournamentType::FourPlayer);
    std::string_view record = input.text;
    if (input.selector & 2) {
        const auto opened = chat_record::unwrap("lobby-7", input.text);
        if (!opened) {
            return 0;
        }
        record = *opened;
    }
    const auto parsed = chat_record::parse(record, bracket);
    if (!parsed) {
        return 0;
    }
    std::visit(
        [&bracket](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Kinds of record not named here leave the bracket alone, yet are still formatted
            // below.
            if constexpr (std::is_same_v<T, chat_record::LiveFeed>) {
                chat_record::apply(value, bracket);
            } else if constexpr (std::is_same_v<T, chat_record::PlayerData> ||
                                 std::is_same_v<T, chat_record::RoomData>) {
                chat_record::merge(value, bracket);
            }
        },
        *parsed);
    chat_record::format(*parsed);
    return 0;
}
