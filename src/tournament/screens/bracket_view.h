// Draws the bracket: each seat's picture and name, the live and the decided matches, and the chat bubbles.
#pragma once

#include <functional>

#include "engine/widget.h"
#include "tournament/rules/bracket.h"

class Tournament;

class BracketView {
public:
    BracketView(engine::NodePtr layout, Tournament& cup, const std::function<void(int room)>& onMatchTapped);

    void refresh();
    void applyTheme(engine::Color color);
    void showChat(int seat, const std::string& text);
    // In the layout's space.
    engine::Vec2 placeOfMatch(int room) const;
    // Puts the champion's picture on the trophy and makes the bracket step back from it.
    void crown(const TGAMEPLAYER& champion);

    // A round picture in the view; for one that is missing, the default face.
    static engine::NodePtr cropPlayerImage(engine::Node& view, const std::string& path);

private:
    struct Side {
        engine::NodePtr view, outline, ring;
        std::string photo; // the one on show
        bool eliminated = false;
    };
    struct Match {
        engine::NodePtr panel, liveSign;
        std::array<Side, 2> sides;
    };

    static Match loadMatchPanelData(const engine::NodePtr& panel);
    void refreshSide(int room, int side, const TGAMEPLAYER& entrant);
    void placePicture(int room, int side, const TGAMEPLAYER& entrant);
    void flyPicture(const TGAMEPLAYER& entrant, int fromRound, engine::Node& picture);
    void showEmptySide(Side& side, bool awaited) const;
    static void ANIM_USER_AT_LEVEL(const Side& side, bool inMatch, bool decided);

    engine::NodePtr m_layout;
    Tournament& m_cup;
    std::vector<Match> m_matches;
    engine::Color m_theme;
};
