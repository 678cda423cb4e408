// The popup that lists the challenges received, finds out which are still open, and accepts one.
#pragma once

#include "core/ui/cricket_layer.h"
#include "engine/ui.h"
#include "multiplayer/presence_poll.h"

class InvitationRecivedLayer final : public CricketLayer {
public:
    static std::shared_ptr<InvitationRecivedLayer> create() { return engine::make<InvitationRecivedLayer>(); }
    void Loading(engine::Vec2 point);
    void onBackKey() override;

private:
    void initListView();
    void initLabelData();
    void markRows();
    void dismiss(const std::string& record);
    void invitationBtn(const std::string& record, engine::Widget& button);

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
    std::shared_ptr<engine::ListView> m_list;
    engine::Vec2 m_point;
    PresencePoll m_rooms{PresencePoll::Subject::Rooms};
    bool m_closing = false;
};
