/*
 * Cuts, joins, parses and measures text held as plain bytes. The number readers share
 * `skipToDigits`, and `toInt` narrows what `toInt64` has already saturated. The UTF-8 functions
 * and `wrapLines` all rely on `startsCharacter` to tell where a character begins, so that they
 * count characters and cut between them. No state is kept between calls.
 */
#include "core/util/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace UtilHelper {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Plain comparisons take any byte, whereas the C library's `isspace` is undefined for a negative
// char such as a byte of a UTF-8 character.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A byte that begins a character rather than continuing one.
bool startsCharacter(char c) {
    // Continuation bytes have the form 10xxxxxx. In "é", the bytes C3 A9, C3 masks to C0 and
    // begins the character, while A9 masks to 80 and continues it.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Skips white space and an optional sign, as the C library's readers do. Returns the sign.
int skipToDigits(std::string_view text, std::size_t& at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    int sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        sign = text[at] == '-' ? -1 : 1;
        ++at;
    }
    return sign;
}

} // namespace

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "";
    // Certain to be found, since the text has at least one character that is no blank.
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::int64_t toInt64(std::string_view text) {
    std::size_t at = 0;
    const int sign = skipToDigits(text, at);
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    bool saturated = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        const int digit = text[at] - '0';
        // Tested before the multiplication, because signed overflow is undefined. With
        // 922337203685477580 read so far, a next digit 7 still fits and gives the maximum, but an
        // 8 saturates.
        if (value > (kMost - digit) / 10) {
            saturated = true;
            break;
        }
        value = value * 10 + digit;
    }
    // The text "-9223372036854775808" also ends here, as its digits alone exceed the maximum; the
    // minimum returned is its exact value.
    if (saturated)
        return sign < 0 ? std::numeric_limits<std::int64_t>::min() : kMost;
    return sign * value;
}

int toInt(std::string_view text) {
    const std::int64_t value = toInt64(text);
    // Compared while still 64 bits wide: "3000000000" gives 2147483647 rather than a wrapped
    // number.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float toFloat(std::string_view text) {
    std::size_t at = 0;
    const int sign = skipToDigits(text, at);
    // Only digits and a point may follow, so that "inf" and "nan" are not numbers here.
    if (at >= text.size() || !(isDigit(text[at]) || text[at] == '.'))
        return 0;
    float value = 0;
    // The view need not end in a zero byte, so the reader is given both ends of the range. The
    // sign is already consumed, since `from_chars` accepts no plus.
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small a number reads as 0, too large a one as the largest float.
        const std::string_view parsed(first, static_cast<std::size_t>(end - first));
        const bool tiny =
            parsed.find("e-") != std::string_view::npos || parsed.find("E-") != std::string_view::npos;
        value = tiny ? 0 : std::numeric_limits<float>::max();
    } else if (error != std::errc() || !std::isfinite(value)) {
        return 0;
    }
    return sign * value;
}

std::vector<std::string> tokenizeStr(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter is found at every position without moving `at`, so the loop below would
    // never end.
    if (delimiter.empty()) {
        if (!text.empty())
            pieces.emplace_back(text);
        return pieces;
    }
    std::size_t at = 0;
    // The loop stops once `at` reaches the end, which is why a trailing delimiter adds no piece:
    // "a,," gives "a" and "", not a third piece.
    while (at < text.size()) {
        const std::size_t found = text.find(delimiter, at);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(at));
            break;
        }
        pieces.emplace_back(text.substr(at, found - at));
        at = found + delimiter.size();
    }
    return pieces;
}

std::vector<std::string> splitAll(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty())
        return {std::string(text)};
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(delimiter, at);
        // After a trailing delimiter `at` equals the size; `find` then fails and `substr` gives
        // the empty last piece, so at least one piece is returned.
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(at));
            return pieces;
        }
        pieces.emplace_back(text.substr(at, found - at));
        at = found + delimiter.size();
    }
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text. Replacing "a" by "aa" in "aba" therefore gives
    // "aabaa" and does not match its own output.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string join(const std::vector<std::string>& pieces, std::string_view delimiter) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += delimiter;
        joined += pieces[i];
    }
    return joined;
}

std::string blankSeparators(std::string_view text, std::string_view separators) {
    std::string cleaned(text);
    // One byte is exchanged for one, so the length and the place of every other byte stay the
    // same.
    for (char& c : cleaned) {
        if (separators.find(c) != std::string_view::npos)
            c = ' ';
    }
    return cleaned;
}

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != ' ')
            kept += c;
    }
    return kept;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t characters = 0;
    for (const char c : text)
        characters += startsCharacter(c) ? 1 : 0;
    return characters;
}

std::string utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Stops at the first byte of the character after the last one wanted, which keeps the
        // continuation bytes before it. For "éa" and 1 character, the cut comes at byte 2.
        if (startsCharacter(text[at]) && seen++ == characters)
            return std::string(text.substr(0, at));
    }
    return std::string(text);
}

std::string utf8PrefixBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return std::string(text);
    std::size_t end = bytes;
    // `text[end]` is the first byte left out; if it continues a character, the cut would split
    // that character. "aé" cut to 2 bytes steps back to 1 and gives "a".
    while (end > 0 && !startsCharacter(text[end]))
        --end;
    return std::string(text.substr(0, end));
}

// Breaks replace a white-space byte with a newline, so the text keeps its size and the indices
// stay valid. "one two three" at length 7 breaks on the blank at index 7; at length 5 it goes back
// to the blanks at 3 and 7 and gives three lines. A length of 0 or less leaves the text unwrapped.
WrappedText wrapLines(std::string_view text, int lineLength) {
    WrappedText wrapped{std::string(text), 1};
    std::string& out = wrapped.text;
    if (lineLength <= 0)
        return wrapped;

    std::size_t at = 0;
    std::size_t lineStart = 0;
    while (at < out.size()) {
        // Take up to lineLength characters; a newline of the text starts a line and counts as its first.
        int counted = 0;
        while (at < out.size()) {
            const char c = out[at];
            if (startsCharacter(c)) {
                if (counted == lineLength)
                    break;
                ++counted;
            }
            ++at;
            if (c == '\n') {
                lineStart = at;
                counted = 1;
            }
        }
        if (at >= out.size())
            break;

        if (isSpace(out[at])) {
            out[at] = '\n';
            ++wrapped.lines;
            lineStart = ++at;
            continue;
        }
        // Break at the last blank of this line only: one found before it would be found again for ever.
        std::size_t blank = at;
        // The bound keeps the line's own first character from being taken as the break, which
        // would leave an empty line.
        while (blank > lineStart + 1 && !isSpace(out[blank - 1]))
            --blank;
        if (blank > lineStart + 1) {
            out[blank - 1] = '\n';
            ++wrapped.lines;
            // Goes back to the word that was moved down, so that its characters are counted again
            // for the new line.
            at = lineStart = blank;
            continue;
        }
        // The word is longer than a line: the line goes on to its end.
        while (at < out.size() && !isSpace(out[at]))
            ++at;
        if (at < out.size()) {
            out[at] = '\n';
            ++wrapped.lines;
            lineStart = ++at;
        }
    }
    return wrapped;
}

std::string countdownText(int seconds) {
    // A time already past shows as "0 s". For 3725 the parts are 1 hour, 125 / 60 = 2 minutes and
    // 5 seconds.
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    if (hours > 0)
        return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(rest) + "s";
    if (minutes > 0)
        return std::to_string(minutes) + "m " + std::to_string(rest) + "s";
    return std::to_string(rest) + " s";
}

} // namespace UtilHelper
