/*
 * Turns the session's performance records into upright bars, trophies, match numbers and success
 * dots, then joins the dots with a line. The layer first reduces the records to graphBars, builds
 * the widgets from those, and measures the success bars to fill graphPoints. GraphDrawLayer reads
 * graphPoints from the session whenever it draws, so the two classes meet only through that shared
 * list. Both lists are emptied when the chart is built and again when its back button closes it.
 */
#include "hub/squad/team_graph_layer.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "engine/canvas.h"
#include "engine/label.h"
#include "hub/squad/team_layer.h"

namespace {
constexpr char kLayout[] = "teamgraph.ExportJson";
constexpr char kRoomBar[] = "graph_rooms_match.png";
constexpr char kTournamentBar[] = "graph_tournametn.png";
constexpr char kTrophy[] = "trophy_icon.png";
constexpr float kBarDrop = 35;
constexpr float kUpright = 270;
constexpr engine::Color kLineColour{132, 255, 0, 255};
// Under each bar, the match it stands for, counted from the oldest; over each success value, a dot, so that
// a single match shows its success too.
constexpr char kLegendFont[] = "ui/outlined.fnt";
constexpr float kLegendSize = 21;
constexpr engine::Color kMatchNumberColour{143, 208, 255, 255};
constexpr float kMatchNumberDrop = 22;
constexpr char kPoint[] = "graph_point.png";

// Uses the width because the bar fills along it before being turned upright: a width of 200 at 40
// percent gives a height of 80 on screen.
float filledLength(const engine::LoadingBar& bar) {
    return bar.size().width * static_cast<float>(bar.percent()) / 100;
}
} // namespace

bool TeamGraphLayer::init() {
    initUILayer();
    return true;
}

void TeamGraphLayer::initUILayer() {
    GameSession& session = GameSession::sharedInstance();
    // The work lists hold this chart's values only: a chart left by the key must not leave its points.
    session.graphBars.clear();
    session.graphPoints.clear();

    auto ui = engine::make<engine::WidgetLayer>();
    addChild(ui);
    m_layout = ui->addLayout(kLayout);
    m_layout->setVisible(true);
    const auto panel = m_layout->child<engine::Widget>("remove_player");
    bindButton(
        *panel, "back_btn", [this] { backBtnCallBack(); }, ButtonSound::Silent);
    const auto rooms = panel->child<engine::Widget>("p_rooms_match");
    rooms->setVisible(false);
    panel->child<engine::Widget>("p_tournament")->setVisible(false);

    // Each kept record becomes {runs percent, success percent, match kind}; 18 runs give 18 * 100
    // / 36 = 50. Records with fewer than four values are skipped, since index 3 is read below.
    for (const IntList& record : session.performanceGraph) {
        if (record.size() < 4) {
            continue;
        }
        session.graphBars.push_back({runsPercent(record[0]), record[1], record[2]});
    }
    float x = rooms->position().x;
    // The bars are turned by 270 degrees, so the template's height is their thickness on screen
    // and the step from one bar to the next.
    const float pitch = rooms->size().height;
    const float y = rooms->position().y - kBarDrop;
    // Counts kept records only. The loop must skip exactly the records that the first loop
    // skipped, or graphBars[i] would belong to another match.
    std::size_t i = 0;
    for (const IntList& record : session.performanceGraph) {
        if (record.size() < 4) {
            continue;
        }
        const IntList& values = session.graphBars[i];
        const char* texture = values[2] == 1 ? kRoomBar : kTournamentBar;
        // Captures x by reference, so each call places its bar at the current column.
        const auto makeBar = [&](int percent, bool visible) {
            auto bar = engine::make<engine::LoadingBar>();
            bar->setImage(texture);
            bar->setSize(rooms->size());
            bar->setPercent(percent);
            bar->setDirection(engine::LoadingBar::Direction::Right);
            bar->setRotation(kUpright);
            bar->setPosition({x, y});
            bar->setVisible(visible);
            panel->addChild(bar);
            return bar;
        };
        // The success bar is never shown: it serves as a ruler for the trophy, the dot and the
        // line. Its name, p_1 for the first match, is how the second loop finds it again.
        auto success = makeBar(values[1], false);
        success->setName(fmt::format("p_{}", i + 1));
        makeBar(values[0], true);
        if (record[3] == 1) {
            auto trophy = engine::make<engine::Sprite>(kTrophy);
            const float bottom = y - rooms->size().width / 2;
            // The trophy stands on the success height, not on the runs bar; half its own height is
            // added because the position is taken as its centre.
            trophy->setPosition({x, bottom + filledLength(*success) + trophy->size().height / 2});
            panel->addChild(trophy);
        }
        x += pitch;
        ++i;
    }
    const float barBottom = y - rooms->size().width / 2;
    panel->child("empty_text")->setVisible(session.graphBars.empty());
    for (std::size_t k = 0; k < session.graphBars.size(); ++k) {
        auto bar =
            std::dynamic_pointer_cast<engine::LoadingBar>(panel->childOrNull(fmt::format("p_{}", k + 1)));
        if (!bar) {
            continue;
        }
        bar->setPercent(session.graphBars[k][1]);
        auto number = engine::make<engine::Label>(std::to_string(k + 1), kLegendFont);
        number->setFontSize(kLegendSize);
        number->setColor(kMatchNumberColour);
        number->setPosition({bar->position().x, barBottom - kMatchNumberDrop});
        panel->addChild(number);
        auto point = engine::make<engine::Sprite>(kPoint);
        point->setPosition({bar->position().x, barBottom + filledLength(*bar)});
        panel->addChild(point, 1);
        // Where the success bar ends, less the raise that the drawing adds.
        session.graphPoints.push_back(
            {bar->position().x + panel->position().x,
             panel->position().y + barBottom + filledLength(*bar) - GraphDrawLayer::kRaise});
    }
    // Needs no arguments, as it takes its points from the session; the list must stay filled for
    // as long as the line is to show.
    addChild(GraphDrawLayer::create());
}

