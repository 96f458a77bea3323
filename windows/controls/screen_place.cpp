// SPDX-License-Identifier: GPL-3.0-or-later
// Brings a window wholly onto its screen when it is shown, by the rule of rules/screen_place.h.
#include "windows/controls/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "rules/screen_place.h"

namespace brix {
namespace {

layout::Rect fromQRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

// Before a window is first mapped the window manager has not told how wide its frame is;
// until then a title bar and thin borders of the style's size stand in for it, so a title
// bar is never put above the top of the screen.
layout::FrameMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

QScreen* screenFor(const QWidget& window) {
    if (QScreen* s = QGuiApplication::screenAt(window.geometry().center())) return s;
    return QGuiApplication::primaryScreen();
}

class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The Show that the program's own show() sends comes before the window is mapped, so
        // the window appears at its final place.
        if (event->type() == QEvent::Show && !event->spontaneous())
            placeOnScreen(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void placeOnScreen(QWidget& window) {
    const QScreen* screen = screenFor(window);
    if (!screen) return;
    const layout::Rect client = fromQRect(window.geometry());
    const layout::Rect placed = layout::placeInside(client, frameOf(window), fromQRect(screen->availableGeometry()));
    // setGeometry places the client area, as the windows' designed places do.
    if (placed != client) window.setGeometry(placed.left, placed.top, placed.width, placed.height);
}

void keepOnScreen(QWidget& window) { new ScreenKeeper(window); }

void placeBeside(QWidget& window, const QWidget& anchor, int gap) {
    const QScreen* screen = anchor.screen();
    if (!screen) return;
    const layout::Rect client = fromQRect(window.geometry());
    const layout::Rect placed = layout::placeBeside(fromQRect(anchor.frameGeometry()), client, frameOf(window),
                                                    fromQRect(screen->availableGeometry()), gap);
    if (placed != client) window.setGeometry(placed.left, placed.top, placed.width, placed.height);
}

}  // namespace brix
