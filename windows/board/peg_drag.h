// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a peg from its hole to the landing hole of a jump, on either board, through the same clicks a player makes.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "rules/board.h"
#include "rules/game.h"

namespace brix {

// What a drag needs of its board; every part works through the board's public game.
struct DragBoard {
    std::function<QWidget*(Hole)> holeControl;
    std::function<const GameModel&()> game;
    // Exactly what a left click on the hole does on this board.
    std::function<void(Hole)> press;
    // Gives a hole the picture of a state for as long as the drag lasts (or back at its end).
    std::function<void(Hole, CellState)> showHole;
    // The peg of a state as it looks on this board, at a size, transparent around it.
    std::function<QPixmap(CellState, QSize)> lifted;
};

// The peg in flight, drawn over every control of the board and never in the way of the mouse.
class DragLayer : public QWidget {
    Q_OBJECT
public:
    explicit DragLayer(QWidget& board);
    void lift(const QPixmap& peg, QPoint topLeft);
    void moveTo(QPoint topLeft);
    void drop();
    bool carrying() const { return !peg_.isNull(); }
    QRect pegRect() const { return QRect(at_, peg_.size() / peg_.devicePixelRatio()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap peg_;
    QPoint at_;
};

// A press on a peg (the picked-up one, or any when none is), a move past the platform's
// drag distance, and the peg follows the pointer with its hole shown empty. Released over
// the landing hole of a jump, the jump is made by the very clicks that make it by hand;
// released anywhere else, the peg goes back and the board is as the press left it (the skin
// board acts on the press, so there the peg stays picked up; the clean board acts on the
// release, so there nothing changed). A press and release without that move is the
// designed click, untouched.
class PegDrag : public QObject {
    Q_OBJECT
public:
    PegDrag(QWidget& window, DragBoard board);

    bool dragging() const { return dragging_; }
    // The hole under a point of the window, counting a margin around each hole.
    std::optional<Hole> holeAt(QPoint inWindow) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool landing(Hole from, Hole to) const;
    bool begin();
    void finish(QPoint inWindow);

    QWidget& window_;
    DragBoard board_;
    DragLayer* layer_ = nullptr;
    std::optional<Hole> source_;  // a press that may become a drag
    QPoint pressAt_;              // in the window
    QPoint grip_;                 // where in the peg the pointer holds it
    Hole dragged_ = 0;            // the peg in flight, while dragging
    bool dragging_ = false;
};

}  // namespace brix
