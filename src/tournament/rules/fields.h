// Reads the numbers of a peer's text strictly: what is not wholly a number in range is refused.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "core/util/text.h"

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : m_fields(UtilHelper::splitAll(text, ":")) {}

    std::string text() {
        m_valid = m_valid && m_next < m_fields.size();
        return m_valid ? m_fields[m_next++] : "";
    }

    // The lowest value stands in for a refused one.
    int number(int lowest, int highest) {
        const std::string field = text();
        const char* end = field.data() + field.size();
        int value = 0;
        const auto parsed = std::from_chars(field.data(), end, value);
        m_valid =
            m_valid && parsed.ec == std::errc{} && parsed.ptr == end && value >= lowest && value <= highest;
        return m_valid ? value : lowest;
    }
    bool flag() { return number(0, 255) != 0; }

    // Whether every field read so far was there and in range.
    bool isValid() const { return m_valid; }

private:
    std::vector<std::string> m_fields;
    std::size_t m_next = 0;
    bool m_valid = true;
};
