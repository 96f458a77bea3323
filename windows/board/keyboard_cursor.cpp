// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor: which keys it takes, where it walks, and the ring it draws around its hole.
#include "windows/board/keyboard_cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "windows/board/accessible_board.h"

namespace brix {
namespace {

// The ring reaches 3 pixels out from the hole: 2 dark, then 3 bright, the last 2 of them over
// the hole's own edge.
constexpr int kRingOut = 3;
constexpr int kDarkBand = 2;
constexpr int kBrightBand = 3;

// A ring in two colours, dark outside and bright inside, so it stands out on white, on the
// red, blue and grey discs and on whatever colours a skin uses. It lies above every control
// and lets the mouse through.
class CursorRing : public QWidget {
public:
    explicit CursorRing(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("KeyboardCursor"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        band(painter, rect(), kDarkBand, QColor(0, 0, 0));
        band(painter, rect().adjusted(kDarkBand, kDarkBand, -kDarkBand, -kDarkBand), kBrightBand, QColor(255, 220, 0));
    }

private:
    static void band(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width), colour);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width), colour);
    }
};

std::optional<ArrowArray> directionOf(int key) {
    switch (key) {
        case Qt::Key_Right: return ArrowArray::AR;
        case Qt::Key_Left: return ArrowArray::AL;
        case Qt::Key_Up: return ArrowArray::AU;
        case Qt::Key_Down: return ArrowArray::AD;
        default: return std::nullopt;
    }
}

}  // namespace

Hole cursorStep(Hole from, ArrowArray direction) { return neighbour(from, direction).value_or(from); }

KeyboardCursor::KeyboardCursor(QWidget& window, Board board)
    : QObject(&window), window_(window), board_(std::move(board)), hole_(centreHole()) {
    frame_ = new CursorRing(&window);
    // Keys go to whichever control has the focus; the application sees them first.
    qApp->installEventFilter(this);
}

KeyboardCursor::~KeyboardCursor() { qApp->removeEventFilter(this); }

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_) return false;
    if (type != QEvent::KeyPress) {
        hide();
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys with Ctrl or Alt belong to the window's shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return handleKey(key->key());
}

bool KeyboardCursor::handleKey(int key) {
    if (const std::optional<ArrowArray> direction = directionOf(key)) {
        if (!shown_)
            show();
        else
            moveTo(cursorStep(hole_, *direction));
        return true;
    }
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!shown_) return false;
            board_.press(hole_);
            return true;
        case Qt::Key_Escape:
            if (const std::optional<Hole> picked = board_.pickedUp()) {
                // Clicking the picked-up peg is what puts it back.
                if (!shown_) show();
                board_.press(*picked);
                return true;
            }
            if (!shown_) return false;
            hide();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            hide();
            return false;
        default:
            return false;
    }
}

void KeyboardCursor::show() {
    shown_ = true;
    moveTo(hole_);
}

void KeyboardCursor::hide() {
    if (!shown_) return;
    shown_ = false;
    if (frame_) frame_->hide();
    if (QWidget* control = board_.holeControl(hole_)) setUnderKeyboardCursor(*control, false);
}

void KeyboardCursor::moveTo(Hole hole) {
    if (QWidget* old = board_.holeControl(hole_)) setUnderKeyboardCursor(*old, false);
    hole_ = hole;
    if (QWidget* control = board_.holeControl(hole_)) setUnderKeyboardCursor(*control, true);
    place();
}

void KeyboardCursor::place() {
    QWidget* control = board_.holeControl(hole_);
    if (!frame_ || !control) return;
    const QRect around(control->mapTo(&window_, QPoint(0, 0)), control->size());
    frame_->setGeometry(around.adjusted(-kRingOut, -kRingOut, kRingOut, kRingOut));
    // Controls added after the cursor was made must not cover it.
    frame_->raise();
    frame_->show();
}

}  // namespace brix
