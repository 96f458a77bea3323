// SPDX-License-Identifier: GPL-3.0-or-later
// What the menu and the clean board share as windows: fixed size, close box only, a set place.
#pragma once

#include <QRect>
#include <QWidget>

#include "layout/layout.h"

namespace brix {

// A place in twips as the window system takes it, in logical pixels.
inline QRect toQRect(const layout::Rect& twips) {
    const layout::Rect p = twips.pixels();
    return {p.left, p.top, p.width, p.height};
}

// Makes the widget a fixed-size top-level window with a single border and only the close
// box, white, with the program icon, whose client area (not its frame) has the given size
// and sits at the given screen position.
void makeFixedWindow(QWidget& window, const layout::Rect& client);

// Places a child control relative to the top-left corner of the client area.
void placeTwips(QWidget& control, const layout::Rect& place);

}  // namespace brix
