// The popup in which the player types a display name: at the first start, or later from the profile or the
// settings, which set the session's from-settings flag first. It opens as it is made.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"
#include "engine/label.h"

class PhoneNumberLayer : public CricketLayer {
public:
    static std::shared_ptr<PhoneNumberLayer> create() { return engine::make<PhoneNumberLayer>(); }
    bool init() override;
    void onBackKey() override;

private:
    void textFieldEvent(engine::TextField::Event event);
    void goBtnCallBack();
    void finishRename();
    void finishFirstName();
    void onDelayEnded();
    void backKeyEvent();
    void returnToProfile();
    void showHint(const char* text, engine::Color colour);
    // Says why a name was refused, and shakes the saying.
    void refuseShortName();

    engine::WidgetPtr m_layout;
    engine::NodePtr m_root;
    engine::WidgetPtr m_go;
    std::shared_ptr<engine::TextField> m_field;
    engine::Vec2 m_hintHome;
};
