#pragma once

#include "book/workspaces/design.h"

namespace book {

enum class FrameState { Normal, Minimised, Maximised };

/// What a layout pass reads, in twips.
struct Room {
    float width;  ///< of the tab control
    float height; ///< of the tab control
    FrameState frameState;
    float searchListHeight = 300;
};

/// Moves and sizes the controls of one tab, and leaves all others as they are. No size falls below zero.
void layOutTab(Placement& placement, Role role, int tab, const Room& room);

/// The name of the grid that fills a tab.
QString gridName(int tab);

} // namespace book
