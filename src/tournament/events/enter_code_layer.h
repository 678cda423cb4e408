// Takes the code of the chosen event and, when it is right, joins the event and leads to its room.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"
#include "engine/label.h"

class EnterCodeLayer : public CricketLayer {
public:
    static std::shared_ptr<EnterCodeLayer> create() { return engine::make<EnterCodeLayer>(); }
    void Loading();

private:
    void textFieldEvent(engine::TextField::Event event);
    void goBtnCallBack();
    void flashWrongCode();
    void leave(MenuState state, const engine::NodePtr& next);

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_go;
    engine::NodePtr m_wrongCode;
    std::shared_ptr<engine::TextField> m_field;
};
