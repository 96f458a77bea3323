// SPDX-License-Identifier: GPL-3.0-or-later
// The least move that brings a window wholly onto the screen.
#include "layout/screen_place.h"

#include <algorithm>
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

Rect fitInside(const Rect& client, const FrameMargins& frame, const Rect& area, int minWidth, int minHeight) {
    const int width = std::max(minWidth, std::min(client.width, area.width - frame.left - frame.right));
    const int height = std::max(minHeight, std::min(client.height, area.height - frame.top - frame.bottom));
    return placeInside({client.left, client.top, width, height}, frame, area);
}

Rect placeBeside(const Rect& anchor, const Rect& client, const FrameMargins& frame, const Rect& area, int gap,
                 int minWidth) {
    const int top = anchor.top + frame.top;
    const Rect right{anchor.left + anchor.width + gap + frame.left, top, client.width, client.height};
    const Rect left{anchor.left - gap - frame.right - client.width, top, client.width, client.height};
    const Rect rightPlaced = placeInside(right, frame, area);
    if (rightPlaced == right) return right;
    const Rect leftPlaced = placeInside(left, frame, area);
    if (leftPlaced == left) return left;
    // The width each side leaves between the anchor and the area's edge, frame and gap taken off;
    // where that is too little, the gap may close.
    const auto roomRight = [&](int g) {
        return area.left + area.width - (anchor.left + anchor.width + g) - frame.left - frame.right;
    };
    const auto roomLeft = [&](int g) { return anchor.left - g - area.left - frame.left - frame.right; };
    if (roomRight(gap) < client.width && roomLeft(gap) < client.width && minWidth > 0) {
        if (std::max(roomRight(gap), roomLeft(gap)) < minWidth) gap = 0;
        const int room = std::max(roomRight(gap), roomLeft(gap));
        if (room >= minWidth) {
            const Rect narrow = roomRight(gap) >= roomLeft(gap)
                                    ? Rect{anchor.left + anchor.width + gap + frame.left, top, room, client.height}
                                    : Rect{anchor.left - gap - frame.right - room, top, room, client.height};
            return placeInside(narrow, frame, area);
        }
    }
    const auto moved = [](const Rect& from, const Rect& to) {
        return std::abs(to.left - from.left) + std::abs(to.top - from.top);
    };
    return moved(left, leftPlaced) < moved(right, rightPlaced) ? leftPlaced : rightPlaced;
}

}  // namespace brix::layout
