// SPDX-License-Identifier: GPL-3.0-or-later
// The boards' keyboard cursor: arrow keys walk it over the holes, Space or Enter clicks the hole under it, Escape puts a picked-up peg back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "rules/board.h"

namespace brix {

// The hole the cursor lands on when it takes one step from `from`: the neighbour in that
// direction, or `from` itself at the edge of the cross (the corners hold no holes).
Hole cursorStep(Hole from, ArrowArray direction);

// Watches the keys that reach any control of one board window, whichever control has the
// focus (the clean board's button or the skin board's hidden text box), so the designed focus
// stays as it is. Until a key is used the cursor is neither drawn nor acts: Space and Enter
// then still do what the focused control does with them. The first arrow key shows it; a
// mouse press on the window, Tab, or Escape with no peg picked up hide it again and hand
// Space and Enter back to the focused control.
class KeyboardCursor : public QObject {
    Q_OBJECT
public:
    struct Board {
        std::function<QWidget*(Hole)> holeControl;
        // Exactly what a left click on the hole does on this board.
        std::function<void(Hole)> press;
        // The hole of the picked-up peg, if a peg is picked up.
        std::function<std::optional<Hole>()> pickedUp;
    };

    KeyboardCursor(QWidget& window, Board board);
    ~KeyboardCursor() override;

    bool isShown() const { return shown_; }
    Hole hole() const { return hole_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was the cursor's.
    bool handleKey(int key);
    void show();
    void hide();
    void moveTo(Hole hole);
    void place();

    QWidget& window_;
    Board board_;
    QPointer<QWidget> frame_;
    Hole hole_;
    bool shown_ = false;
};

}  // namespace brix
