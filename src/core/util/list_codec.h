// The text form of number lists, shared by the tables, the saves and the wire: "[1,2]" and "{[1,2],[3,4]}".
#pragma once

#include <string>
#include <string_view>
#include <vector>

using IntList = std::vector<int>;
using IntLists = std::vector<IntList>;
using FloatList = std::vector<float>;
using FloatLists = std::vector<FloatList>;

// An empty list is the empty text. Decimals keep six significant digits.
std::string encodeList(const IntList& list);
std::string encodeList(const FloatList& list);
std::string encodeLists(const IntLists& lists);
std::string encodeLists(const FloatLists& lists);

// The first and last character are dropped unseen and inner brackets are ignored.
IntList extractVector(std::string_view text);
FloatList extractFloatVector(std::string_view text);
// Regroups the numbers by groupSize, whatever the brackets say; an incomplete last group is dropped.
IntLists extractVectorOfVectors(std::string_view text, int groupSize);
FloatLists extractVectorOfFloatVectors(std::string_view text, int groupSize);
