// Splitting, joining, parsing and cleaning of text. Everything here is safe on any input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UtilHelper {

// Only the blank character counts.
std::string trim(std::string_view text);

// The leading number of the text, or 0. Numbers too large saturate; toFloat is always finite.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);

// "a,,b" gives a, "" and b; "a," gives only a; "" gives nothing.
std::vector<std::string> tokenizeStr(std::string_view text, std::string_view delimiter);
// Keeps every piece: "a," gives a and ""; "" gives one empty piece.
std::vector<std::string> splitAll(std::string_view text, std::string_view delimiter);
std::string join(const std::vector<std::string>& pieces, std::string_view delimiter);
// Every occurrence of from, scanning on after each replacement.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// Makes typed or received text fit to be one field of a record.
std::string blankSeparators(std::string_view text, std::string_view separators = ";,");
std::string withoutBlanks(std::string_view text);

std::size_t utf8Length(std::string_view text);
// The first characters of the text, never half of one.
std::string utf8Prefix(std::string_view text, std::size_t characters);
// The longest run of whole characters that fits the bytes.
std::string utf8PrefixBytes(std::string_view text, std::size_t bytes);

struct WrappedText {
    std::string text;
    int lines = 1; // one more than the breaks that were put in
};
// Breaks at blanks into lines of about lineLength characters; a longer word stays whole. For a label and its
// backing picture see wrapText in core/ui/widgets.h.
WrappedText wrapLines(std::string_view text, int lineLength);

// "1h 2m 5s", "2m 5s" or "45 s".
std::string countdownText(int seconds);

} // namespace UtilHelper
