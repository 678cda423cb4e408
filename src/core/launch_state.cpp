// The launch's two globals, apart from the launch itself so that what reads them need not bring it along.
#include "core/launch_state.h"

#include "core/util/single_instance.h"

engine::Size _globalDeviceResolution;
bool GLOBAL_BOOL_REWARD_JSON_LOAD = false;

namespace {

const bool kResetsWithTheInstances = single_instance::resetWithAll([] {
    _globalDeviceResolution = {};
    GLOBAL_BOOL_REWARD_JSON_LOAD = false;
});

} // namespace
