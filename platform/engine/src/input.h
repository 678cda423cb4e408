// Which layers take touches and the back key, and the delivery of both to them.
#pragma once

#include "engine/layer.h"
#include "engine/widget.h"

namespace engine::input {

// A layer joins when it enters or enables, and then ranks as the latest among its equals.
void addTouchLayer(Layer& layer);
void removeTouchLayer(Layer& layer);
void addBackKeyLayer(Layer& layer);
void removeBackKeyLayer(Layer& layer);

// Layers below `first` are offered the touch before all others, and keep the back key to themselves while
// one of them wants it.
void touch(TouchPhase phase, Vec2 point, const Node& first);
void backKey(const Node& first);

// Ends the touch under way, telling the layers that claimed it.
void cancelTouch();

// Forgets every layer.
void reset();

} // namespace engine::input
