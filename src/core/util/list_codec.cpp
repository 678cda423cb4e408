/*
 * Writes number lists as bracketed text and reads them back. Writing keeps the nesting, but
 * reading does not: the text is cut at its commas, brackets are stripped, pieces without a digit
 * are dropped, and the flat numbers that remain are dealt into groups of the size the caller
 * names. Nested lists therefore come back unchanged only if every inner list has exactly that
 * size.
 */
#include "core/util/list_codec.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

template <class Number>
std::string encodeFlat(const std::vector<Number>& list) {
    if (list.empty()) {
        return {};
    }
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        out << (i ? "," : "") << list[i];
    }
    out << ']';
    return out.str();
}

template <class Number>
std::string encodeNested(const std::vector<std::vector<Number>>& lists) {
    if (lists.empty()) {
        return {};
    }
    std::string text = "{";
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i) {
            text += ',';
        }
        // An empty inner list still takes its place, so that regrouping keeps the others apart.
        text += lists[i].empty() ? std::string("[]") : encodeFlat(lists[i]);
    }
    return text + '}';
}

// The pieces between commas of the text without its first and last character, brackets removed.
std::vector<std::string> numberPieces(std::string_view text) {
    std::vector<std::string> pieces;
    if (text.size() < 2) {
        return pieces;
    }
    // For "{[1,2],[3,4]}" this leaves "[1,2],[3,4]", which is cut into "[1", "2]", "[3" and "4]"
    // and cleaned to 1, 2, 3 and 4.
    std::string_view inner = text.substr(1, text.size() - 2);
    std::size_t start = 0;
    // Allowing start to equal the size gives an empty last piece after a trailing comma, and one
    // empty piece for "[]"; extractFlat drops both.
    while (start <= inner.size()) {
        std::size_t comma = inner.find(',', start);
        std::string_view piece =
            inner.substr(start, comma == std::string_view::npos ? inner.npos : comma - start);
        std::string cleaned;
        for (char c : piece) {
            if (c != '[' && c != ']') {
                cleaned += c;
            }
        }
        pieces.push_back(std::move(cleaned));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return pieces;
}

// Leading blanks are skipped; what follows the number is ignored; too large a number saturates.
int parseInt(const std::string& piece) {
    // strtoll stops at the limits of long long by itself, so the checks below also hold for longer
    // numbers. "3000000000" becomes 2147483647.
    long long value = std::strtoll(piece.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

float parseFloat(const std::string& piece) {
    float value = std::strtof(piece.c_str(), nullptr);
    // A number beyond the range of float, such as 1e50, is read as infinity and becomes 0, whereas
    // parseInt holds large numbers at its limit.
    return std::isfinite(value) ? value : 0.0f;
}

bool holdsDigit(const std::string& piece) {
    for (char c : piece) {
        // One digit anywhere is enough: "x5" passes and is then parsed as 0.
        if (c >= '0' && c <= '9') {
            return true;
        }
    }
    return false;
}

template <class Number, class Parse>
std::vector<Number> extractFlat(std::string_view text, Parse parse) {
    std::vector<Number> values;
    for (const std::string& piece : numberPieces(text)) {
        // "[]" and "[[],[]]" hold no numbers; a blank between commas is not one either.
        if (holdsDigit(piece)) {
            values.push_back(parse(piece));
        }
    }
    return values;
}

template <class Number>
std::vector<std::vector<Number>> regroup(const std::vector<Number>& values, int groupSize) {
    std::vector<std::vector<Number>> groups;
    if (groupSize <= 0) {
        return groups;
    }
    std::vector<Number> group;
    for (Number value : values) {
        group.push_back(value);
        // With a groupSize of 2, the values 1 to 5 give [1,2] and [3,4]; the 5 stays behind in
        // group.
        if (static_cast<int>(group.size()) == groupSize) {
            groups.push_back(std::move(group));
            // A moved-from vector has no promised content, so it is cleared before the next number
            // goes in.
            group.clear();
        }
    }
    return groups;
}

} // namespace

std::string encodeList(const IntList& list) {
    return encodeFlat(list);
}
std::string encodeList(const FloatList& list) {
    return encodeFlat(list);
}
std::string encodeLists(const IntLists& lists) {
    return encodeNested(lists);
}
std::string encodeLists(const FloatLists& lists) {
    return encodeNested(lists);
}

IntList extractVector(std::string_view text) {
    return extractFlat<int>(text, parseInt);
}

FloatList extractFloatVector(std::string_view text) {
    return extractFlat<float>(text, parseFloat);
}

IntLists extractVectorOfVectors(std::string_view text, int groupSize) {
    return regroup(extractVector(text), groupSize);
}

FloatLists extractVectorOfFloatVectors(std::string_view text, int groupSize) {
    return regroup(extractFloatVector(text), groupSize);
}
