// The tutorial scene for each of the two batting controls. Fill TutorialSingleton first.
#pragma once

#include <memory>

namespace engine {
class Scene;
}

struct TutorialSwipe {
    static std::shared_ptr<engine::Scene> scene();
};

struct TutorialTap {
    static std::shared_ptr<engine::Scene> scene();
};
