// Counting, cutting and decoding UTF-8 text by characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline int length(std::string_view text) {
    int characters = 0;
    for (const char byte : text) {
        characters += continues(byte) ? 0 : 1;
    }
    return characters;
}

// The first `characters` of the text, never cutting one in two; all of it when there is no limit (0).
inline std::string firstCharacters(std::string_view text, int characters) {
    if (characters <= 0) {
        return std::string(text);
    }
    int seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!continues(text[at]) && seen++ == characters) {
            return std::string(text.substr(0, at));
        }
    }
    return std::string(text);
}

inline void dropLast(std::string& text) {
    while (!text.empty() && continues(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

// The characters of the text; a malformed byte reads as U+FFFD.
std::vector<char32_t> characters(std::string_view text);
void append(std::string& text, char32_t character);

} // namespace engine::utf8
