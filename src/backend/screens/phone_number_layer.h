// The popup in which the player types a display name. It opens as it is made.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class PhoneNumberLayer : public CricketLayer {
public:
    static std::shared_ptr<PhoneNumberLayer> create();
};
