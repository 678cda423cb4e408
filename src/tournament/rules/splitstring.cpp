/*
 * Cuts text with the shared tokenizer and by default drops empty pieces: "a::b" gives two.
 */
#include "tournament/rules/splitstring.h"

#include "core/util/text.h"

std::vector<std::string> splitstring::split(char delimiter, bool keepEmpty) const {
    auto pieces = UtilHelper::tokenizeStr(m_text, {&delimiter, 1});
    if (!keepEmpty) {
        std::erase(pieces, "");
    }
    return pieces;
}
