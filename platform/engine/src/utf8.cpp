/*
 * Turns UTF-8 text into code points, and single code points back into bytes. Decoding takes a
 * character's length from the high bits of its lead byte, then gathers six bits from each further
 * byte; append makes the same split in reverse. Malformed input does not stop the decoding.
 */
#include "utf8.h"

namespace engine::utf8 {

std::vector<char32_t> characters(std::string_view text) {
    std::vector<char32_t> decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int bytes = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
        char32_t character = bytes == 1   ? lead
                             : bytes == 2 ? lead & 0x1F
                             : bytes == 3 ? lead & 0x0F
                                          : lead & 0x07;
        // The length is checked before the loop reads on, so a character cut short by the end of
        // the text is not read past it.
        bool valid = bytes > 0 && i + bytes <= text.size();
        for (int k = 1; valid && k < bytes; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        decoded.push_back(valid ? character : U'\uFFFD');
        // After a malformed start only one byte is skipped, so a good character right behind it is
        // still read: C3 41 gives U+FFFD, then A.
        i += valid ? bytes : 1;
    }
    return decoded;
}

void append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace engine::utf8
