// Stand-ins, for these tests, of what other parts of the game do not have yet. Every definition is weak, so
// that the real one wins wherever it exists.
#include "multiplayer/chat_layer.h"
