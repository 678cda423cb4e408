// Asks the player to rate the game in the store. The hub queues it after every tenth match.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class RatingLayer : public CricketLayer {
public:
    static std::shared_ptr<RatingLayer> create();
    bool init() override;
    void onBackKey() override;

private:
    void rateBtnCallBack();
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
