// The first scene: the store partner's picture, then the game's logo, then the start-up screen.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"
#include "engine/ui.h"

class LogoLayer : public CricketLayer {
public:
    static constexpr float kPartnerSeconds = 2;
    static constexpr float kLogoSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.1f;

    static std::shared_ptr<engine::Scene> scene();
    // Starts reading the picture that the scene's first frame shows, the partner's, full-screen and the
    // largest of the start, so that it is ready by then. The logo's, shown two seconds later, is read as the
    // scene is made. Called before the window opens; the search paths must be in place.
    static void readFirstPicture();
    static std::shared_ptr<LogoLayer> create();
    ~LogoLayer() override;
    bool init() override;

private:
    void Loading();
    void initUILayer();
    void showPublisherSplash();
    void delayEnded();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    std::shared_ptr<engine::Sprite> m_partner;
};
