// SPDX-License-Identifier: GPL-3.0-or-later
// The peg drag: which press may become one, the peg drawn following the pointer, and the jump made at the release.
#include "windows/board/peg_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace brix {

DragLayer::DragLayer(QWidget& board) : QWidget(&board) {
    setObjectName(QStringLiteral("dragLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void DragLayer::lift(const QPixmap& peg, QPoint topLeft) {
    peg_ = peg;
    at_ = topLeft;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update(pegRect());
}

void DragLayer::moveTo(QPoint topLeft) {
    if (topLeft == at_) return;
    const QRect before = pegRect();
    at_ = topLeft;
    // Only where the peg was and where it is now: a drag repaints two small squares a move.
    update(before);
    update(pegRect());
}

void DragLayer::drop() {
    peg_ = QPixmap();
    hide();
}

void DragLayer::paintEvent(QPaintEvent*) {
    if (peg_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(at_, peg_);
}

PegDrag::PegDrag(QWidget& window, DragBoard board) : QObject(&window), window_(window), board_(std::move(board)) {
    layer_ = new DragLayer(window_);
    for (Hole h = 0; h < kHoleCount; ++h) board_.holeControl(h)->installEventFilter(this);
}

std::optional<Hole> PegDrag::holeAt(QPoint inWindow) const {
    for (Hole h = 0; h < kHoleCount; ++h) {
        const QWidget* hole = board_.holeControl(h);
        const QRect place(hole->mapTo(&window_, QPoint(0, 0)), hole->size());
        // A quarter of a hole around it still counts, leaving the gaps between holes neutral.
        const int mx = place.width() / 4;
        const int my = place.height() / 4;
        if (place.adjusted(-mx, -my, mx, my).contains(inWindow)) return h;
    }
    return std::nullopt;
}

bool PegDrag::landing(Hole from, Hole to) const {
    const Pegs pegs = board_.game().pegs();
    for (const Move& m : allMoves())
        if (m.from == from && m.to == to && canJump(pegs, m)) return true;
    return false;
}

bool PegDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* control = static_cast<QWidget*>(watched);
    const QPoint inWindow = control->mapTo(&window_, mouse->position().toPoint());

    if (type == QEvent::MouseButtonPress) {
        source_.reset();
        if (mouse->button() != Qt::LeftButton || dragging_) return false;
        // Decided before the press acts (on the skin board it picks the peg up at once).
        for (Hole h = 0; h < kHoleCount; ++h) {
            if (board_.holeControl(h) != control) continue;
            const GameModel& game = board_.game();
            const std::optional<Hole> up = game.pickedUp();
            if (up == h || (!up && game.is(h, CellState::Peg))) {
                source_ = h;
                pressAt_ = inWindow;
            }
        }
        return false;
    }
    if (type == QEvent::MouseMove) {
        if (dragging_) {
            layer_->moveTo(inWindow - grip_);
            return true;
        }
        if (source_ && (mouse->buttons() & Qt::LeftButton) &&
            (inWindow - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            if (!begin()) return false;
            layer_->moveTo(inWindow - grip_);
            return true;
        }
        return false;
    }
    // The release.
    if (mouse->button() != Qt::LeftButton) return false;
    source_.reset();
    if (!dragging_) return false;
    finish(inWindow);
    return true;  // a drag is never also a click
}

bool PegDrag::begin() {
    const Hole from = *source_;
    const std::optional<CellState> state = board_.game().cellState(from);
    if (state != CellState::Peg && state != CellState::Selected) {
        source_.reset();
        return false;
    }
    QWidget* hole = board_.holeControl(from);
    const QPoint holeAt = hole->mapTo(&window_, QPoint(0, 0));
    grip_ = pressAt_ - holeAt;
    dragged_ = from;
    dragging_ = true;
    layer_->lift(board_.lifted(*state, hole->size()), holeAt);
    board_.showHole(from, CellState::Empty);
    return true;
}

void PegDrag::finish(QPoint inWindow) {
    const Hole from = dragged_;
    dragging_ = false;
    layer_->drop();
    // The hole shows the model again: whatever the release does next goes through the game.
    if (const std::optional<CellState> state = board_.game().cellState(from)) board_.showHole(from, *state);
    const std::optional<Hole> to = holeAt(inWindow);
    if (!to || !landing(from, *to)) return;
    // The clicks a player makes for this jump: the peg picked up (unless it is up already),
    // then the landing hole.
    if (board_.game().pickedUp() != from) board_.press(from);
    if (board_.game().pickedUp() == from) board_.press(*to);
}

}  // namespace brix
