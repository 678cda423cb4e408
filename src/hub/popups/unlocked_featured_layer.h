// Tells the player that something new is open. Built when it is queued, shown later by the hub.
#pragma once

#include <memory>

#include "core/constants/unlocks.h"
#include "core/ui/cricket_layer.h"

class UnLockedFeaturedLayer : public CricketLayer {
public:
    static std::shared_ptr<UnLockedFeaturedLayer> create();

    // The index is a row of the room or the tournament table; the other kinds ignore it.
    void Loading(Unlock kind, int index);
    void onBackKey() override;

    Unlock kind() const { return m_kind; }
    int index() const { return m_index; }

private:
    void initpanelData();
    void showNamedUnlock(const char* panel, const std::string& name);
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    Unlock m_kind = Unlock::Buddies;
    int m_index = -1;
};
