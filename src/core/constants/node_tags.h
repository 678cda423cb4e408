// Tags by which one screen finds another in the running scene.
#pragma once

namespace node_tag {
inline constexpr int kHub = 933;
inline constexpr int kSquad = 936;
inline constexpr int kEnergyPopup = 937;
inline constexpr int kEnergyDimmer = 938;
inline constexpr int kShop = 939;
inline constexpr int kConfirmation = 944;
inline constexpr int kCoveredScreen = 10000; // shown again when a sibling popup closes
inline constexpr int kSettings = 23453;
} // namespace node_tag
