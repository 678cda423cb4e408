// The choice of the nationality flag, which also decides the country that the player's squad comes from.
#pragma once

#include <string>

#include "hub/profile/profile_choice_layer.h"

class FlagSelectionLayer : public ProfileChoiceLayer {
public:
    static std::shared_ptr<FlagSelectionLayer> create() { return engine::make<FlagSelectionLayer>(); }
    bool init() override;

    const std::string& chosenFlag() const { return m_chosenFlag; }
    void enableChangTeamConfirmation(bool shown);
    void flagBtnCallBack(const std::string& code);
    void Conf_yesBtnCallBack();
    void Conf_cancelBtnCallBack();

private:
    void Loading();
    void initflagTouchEvent();
    void initflagTouchImg();

    std::string m_chosenFlag;
};
