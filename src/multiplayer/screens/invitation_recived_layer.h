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
    void update(float seconds) override;

private:
    void initListView();
    void initLabelData();
    void markRows();
    // A touch on a row, which a gone challenge's row takes: it removes the challenge.
    void invitePanelSelect(const std::string& record, engine::Widget& body, engine::TouchPhase phase);
    void cancelBtn(const std::string& record);
    void addEnergyPopup();
    void invitationBtn(const std::string& record, engine::Widget& button);
    void refresh();
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
    std::shared_ptr<engine::ListView> m_list;
    engine::Vec2 m_point;
    PresencePoll m_rooms{PresencePoll::Subject::Rooms};
    std::vector<engine::WidgetPtr> m_rows;
    std::size_t m_shown = 0;
    bool m_checking = false;
};
