// The common window frame of the menu and the clean board.
#include "windows/fixed_window.h"

#include <QPalette>

#include "windows/fonts.h"
#include "windows/pictures.h"

namespace brix {

void makeFixedWindow(QWidget& window, int clientLeft, int clientTop, int clientWidth, int clientHeight) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(px(clientWidth), px(clientHeight));
    // setGeometry places the client area; move() would place the frame instead.
    window.setGeometry(px(clientLeft), px(clientTop), px(clientWidth), px(clientHeight));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Controls without a font of their own use the classic 8 pt dialog font.
    window.setFont(namedFont(kMsSansSerif, 8));
    window.setWindowIcon(programIcon());
}

void placeTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(px(left), px(top), px(width), px(height));
}

}  // namespace brix
