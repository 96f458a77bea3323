// SPDX-License-Identifier: GPL-3.0-or-later
// What the skin window tests share: tiny skins made on the spot, and reading and clicking the skin board.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>
#include <memory>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "tests/support/window_test_support.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/controls/TransPicBox.h"

class QMenu;

namespace brix::test {

// The size each skin bitmap has, in pixels, when it fits the skin board's layout.
QSize skinBitmapSize(const QString& file);

// Writes a complete skin of 23 small bitmaps into <skinsFolder>/<name>, with SkinData.txt:
// white see-through corners on everything but the background, a border frame 40 pixels
// wide around a white middle, and a colour of its own for every file.
void writeTestSkin(const QString& skinsFolder, const QString& name);

// "Play Skin Style" as the player does it: a test skin "Wood" and a listing in the folder, the
// menu started, the skin picked and played; the skin board once it is on the screen.
frmBoardTemplate& playTestSkin(ProgramFolder& folder);

// A picture of the given size in one colour with a white square of `corner` pixels in each corner.
QImage cornerPicture(QSize size, QColor colour, int corner);

// "Peg", "Empty", "Selected" or "none": which reference picture object the hole shows.
QString holeState(const frmBoardTemplate& board, const QString& hole);
// Every hole's state, "A1=Peg" style, in name order.
QStringList boardStates(const frmBoardTemplate& board);
// Object names of the hint arrows that are not hidden, sorted.
QStringList visibleArrows(const frmBoardTemplate& board);

// A left click at a point of a top-level window, delivered the way the window system
// delivers it, so that the control the player sees there (masks included) receives it.
void clickWindowAt(QWidget& window, QPoint at);
// A click on the centre of a control, through its window.
void clickOnScreen(QWidget* control);
void clickHolesOnScreen(frmBoardTemplate& board, const QStringList& holes);

// One board of either kind ("clean" or "skin"), started the way the player starts it in a
// fresh program folder, and what a test does on it the way the player does it.
struct PlayedBoard {
    ProgramFolder folder;
    BoardWindow* window = nullptr;
    std::function<void(const QString&)> clickHole;
    std::function<QStringList()> arrows;
    std::function<QString(const QString&)> state;
    std::function<QWidget*(const QString&)> control;
    std::function<void()> toggleHints;

    // `beforeStart` runs on the folder before the menu comes up (a journal to keep, a file to write).
    explicit PlayedBoard(const QString& kind, const std::function<void(ProgramFolder&)>& beforeStart = {});

    // Holes, count and arrows once the timers have caught up: what the player sees.
    QString seen();
    // Waits until the timers have caught up with the last change.
    bool settle();
    // Keys go where the player's keys go: to the control that has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void jump(const QString& from, const QString& to);
    void rightClick(const QString& hole);
    // The board's right-click menu once it is on the screen; null if it never came.
    QMenu* menu();
};

}  // namespace brix::test
