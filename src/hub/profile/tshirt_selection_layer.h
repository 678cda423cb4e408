// The choice of the team shirt among those the player owns, with a way into the shop for the others.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/tables/records.h"
#include "core/ui/cricket_layer.h"

// The shirt ids (shirtIdAt of the positions) in the order they fill the slots: the owned ones first, each
// part in index order.
std::vector<int> shirtSlotOrder(const std::array<bool, kShirtCount>& owned);

class TShirtSelectionLayer : public CricketLayer {
public:
    static std::shared_ptr<TShirtSelectionLayer> create() { return engine::make<TShirtSelectionLayer>(); }
    bool init() override;
    void onBackKey() override;

    void tshirtBtnCallBack(int shirtId);
    void alert_tshirtBtnCallBack();
    void shopBtnCallBack();
    void backKeyEvent();
    // The slot that holds the k-th shirt of the slot order.
    engine::WidgetPtr slot(int k) const;

private:
    void Loading();
    void initflagTouchEvent();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
