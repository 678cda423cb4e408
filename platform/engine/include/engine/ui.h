// Everything a screen needs: widgets, layouts, actions and the director.
#pragma once

#include "engine/director.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
