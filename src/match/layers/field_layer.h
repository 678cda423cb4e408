// The ground of a match: the stadium with its stands and windows, the pitch, the far stumps and the
// non-striker. It also tells the rules where the stands are, since shots into them are aimed by that.
#pragma once

#include "engine/ui.h"

#include <memory>
#include <vector>

class FieldLayer : public engine::Layer {
public:
    static constexpr int kTag = 1;
    static constexpr int kGroundTag = 17;
    static constexpr int kStadiumTag = 18;
    static constexpr int kPitchTag = 19;
    static constexpr int kFarStumpsTag = 20;
    static constexpr int kNonStrikerTag = 24;
    static constexpr int kFarStumpsDepth = 5;
    static constexpr int kNonStrikerDepth = 6;
    // A non-striker in his own colours.
    static constexpr int kOwnColours = -1;

    // Builds the ground that the rules engine has chosen for the match.
    static std::shared_ptr<FieldLayer> create();
    bool init() override;

    // The stand windows in which the camera flashes; empty when the stadium has none.
    std::vector<engine::WidgetPtr> getStadiumWindow() const { return m_windows; }
    // Replaces the non-striker, in the shirt of the recolour row, or in his own colours for kOwnColours.
    void addNonStriker(int row);

    const engine::WidgetPtr& layout() const { return m_layout; }
    const engine::WidgetPtr& stadium() const { return m_stadium; }
    const engine::WidgetPtr& pitch() const { return m_pitch; }
    const std::shared_ptr<engine::Sprite>& farStumps() const { return m_farStumps; }

private:
    engine::Size m_windowSize;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_stadium;
    engine::WidgetPtr m_pitch;
    std::shared_ptr<engine::Sprite> m_farStumps;
    std::vector<engine::WidgetPtr> m_windows;
};
