// A rule that wrongly knows a screen and the window library.
#pragma once

#include <SDL2/SDL.h>

#include "high/screen.h"
