// What a leaderboard tab shows of a board: the rows' numbers, and where the player's own row is.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct BoardRow {
    std::string pictureCode, flag, name, score, objectId;

    // Missing fields are empty.
    static BoardRow parse(const std::string& text);
};

struct BoardViewer {
    std::string name;
    std::string objectId;
    int rank = 0;
    int score = 0;
};

struct BoardListing {
    std::vector<BoardRow> rows;
    int firstNumber = 1;
    bool numbered = true;
    // At most one of the two: the index of the viewer's row, or the number of a row to add for the viewer.
    std::optional<std::size_t> ownRow;
    std::optional<int> appendedRank;
};

// A board that shows the viewer's neighbours is numbered by their real ranks; any other counts from 1.
BoardListing listBoard(const std::vector<std::string>& rows, const BoardViewer& viewer, bool aroundViewer);
