// The choice of the team shirt among those the player owns, with a way into the shop for the others.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/tables/records.h"
#include "hub/profile/profile_choice_layer.h"

// The shirt ids (shirtIdAt of the positions) in the order they fill the slots: the owned ones first, each
// part in index order.
std::vector<int> shirtSlotOrder(const std::array<bool, kShirtCount>& owned);

class TShirtSelectionLayer : public ProfileChoiceLayer {
public:
    static std::shared_ptr<TShirtSelectionLayer> create() { return engine::make<TShirtSelectionLayer>(); }
    bool init() override;

    void tshirtBtnCallBack(int shirtId);
    void alert_tshirtBtnCallBack();
    void shopBtnCallBack();
    // The slot that holds the k-th shirt of the slot order.
    engine::WidgetPtr slot(int k) const;

protected:
    void beforeLeaving() override;

private:
    void Loading();
    void initflagTouchEvent();
};
