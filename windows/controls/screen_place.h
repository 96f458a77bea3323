// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's place on the screen: its designed place when it fits, the nearest place wholly on the screen otherwise.
#pragma once

#include <QWidget>
#include <functional>

namespace brix {

// Each time the window is shown it is checked against the available area of its screen
// (without panels and docks) and moved the least needed to lie wholly inside it; a window
// that fits stays exactly where it is. Moving it afterwards (the skin board's drag) is left
// alone.
void keepOnScreen(QWidget& window);

// The move itself, for a window about to be shown or already on the screen.
void placeOnScreen(QWidget& window);

// For a window whose layout lets it shrink: each time it is shown it is cut down to the
// available area of its screen (frame included, never below its least size) and placed wholly
// on it; when `besideWhat` names a window on the screen, it first goes beside that one (as
// placeBeside with narrowing puts it). A window that fits keeps its size and place.
void keepFittedOnScreen(QWidget& window, std::function<QWidget*()> besideWhat = {});

// The cut and the move themselves, for a window about to be shown or already on the screen.
void fitOnScreen(QWidget& window);

// Puts the window `gap` pixels beside the anchor window, on its right where the screen's
// available area has room, else on its left, else where the least move brings it wholly onto
// that area: the rule of layout/screen_place.h on the anchor's screen. With `mayNarrow`, a
// window that has the width on neither side but whose layout lets it be narrower takes the
// room of the roomier side (and the height its wrapped lines then need) rather than covering
// the anchor.
void placeBeside(QWidget& window, const QWidget& anchor, int gap, bool mayNarrow = false);

}  // namespace brix
