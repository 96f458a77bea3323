// SPDX-License-Identifier: GPL-3.0-or-later
// What the skin window tests share: tiny skins made on the spot, and reading and clicking the skin board.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "windows/board/frmBoardTemplate.h"
#include "windows/controls/TransPicBox.h"

namespace brix::test {

class ProgramFolder;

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

}  // namespace brix::test
