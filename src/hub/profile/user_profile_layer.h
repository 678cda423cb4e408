// The player's card, with the panel from which flag, shirt and name are changed.
#pragma once

#include "core/ui/cricket_layer.h"

class UserProfileLayer : public CricketLayer {
public:
    static std::shared_ptr<UserProfileLayer> create() { return engine::make<UserProfileLayer>(); }
    // The profile that an edit screen pushes back in: built, with its edit panel open.
    static std::shared_ptr<UserProfileLayer> createAfterEdit();

    OpenKind getMoveDirection() const { return m_moveDirection; }
    void setMoveDirection(OpenKind kind) { m_moveDirection = kind; }
    void Loading(engine::Vec2 point);
    void enableEditPanel(bool open);
    void onBackKey() override;

    // The buttons of the card and of its edit panel.
    void editBtnCallBack();
    void bgBtnCallBack();
    void backBtnCallBack();
    void flagSelectionBtnCallBack();
    void tshirtBtnCallBack();
    void editnameBtnCallBack();

private:
    void fillCard();
    void buildEditPanel();
    void fitSheetToRows();
    void goToEditScreen(MenuState state, const std::function<engine::NodePtr()>& makeScreen);
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    engine::WidgetPtr m_editPanel;
    // The sheet's own height, before it is raised clear of a row.
    float m_sheetHeight = 0;
    engine::Vec2 m_point;
    OpenKind m_moveDirection = OpenKind::Slide;
};
