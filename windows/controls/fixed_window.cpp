// SPDX-License-Identifier: GPL-3.0-or-later
// The common window frame of the menu and the clean board.
#include "windows/controls/fixed_window.h"

#include <QPalette>

#include "windows/controls/fonts.h"
#include "windows/controls/pictures.h"
#include "windows/controls/screen_place.h"

namespace brix {

void makeFixedWindow(QWidget& window, const layout::Rect& client) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QRect place = toQRect(client);
    window.setFixedSize(place.size());
    // setGeometry places the client area; move() would place the frame instead.
    window.setGeometry(place);
    keepOnScreen(window);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Controls without a font of their own use the classic 8 pt dialog font.
    window.setFont(namedFont(kMsSansSerif, 8));
    window.setWindowIcon(programIcon());
}

void placeTwips(QWidget& control, const layout::Rect& place) { control.setGeometry(toQRect(place)); }

}  // namespace brix
