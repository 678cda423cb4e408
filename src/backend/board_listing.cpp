/*
 * Works out how a leaderboard tab numbers its rows and where the viewer stands. listBoard() parses
 * each row while looking for the viewer, gets the first number from rankOffset(), and then either
 * marks a listed row as the viewer's or gives the rank for an extra one.
 */
#include "backend/board_listing.h"

#include <algorithm>

#include "core/util/text.h"

namespace {

constexpr int kNoRank = -1;
constexpr int kRowsAroundViewer = 10;
// Far beyond any real rank, and far enough from the limits of an int to count on from.
constexpr int kFarthestRank = 1'000'000'000;

int rankOffset(const std::vector<BoardRow>& rows, const BoardViewer& viewer, int rank) {
    const int count = static_cast<int>(rows.size());
    int place = rank;
    for (int index = 0; index < count; ++index) {
        const BoardRow& row = rows[static_cast<std::size_t>(index)];
        if (row.name == viewer.name && UtilHelper::toInt(row.score) == viewer.score &&
            row.objectId == viewer.objectId)
            place = index + 1;
    }
    // With rank 57 and the viewer in the sixth row, the offset is 51: the rows count from 52 and
    // the sixth gets 57.
    if (rank > place)
        return rank - place;
    // Otherwise the rows are taken for the ones just above the viewer.
    if (viewer.score == 0)
        return place > count ? place - count - 1 : 0;
    // With rank 57 and ten rows without the viewer, the offset is 46: the rows take 47 to 56.
    return viewer.score > 0 && rank > kRowsAroundViewer ? rank - count - 1 : 0;
}

} // namespace

BoardRow BoardRow::parse(const std::string& text) {
    std::vector<std::string> fields = UtilHelper::splitAll(text, ";");
    // Fills up missing fields and cuts surplus ones, so the five accesses below stay in range.
    fields.resize(5);
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

BoardListing listBoard(const std::vector<std::string>& rows, const BoardViewer& viewer, bool aroundViewer) {
    const int rank = std::clamp(viewer.rank, -kFarthestRank, kFarthestRank);
    BoardListing listing;
    int place = rank;
    std::optional<std::size_t> namesake;
    for (const std::string& text : rows) {
        const BoardRow& row = listing.rows.emplace_back(BoardRow::parse(text));
        if (row.name != viewer.name)
            continue;
        // Kept whatever the score, while place moves only if the score matches too.
        namesake = listing.rows.size() - 1;
        if (UtilHelper::toInt(row.score) == viewer.score)
            place = static_cast<int>(listing.rows.size());
    }
    listing.firstNumber = 1 + (aroundViewer ? rankOffset(listing.rows, viewer, rank) : 0);
    // A rank of -1 still gets numbers; -2 and below do not.
    listing.numbered = rank >= kNoRank;

    if (viewer.score <= 0)
        return listing;
    // Also true for a row with an outdated score if it stands exactly at the viewer's rank.
    if (namesake && static_cast<int>(*namesake) == place - 1)
        listing.ownRow = namesake;
    else if (rows.empty() ? place >= kNoRank - 1 : place >= 1)
        listing.appendedRank = place;
    return listing;
}
