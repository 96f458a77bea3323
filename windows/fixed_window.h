// What the menu and the clean board share as windows: fixed size, close box only, a set place.
#pragma once

#include <QWidget>

namespace brix {

// Twips as used for places and sizes: 15 twips to one logical pixel.
constexpr int px(int twips) { return twips / 15; }

// Makes the widget a fixed-size top-level window with a single border and only the close
// box, white, with the program icon, whose client area (not its frame) has the given size
// and sits at the given screen position (all in twips).
void makeFixedWindow(QWidget& window, int clientLeft, int clientTop, int clientWidth, int clientHeight);

// Places a child control, in twips from the top-left corner of the client area.
void placeTwips(QWidget& control, int left, int top, int width, int height);

}  // namespace brix
