// The screen of one joined event: the chosen one, else the first joined. With neither it gives way to the
// list.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

struct TimedEvent;

class EventRoomLayer : public CricketLayer {
public:
    static std::shared_ptr<EventRoomLayer> create() { return engine::make<EventRoomLayer>(); }
    // Created and loaded.
    static std::shared_ptr<EventRoomLayer> build();
    void Loading();
    void update(float seconds) override;

private:
    void alignUI();
    void initPageView(const TimedEvent& event);
    void showBalance();
    void EnterEventBtnCallBack(int roomIndex);
    void backBtnCallBack();

    engine::WidgetPtr m_layout;
};
