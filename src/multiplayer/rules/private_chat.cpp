/*
 * Splits a private chat into fields led by the number of its kind, and writes the online notice in
 * that same layout.
 */
#include "multiplayer/rules/private_chat.h"

#include <cstdio>

#include "core/util/text.h"
#include "multiplayer/rules/peer_text.h"

namespace private_chat {

std::string Received::field(std::size_t number) const {
    return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string();
}

Received read(std::string_view text) {
    Received received;
    received.fields = peer_text::fields(text);
    if (!received.fields.empty()) {
        // A number that Kind does not list is kept as it is, so callers must expect values without
        // a name. An empty text stays None.
        received.kind = static_cast<Kind>(UtilHelper::toInt(received.fields.front()));
    }
    return received;
}

std::string asField(std::string_view text) {
    return UtilHelper::blankSeparators(text, ";,:");
}

std::string onlineNotice(std::string_view userId, std::string_view name, float ability) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(ability));
    return std::to_string(static_cast<int>(Kind::Online)) + ";" + asField(userId) + ";" + asField(name) +
           ";" + number;
}

} // namespace private_chat
