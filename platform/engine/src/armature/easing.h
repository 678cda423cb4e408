// The ways a key frame can be approached, as curves from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, Smooth, In, Out, Back, Bounce, Step };

// `progress` runs from 0 to 1 between two keys; the result is how far the value has gone.
float eased(Ease ease, float progress);
std::optional<Ease> easeNamed(std::string_view name);

} // namespace engine
