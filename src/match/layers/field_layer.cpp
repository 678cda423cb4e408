#include "match/layers/field_layer.h"

#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/resource_manager.h"
#include "engine/files.h"
#include "match/rules/game_engine.h"

using namespace engine;

namespace {

// Where the far stumps stand, as fractions of the window.
constexpr float kStumpsX = 0.5f;
constexpr float kStumpsY = 0.57f;
// The non-striker stands beside them, a little up the picture.
constexpr float kNonStrikerRise = 0.22f;

constexpr int kFallbackGround = 0;

// Widgets of the ground layouts that belong to the shop's stadium picker.
constexpr const char* kPickerWidgets[] = {"name_panel", "buy_byn", "select_stadium"};

} // namespace

std::shared_ptr<FieldLayer> FieldLayer::create() {
    return make<FieldLayer>();
}

bool FieldLayer::init() {
    setTag(kTag);
    m_windowSize = director::windowSize();
    // The number may have come from the other player: one without a ground of its own plays on the first.
    int number = GameEngine::Instance().getStadium();
    if (!files::exists(layout_file::ground(number))) {
        number = kFallbackGround;
    }
    m_layout = loadLayout(layout_file::ground(number));
    for (const char* name : kPickerWidgets) {
        if (auto widget = m_layout->findOrNull(name)) {
            widget->setVisible(false);
        }
    }

    const auto panel = m_layout->find(fmt::format("ground{}", number));
    panel->child(widget_name::kGround)->setTag(kGroundTag);
    m_stadium = panel->child<Widget>(widget_name::kStadium);
    m_stadium->setTag(kStadiumTag);
    m_pitch = panel->child<Widget>(widget_name::kPitch);
    m_pitch->setTag(kPitchTag);

    // The windows are numbered from 1; a stadium may hold other things besides.
    const std::size_t children = m_stadium->children().size();
    for (std::size_t i = 1; i <= children; ++i) {
        if (auto window =
                std::dynamic_pointer_cast<Widget>(m_stadium->childOrNull(fmt::format("window{}", i)))) {
            m_windows.push_back(window);
        }
    }

    m_farStumps = make<Sprite>(image_file::kStumpsBack);
    m_farStumps->setPosition({kStumpsX * m_windowSize.width, kStumpsY * m_windowSize.height});
    addChild(m_farStumps, kFarStumpsDepth, kFarStumpsTag);

    GameEngine::Instance().setStadiumBottom_Mid(m_stadium->position());
    GameEngine::Instance().setStadiumHight(m_stadium->size().height);

    addChild(m_layout);
    return true;
}

void FieldLayer::addNonStriker(int row) {
    removeChildByTag(kNonStrikerTag);
    if (row != kOwnColours) {
        ResourceManager::Instance().installDressed(image_file::kNonStriker, row);
    }
    const auto nonStriker = make<Sprite>(image_file::kNonStriker);
    const Size size = nonStriker->size();
    const Vec2 stumps = m_farStumps->position();
    nonStriker->setPosition({stumps.x - size.width, stumps.y + kNonStrikerRise * size.height});
    nonStriker->setVisible(true);
    addChild(nonStriker, kNonStrikerDepth, kNonStrikerTag);
}
