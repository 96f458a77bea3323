// SPDX-License-Identifier: GPL-3.0-or-later
// The keys and the right-click menu for what a board offers besides the designed game: undo, redo, restart, the hint, the coach.
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;

namespace brix {

class BoardWindow;


// Made by a board window once its controls exist; it acts only through the board's public
// API. Keys are caught before the focused control sees them: the skin board's focus rests in
// a text box that would otherwise take the letters.
class PlayAssist : public QObject {
    Q_OBJECT
public:
    explicit PlayAssist(BoardWindow& board);

    // The right-click menu at a screen point; it goes away by itself.
    void showMenu(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // The zoom entries and the switches of what the board shows beside the designed game.
    void addViewMenu(QMenu& menu);

    BoardWindow& board_;
};

}  // namespace brix
