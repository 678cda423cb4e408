/*
 * Builds the popup with the tournament rules and scrolls them by hand. init() colours the layout
 * for the current theme, fits it to the screen, reads the window's edges from two markers in the
 * layout and stacks one label for each entry of kRules. onTouchMoved() turns a drag into a fixed
 * step whatever its length, and upDateTextPosition() moves the whole column and hides the rows
 * outside the window.
 */
#include "tournament/screens/tournament_info_layer.h"

#include "core/ui/widgets.h"
#include "hub/screen_fit.h"
#include "tournament/screens/theme.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

// The defaults make an empty `{}` entry a blank line, which still takes up a full row.
struct RuleRow {
    const char* text = "";
    bool heading = false;
};

constexpr RuleRow kRules[] = {
    {"TOURNAMENT WINNER", true},
    {"Winner of the TOURNAMENT"},
    {"will receive Coins and"},
    {"Trophy Points"},
    {},
    {"DRAW:", true},
    {"In case of a DRAW match:"},
    {},
    {"1. Player who has taken"},
    {"more WICKETS will go"},
    {"through to next round."},
    {},
    {"2. If Wickets taken are"},
    {"same, Player with most SIX"},
    {"will go thru to next round."},
    {},
    {"3. If Sixes hit by both"},
    {"players are same, then,"},
    {"Player who BATs FIRST in"},
    {"the match goes thru to"},
    {"next round."},
    {},
    {"BYE:", true},
    {"PLAYER A will be declared"},
    {"as winner, in case if, PLAYER B"},
    {"gets disconnected before"},
    {"or after the match starts"},
    {"due to any external issues."},
    {"PLAYER A gets a direct BYE"},
    {"to the next round."},
    {},
};

constexpr float kFirstRowY = 480;
constexpr float kRowPitch = 36;
constexpr float kWindowShift = 72;
constexpr float kDragStep = 7;
// How far the last row may be dragged.
constexpr float kLowestY = -640;
constexpr float kHighestY = 240;
constexpr Color kHeadingColor{255, 127, 0};

} // namespace

bool TournamentInfoLayer::init() {
    addChild(make<ColorLayer>(Color{0, 0, 0, 127}), -1);
    const auto layout = addLayoutLayer(*this, "tournament_info.ExportJson");
    const auto panel = layout->child("rootpanel_0");
    const int theme = Tournament::sharedInstance().getThemeId();
    panel->child("Image_48")->setColor(kThemeColors[theme]);
    const auto close = showThemeVariant(*panel, "exit_btn_", theme);
    bindButton(close, [this] { removeFromParent(); });
    // The exit button gets a touch first; every other is a drag, and none reaches the screen beneath.
    addTouchDelegate(kMenuTouchPriority, true);
    static_cast<Layer*>(layout->parent())->enableTouch(kMenuTouchPriority - 1);

    // Fitted before the rows come in: the rows outside the window are hidden, never drawn.
    fitToScreen(*panel);
    keepTouchable(*close);
    const auto holder = panel->child("Image_19");
    m_windowTop = holder->child("info_start")->position().y - kWindowShift;
    m_windowBottom = holder->child("info_end")->position().y - kWindowShift;
    for (const RuleRow& rule : kRules) {
        const auto row =
            make<Label>(rule.text, rule.heading ? "ToolData/Black_32/font.fnt" : "ToolData/blue_22/font.fnt");
        row->setColor(rule.heading ? kHeadingColor : kWhite);
        // m_rows.size() is the index of the row being added, so the first row stands at 480, the
        // second at 444 and the third at 408.
        row->setY(kFirstRowY - kRowPitch * static_cast<float>(m_rows.size()));
        holder->addChild(row, 1);
        keepTextReadable(*row);
        m_rows.push_back(row);
    }
    // A shift of 0 moves nothing but gives each row its first visibility.
    upDateTextPosition(0);
    return true;
}

void TournamentInfoLayer::onTouchMoved(const Touch& touch) {
    const float last = m_rows.back()->position().y;
    if (touch.delta().y < 0) {
        // The limit is tested before the move, so the last row can pass it by less than one step:
        // starting at -600, it stops at -642 on the way down.
        upDateTextPosition(last >= kLowestY ? -kDragStep : 0);
    } else {
        upDateTextPosition(last <= kHighestY ? kDragStep : 0);
    }
}

void TournamentInfoLayer::upDateTextPosition(float shift) {
    for (const auto& row : m_rows) {
        const float y = row->position().y + shift;
        row->setY(y);
        row->setVisible(y > m_windowBottom && y < m_windowTop);
    }
}
