// The settings popup: sound, social log-in, name, controls, practice, shirt and credits.
#pragma once

#include "core/ui/cricket_layer.h"

// The layer is created empty; Loading builds its contents and must be called before any button
// handler, since these use the panels it stores.
class SettingsLayer : public CricketLayer {
public:
    static std::shared_ptr<SettingsLayer> create() { return engine::make<SettingsLayer>(); }

    // The point is where the popup slides in from, and is used again on closing.
    void Loading(engine::Vec2 point);
    void onBackKey() override;

    // The buttons.
    void backBtnCallBack();
    void soundBtnCallBack();
    void tutorailBtnCallBack();
    void editBtnCallBack();
    void aboutBtnCallBack();
    void controlBtnCallBack();
    void flagSelectionBtnCallBack();
    void fbLogintBtnCallBack();
    void fbLogoutBtnCallBack();

private:
    void intBtn();
    // The name is that of the tapped button, which loses its touch once the request is sent.
    void socialButtonPressed(const char* name, bool logsIn);
    void showSoundSwitch();
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    engine::Vec2 m_point;
};
