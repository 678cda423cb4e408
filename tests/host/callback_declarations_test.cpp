// The host declares the game's callbacks for itself. Functions with C linkage cannot be overloaded, so this
// file stops compiling as soon as the two sides disagree about a signature; a name that only the host knows
// fails to link.
#include "backend/native_callbacks.h"
#include "core/bridges/native_callbacks.h"
#include "host/game_callbacks.h"
