// The popup with four tabs over a family of leaderboards. On its own it shows the main boards.
#pragma once

#include <array>
#include <memory>

#include "core/ui/cricket_layer.h"

struct BoardRow;
enum class Board;

class LeaderBoardLayer : public CricketLayer {
public:
    static std::shared_ptr<LeaderBoardLayer> create() { return engine::make<LeaderBoardLayer>(); }

    // Slides in from the side of the point.
    void Loading(engine::Vec2 from);
    void onBackKey() override;

protected:
    struct Family {
        const char* layout;
        const char* rowLayout;
        std::array<Board, 4> boards; // top ten, daily, monthly, friends
    };

    virtual Family family() const;
    // The score by which the player's own row is known on that board.
    virtual int ownScore(Board board) const;
    // These take a row's "rootpanel".
    virtual void finishRow(engine::Node& row) const;
    virtual void markOwnRow(engine::Node& row, bool appended) const;

private:
    void showTab(std::size_t shown);
    void buildTabWhenFetched(std::size_t tab);
    void initLeaderBoardList(const engine::Node& panel, Board board, bool aroundViewer);
    engine::NodePtr addRow(const engine::Node& panel, const BoardRow& row, int number, bool numbered);
    void fbshare();
    void close();

    engine::Vec2 m_from;
    engine::WidgetPtr m_root;
    engine::WidgetPtr m_shareButton;
};
