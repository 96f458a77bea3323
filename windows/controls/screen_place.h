// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's place on the screen: its designed place when it fits, the nearest place wholly on the screen otherwise.
#pragma once

#include <QWidget>

namespace brix {

// Each time the window is shown it is checked against the available area of its screen
// (without panels and docks) and moved the least needed to lie wholly inside it; a window
// that fits stays exactly where it is. Moving it afterwards (the skin board's drag) is left
// alone.
void keepOnScreen(QWidget& window);

// The move itself, for a window about to be shown or already on the screen.
void placeOnScreen(QWidget& window);

// Puts the window `gap` pixels beside the anchor window, on its right where the screen's
// available area has room, else on its left, else where the least move brings it wholly onto
// that area: the rule of rules/screen_place.h on the anchor's screen.
void placeBeside(QWidget& window, const QWidget& anchor, int gap);

}  // namespace brix
