// SPDX-License-Identifier: GPL-3.0-or-later
// Brings a window wholly onto its screen when it is shown, by the rule of layout/screen_place.h.
#include "windows/controls/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "layout/screen_place.h"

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

// The least size the window's layout gives its controls.
QSize leastSize(const QWidget& window) { return window.minimumSizeHint().expandedTo(window.minimumSize()); }

void setClient(QWidget& window, const layout::Rect& client, const layout::Rect& placed) {
    // setGeometry places the client area, as the windows' designed places do.
    if (placed != client) window.setGeometry(placed.left, placed.top, placed.width, placed.height);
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

class ScreenFitter : public QObject {
public:
    ScreenFitter(QWidget& window, std::function<QWidget*()> besideWhat)
        : QObject(&window), besideWhat_(std::move(besideWhat)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto& window = *static_cast<QWidget*>(watched);
        if (!event->spontaneous()) {
            fitOnScreen(window);
            const QWidget* anchor = besideWhat_ ? besideWhat_() : nullptr;
            if (anchor && anchor->isVisible()) {
                placeBeside(window, *anchor, kGap, true);
                fitOnScreen(window);
            }
            mapping_ = true;
        } else if (mapping_) {
            // Mapped, the window knows the frame the window manager gave it, which may be larger
            // than the one guessed before: once more, so that it is wholly on the screen with it.
            // Later moves are the player's.
            mapping_ = false;
            fitOnScreen(window);
        }
        return false;
    }

private:
    static constexpr int kGap = 8;
    std::function<QWidget*()> besideWhat_;
    bool mapping_ = false;
};

}  // namespace

void placeOnScreen(QWidget& window) {
    const QScreen* screen = screenFor(window);
    if (!screen) return;
    const layout::Rect client = fromQRect(window.geometry());
    setClient(window, client, layout::placeInside(client, frameOf(window), fromQRect(screen->availableGeometry())));
}

void keepOnScreen(QWidget& window) { new ScreenKeeper(window); }

void fitOnScreen(QWidget& window) {
    const QScreen* screen = screenFor(window);
    if (!screen) return;
    const layout::Rect client = fromQRect(window.geometry());
    const QSize least = leastSize(window);
    setClient(window, client,
              layout::fitInside(client, frameOf(window), fromQRect(screen->availableGeometry()), least.width(),
                                least.height()));
}

void keepFittedOnScreen(QWidget& window, std::function<QWidget*()> besideWhat) {
    new ScreenFitter(window, std::move(besideWhat));
}

void placeBeside(QWidget& window, const QWidget& anchor, int gap, bool mayNarrow) {
    const QScreen* screen = anchor.screen();
    if (!screen) return;
    const layout::Rect client = fromQRect(window.geometry());
    const layout::FrameMargins frame = frameOf(window);
    const layout::Rect area = fromQRect(screen->availableGeometry());
    const layout::Rect anchorFrame = fromQRect(anchor.frameGeometry());
    layout::Rect placed =
        layout::placeBeside(anchorFrame, client, frame, area, gap, mayNarrow ? leastSize(window).width() : 0);
    // Narrower, its wrapped lines may need more height: it grows down (or is moved up) by that much.
    if (placed.width != client.width && window.hasHeightForWidth()) {
        const int height = window.heightForWidth(placed.width);
        if (height > placed.height) {
            placed.height = height;
            placed = layout::placeInside(placed, frame, area);
        }
    }
    setClient(window, client, placed);
}

}  // namespace brix
