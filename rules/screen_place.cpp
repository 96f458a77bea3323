// SPDX-License-Identifier: GPL-3.0-or-later
// The least move that brings a window wholly onto the screen.
#include "rules/screen_place.h"

#include <cstdlib>

namespace brix::layout {
namespace {

// The new start of a span [start, start + length) that must lie in [areaStart, areaStart + areaLength).
int fitSpan(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    if (start < areaStart) return areaStart;
    if (start + length > areaStart + areaLength) return areaStart + areaLength - length;
    return start;
}

}  // namespace

Rect placeInside(const Rect& client, const FrameMargins& frame, const Rect& area) {
    const int outerLeft = fitSpan(client.left - frame.left, frame.left + client.width + frame.right, area.left,
                                  area.width);
    const int outerTop = fitSpan(client.top - frame.top, frame.top + client.height + frame.bottom, area.top,
                                 area.height);
    return {outerLeft + frame.left, outerTop + frame.top, client.width, client.height};
}

Rect placeBeside(const Rect& anchor, const Rect& client, const FrameMargins& frame, const Rect& area, int gap) {
    const int top = anchor.top + frame.top;
    const Rect right{anchor.left + anchor.width + gap + frame.left, top, client.width, client.height};
    const Rect left{anchor.left - gap - frame.right - client.width, top, client.width, client.height};
    const Rect rightPlaced = placeInside(right, frame, area);
    if (rightPlaced == right) return right;
    const Rect leftPlaced = placeInside(left, frame, area);
    if (leftPlaced == left) return left;
    const auto moved = [](const Rect& from, const Rect& to) {
        return std::abs(to.left - from.left) + std::abs(to.top - from.top);
    };
    return moved(left, leftPlaced) < moved(right, rightPlaced) ? leftPlaced : rightPlaced;
}

}  // namespace brix::layout