void TeamGraphLayer::backBtnCallBack() {
    // Holds a reference to this layer until the method ends, since removeFromParent may release
    // the last other one.
    const auto self = shared(this);
    // The squad has to be told before the removal, while parent() still leads to it.
    if (auto* squad = dynamic_cast<TeamLayer*>(parent())) {
        squad->teamGraphBackCallback();
    }
    removeFromParent();
    GameSession& session = GameSession::sharedInstance();
    session.graphBars.clear();
    session.graphPoints.clear();
}

void GraphDrawLayer::draw(engine::Canvas& canvas, const engine::Transform& toWorld, float /*alpha*/) {
    const FloatLists& points = GameSession::sharedInstance().graphPoints;
    // A line needs two points; a single match is left with its dot.
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].size() < 2 || points[i + 1].size() < 2) {
            continue;
        }
        const engine::Vec2 a{points[i][0], points[i][1] + kRaise};
        const engine::Vec2 b{points[i + 1][0], points[i + 1][1] + kRaise};
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        // Two points in the same place have no direction, and the division below would be by zero.
        if (length <= 0) {
            continue;
        }
        // A vector at right angles to the segment, half the line's width long. From (0, 0) to (30,
        // 40) the length is 50 and side is (-2, 1.5), so the four corners form a strip 5 wide.
        const engine::Vec2 side{-dy / length * kWidth / 2, dx / length * kWidth / 2};
        const std::array<engine::Vec2, 4> corners = {
            engine::Vec2{a.x + side.x, a.y + side.y}, engine::Vec2{b.x + side.x, b.y + side.y},
            engine::Vec2{b.x - side.x, b.y - side.y}, engine::Vec2{a.x - side.x, a.y - side.y}};
        canvas.drawPolygon(toWorld, corners, kLineColour);
    }
}
