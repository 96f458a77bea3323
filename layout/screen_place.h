// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes on a screen: its designed place (or beside another window), or the nearest place that lies wholly on the screen.
#pragma once

#include "layout/layout.h"

namespace brix::layout {

// How far a window's frame reaches beyond its client area on each side, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The client area's place, in pixels, such that the whole window (client area and frame)
// lies inside `area`, moved the least from `client`: a window that fits where it is stays
// there, one that sticks out over an edge is pushed back just to that edge. A window larger
// than the area along an axis keeps its top (or left) edge on the area's, so the title bar
// and close box stay reachable. The size never changes.
Rect placeInside(const Rect& client, const FrameMargins& frame, const Rect& area);

// The client area's place and size for a window that may shrink: no larger than the area
// leaves room for with the frame (nor smaller than `minWidth` x `minHeight`), then placed by
// placeInside. A window that fits keeps its size and place.
Rect fitInside(const Rect& client, const FrameMargins& frame, const Rect& area, int minWidth, int minHeight);

// The client area's place for a window that goes beside another one, whose whole window
// (frame included) is `anchor`: `gap` pixels to its right, tops level, where the whole window
// lies inside `area` there; else as far to its left where it lies inside there. Where neither
// side has the width for it, a window that may be as narrow as `minWidth` takes the width the
// roomier side has (the right on a tie), tops level or moved up or down the least; where even
// that is too narrow for it without the gap, it goes right against the anchor. Else the
// side whose place placeInside moves the least (the right on a tie), moved by it. Only the
// narrowing ever changes the size; a `minWidth` of 0 (or the window's width) forbids it.
Rect placeBeside(const Rect& anchor, const Rect& client, const FrameMargins& frame, const Rect& area, int gap,
                 int minWidth = 0);

}  // namespace brix::layout
