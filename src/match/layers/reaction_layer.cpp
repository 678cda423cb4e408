/*
 * Lays out a timing bar, moves a tick along it and shows the runs of a stroke. init tags the
 * layout's pieces and adds four division marks, and the other methods then find what they need by
 * tag. runTick reads the heights of those marks as the stops on the tick's way, so the marks
 * matter even while they are hidden. showResult and clearResult share setResult, which writes the
 * text and colours the mark.
 */
#include "match/layers/reaction_layer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/constants/asset_names.h"
#include "core/util/visible_rect.h"
#include "match/rules/stroke_judge.h"

using namespace engine;

namespace {

constexpr char kPanel[] = "left_center";
constexpr char kDivisionImage[] = "devision.png";
// The bar is cut in five: the marks stand half a fifth and one and a half fifths from its centre.
constexpr float kBarFifths = 5;

// Pairs each widget's name in the layout with the tag it is looked up by later; a piece renamed in
// the layout has to be renamed here too.
constexpr std::array<std::pair<const char*, int>, 7> kPieces = {{
    {widget_name::kReactionBackground, ReactionLayer::kBackground},
    {widget_name::kReactionBar, ReactionLayer::kEndMark},
    {"colorPanel", ReactionLayer::kResultMark},
    {"outLine", ReactionLayer::kOutline},
    {widget_name::kReactionTick, ReactionLayer::kTick},
    {"runs", ReactionLayer::kResultLabel},
    {"reactionBarSFX", ReactionLayer::kGlow},
}};

// A missing label or mark is skipped, and so is a node under the label's tag that is not a Label.
void setResult(const WidgetPtr& panel, const std::string& text, Color colour) {
    if (auto label = std::dynamic_pointer_cast<Label>(panel->childByTag<Node>(ReactionLayer::kResultLabel))) {
        label->setText(text);
    }
    if (auto mark = panel->childByTag<Node>(ReactionLayer::kResultMark)) {
        mark->setColor(colour);
    }
}

} // namespace

std::shared_ptr<ReactionLayer> ReactionLayer::create() {
    return make<ReactionLayer>();
}

bool ReactionLayer::init() {
    setTag(kTag);
    m_visibleSize = VisibleRect::size();
    m_visibleOrigin = VisibleRect::origin();

    m_layout = loadLayout(layout_file::kReaction);
    m_layout->setPosition(m_layout->position() + m_visibleOrigin);
    m_layout->setTag(kPanelTag);

    // The scene finds the pieces by tag among the panel's own children.
    m_panel = m_layout->find<Widget>(kPanel);
    for (const auto& [name, tag] : kPieces) {
        m_panel->child(name)->setTag(tag);
    }
    // Has to follow the tagging, as the label and the mark are found by tag.
    clearResult();
    m_panel->child("reactionBarSFX")->setOpacity(0);
    addChild(m_layout);

    // The view always fills the screen with no border, so the marks need no shift by the visible origin.
    const auto bar = m_panel->child(widget_name::kReactionBar);
    const float fifth = bar->size().height / kBarFifths;
    for (int i = 0; i < 2; ++i) {
        // With a bar 500 high a fifth is 100, so the offsets are 50 and 150: tags 47 and 48 go
        // above the centre by those amounts, 49 and 50 below it.
        const float offset = (static_cast<float>(i) + 0.5f) * fifth;
        for (const auto& [tag, sign] :
             {std::pair{kInTimeTop + i, 1.0f}, std::pair{kInTimeBottom + i, -1.0f}}) {
            const auto mark = make<Sprite>(kDivisionImage);
            mark->setPosition(
                {bar->position().x + mark->size().height / 2, bar->position().y + sign * offset});
            mark->setVisible(false);
            m_panel->addChild(mark, bar->zOrder() + 1, tag);
        }
    }
    return true;
}

void ReactionLayer::runTick(const TimingZones& zones) {
    const auto tick = m_panel ? m_panel->childByTag<Node>(kTick) : nullptr;
    if (!tick) {
        return;
    }
    // Without its mark a leg keeps the tick at its present height but still takes its time, so the
    // later legs stay on schedule.
    auto heightOf = [&](int tag) {
        const auto mark = m_panel->childByTag<Node>(tag);
        return mark ? mark->position().y : tick->position().y;
    };
    const float x = tick->position().x;
    float endY = tick->position().y;
    if (const auto end = m_panel->childByTag<Node>(kEndMark)) {
        endY = end->position().y - 0.5f * end->size().height;
    }
    tick->stopAction(kTickAction);
    // The zones are times from the release, so each leg lasts the difference between two of them.
    // With 0.6, 0.8, 1.0 and 1.2 the legs take 0.6, 0.2, 0.2 and 0.2 seconds, and a last one of a
    // second runs to the bar's lower edge. Zones out of order give a leg of no length instead of a
    // negative one.
    tick->runAction(
        sequence({
            moveTo(std::max(zones.earliest, 0.0f), {x, heightOf(kEarlyTop)}),
            moveTo(std::max(zones.inTimeFrom - zones.earliest, 0.0f), {x, heightOf(kInTimeTop)}),
            moveTo(std::max(zones.inTimeTo - zones.inTimeFrom, 0.0f), {x, heightOf(kInTimeBottom)}),
            moveTo(std::max(zones.latest - zones.inTimeTo, 0.0f), {x, heightOf(kLateBottom)}),
            moveTo(1.0f, {x, endY}),
        }),
        kTickAction);
}

void ReactionLayer::stopTick() {
    if (const auto tick = m_panel ? m_panel->childByTag<Node>(kTick) : nullptr) {
        tick->stopAction(kTickAction);
    }
}

void ReactionLayer::showResult(int runs) {
    // Red stands for every count not named below, such as 0, 1 and 5. A negative count is shown as
    // a red 0, unlike the white 0 of a cleared result.
    Color colour{255, 0, 0};
    if (runs == 2 || runs == 3) {
        colour = {255, 202, 0};
    } else if (runs == 4 || runs == 6) {
        colour = {0, 255, 0};
    }
    setResult(m_panel, std::to_string(std::max(runs, 0)), colour);
}

void ReactionLayer::clearResult() {
    setResult(m_panel, "0", kWhite);
}
