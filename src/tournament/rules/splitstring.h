// Cuts a text at one delimiter character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class splitstring {
public:
    explicit splitstring(std::string_view text) : m_text(text) {}

    // The last piece is never empty, even when empty ones are kept.
    std::vector<std::string> split(char delimiter, bool keepEmpty = false) const;

private:
    std::string m_text;
};
