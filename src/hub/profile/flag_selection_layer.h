// The choice of the nationality flag, which also decides the country that the player's squad comes from.
#pragma once

#include <string>

#include "core/ui/cricket_layer.h"

class FlagSelectionLayer : public CricketLayer {
public:
    static std::shared_ptr<FlagSelectionLayer> create() { return engine::make<FlagSelectionLayer>(); }
    bool init() override;
    void onBackKey() override;

    const std::string& chosenFlag() const { return m_chosenFlag; }
    void enableChangTeamConfirmation(bool shown);
    void flagBtnCallBack(const std::string& code);
    void Conf_yesBtnCallBack();
    void Conf_cancelBtnCallBack();
    void backKeyEvent();

private:
    void Loading();
    void initflagTouchEvent();
    void initflagTouchImg();

    std::string m_chosenFlag;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
