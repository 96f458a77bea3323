// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo, restart, the hint, the coach, the statistics and the problems on a board's keys and right-click menu.
#include "windows/board/play_assist.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <cmath>

#include "windows/board/board_window.h"
#include "windows/board/play_marks.h"

namespace brix {

// Filters go on the board window and on every child widget that exists at this moment; a widget
// created later gets no filter, so its keys skip these shortcuts. Being the board's child, this
// object is deleted with it.
PlayAssist::PlayAssist(BoardWindow& board) : QObject(&board), board_(board) {
    board_.installEventFilter(this);
    for (QWidget* child : board_.findChildren<QWidget*>()) child->installEventFilter(this);
}

void PlayAssist::showMenu(const QPoint& globalPos) {
    // A fresh menu is built for each opening and deleted when it closes, so its enabled states
    // always reflect the game as it stands when it opens.
    auto* menu = new QMenu(&board_);
    menu->setObjectName(QStringLiteral("boardMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The keys are shown after a tab and work through the board's own key handling, so no
    // second shortcut competes with them.
    const auto item = [&](const char* name, const QString& text, bool enabled, auto act) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        // Each handler runs its action only while the board still exists when the entry is chosen.
        QPointer<BoardWindow> board(&board_);
        connect(action, &QAction::triggered, this, [board, act] {
            if (board) act(*board);
        });
    };
    // The states are read once, while the menu is built; a menu left open does not follow later
    // changes to the game.
    const GameModel& game = board_.game();
    item("actionUndo", tr("Undo\tCtrl+Z"), game.history().canUndo(), [](BoardWindow& b) { b.undo(); });
    item("actionRedo", tr("Redo\tCtrl+Shift+Z"), game.history().canRedo(), [](BoardWindow& b) { b.redo(); });
    // Restart is offered even before any jump is made, as soon as a peg is picked up.
    item("actionRestart", tr("Restart\tCtrl+R"), game.history().canUndo() || game.pickedUp().has_value(),
         [](BoardWindow& b) { b.restart(); });
    menu->addSeparator();
    // Hint is enabled only when some jump is possible on the board; Coach is always enabled.
    item("actionHint", tr("Hint\tH"), game.anyJump(), [](BoardWindow& b) { b.requestHint(); });
    item("actionCoach", tr("Coach\tC"), true, [](BoardWindow& b) { b.requestCoach(); });
    addViewMenu(*menu);
    // Listeners of this signal can still add entries before the menu appears; popup does not
    // block.
    emit board_.contextMenuOpening(menu);
    menu->popup(globalPos);
}

void PlayAssist::addViewMenu(QMenu& menu) {
    QMenu* view = menu.addMenu(tr("View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    QPointer<BoardWindow> board(&board_);
    const auto zoomItem = [&](const char* name, const QString& text, double zoom) {
        QAction* action = view->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        // An entry is checked only when the zoom matches it to within 1e-9: at 1.5 only "150 %" is
        // checked, and a zoom between the entries, such as 1.25, checks none.
        action->setChecked(std::abs(board_.zoom() - zoom) < 1e-9);
        connect(action, &QAction::triggered, this, [board, zoom] {
            if (board) board->setZoom(zoom);
        });
    };
    zoomItem("actionZoom100", tr("100 %\tCtrl+0"), 1.0);
    zoomItem("actionZoom150", tr("150 %"), 1.5);
    zoomItem("actionZoom200", tr("200 %"), 2.0);
    zoomItem("actionZoom300", tr("300 %"), 3.0);
    QAction* fit = view->addAction(tr("Fit to screen"));
    fit->setObjectName(QStringLiteral("actionZoomFit"));
    connect(fit, &QAction::triggered, this, [board] {
        if (board) board->zoomToFit();
    });
    view->addSeparator();
    const auto seeItem = [&](const char* name, const QString& text, SeeWhat what) {
        QAction* action = view->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        // The check is set before the handler is connected, so setting the initial state does not
        // call setSeeing.
        action->setChecked(board_.seeing(what));
        // Toggled passes the new checked state, so unchecking an entry turns its mark off.
        connect(action, &QAction::toggled, this, [board, what](bool on) {
            if (board) board->setSeeing(what, on);
        });
    };
    seeItem("actionSeeLastJump", tr("Show the last jump"), SeeWhat::LastJump);
    seeItem("actionSeeFlight", tr("Animate jumps"), SeeWhat::Flight);
    seeItem("actionSeeLanding", tr("Mark landing holes"), SeeWhat::Landing);
    seeItem("actionSeeHintArrow", tr("Large hint arrow"), SeeWhat::HintArrow);
}

bool PlayAssist::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key handled here is consumed and does not end the hint: pressing H while a hint shows
        // goes straight to requestHint.
        if (handleKey(key->key(), key->modifiers())) return true;
        // Any other key ends a shown hint and then goes where it was going.
        board_.endHint();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The press is not consumed, so the click still reaches its control.
        board_.endHint();  // so does a click anywhere on the board
    } else if (event->type() == QEvent::ContextMenu && watched == &board_) {
        // A right press never acts as a click on a hole or a button.
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // Only the board's own context-menu event is handled here; a child that leaves the event
        // unaccepted passes it up to the board, where it is caught.
        menuEvent->accept();
        showMenu(menuEvent->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool PlayAssist::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    // Only these four modifiers are compared, so the keypad flag on a keypad plus does not stop
    // Ctrl+Plus from matching. For example, Ctrl+Shift+Z leaves Ctrl|Shift here and leads to redo.
    const auto mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier) {
        // The comma makes the call and then returns true.
        if (key == Qt::Key_Z) return board_.undo(), true;
        if (key == Qt::Key_Y) return board_.redo(), true;
        if (key == Qt::Key_R) return board_.restart(), true;
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) return board_.zoomIn(), true;
        if (key == Qt::Key_Minus) return board_.zoomOut(), true;
        if (key == Qt::Key_0) return board_.setZoom(1.0), true;
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Plus) {
        return board_.zoomIn(), true;  // where plus is a shifted key
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_Z) return board_.redo(), true;
    } else if (mods == Qt::NoModifier) {
        // Bare letters count only with no modifier at all; Shift+H falls through to the focused
        // control.
        if (key == Qt::Key_H) return board_.requestHint(), true;
        if (key == Qt::Key_C) return board_.requestCoach(), true;
        if (key == Qt::Key_S) return board_.requestStatistics(), true;
        if (key == Qt::Key_P) return board_.requestProblems(), true;
    }
    // Unmatched keys go on to their target.
    return false;
}

}  // namespace brix
