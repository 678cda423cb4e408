// How the menu screens, drawn for the whole 640 by 960 design, shrink to stay whole where a window shows less
// of it: a squarer window crops the top and bottom, a longer one the sides.
#pragma once

#include "engine/node.h"

// The scale at which the design shows whole in the visible part of the window; 1 where all of it shows.
// `reserved` is the height kept clear, top and bottom together, for bars pinned to the visible edges: the
// part of the design between them shrinks to fit what is left between them.
float screenFitScale(float reserved = 0);

// The scale at which the design's width fits the visible width; for panels pinned to a side edge.
float screenWidthFitScale();

// The scale at which a part, scaled about its anchor, keeps its own parts within the visible width; for a row
// or a sheet pinned to the top or bottom edge.
float partWidthFitScale(const engine::Node& part);

// Shrinks a panel or a layer about its middle (a panel with no size about its origin) until its parts, hidden
// ones too, lie in the visible part of the window, and never further than that scale: a popup narrower than
// the design keeps more of its size on a long narrow window.
void fitToScreen(engine::Node& panel, float reserved = 0);

// Sets the text of a part larger in its parent where the part's scale on screen leaves text that the design
// draws at least 20 units high smaller than that, as far as its fit width allows; a fitted panel does so
// itself, rows added to it later call it.
void keepTextReadable(engine::Node& part);

// Grows a button about its anchor where the screen's shrinking leaves it smaller than a finger's 64 units.
void keepTouchable(engine::Node& button);
