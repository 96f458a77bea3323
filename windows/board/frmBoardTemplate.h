// SPDX-License-Identifier: GPL-3.0-or-later
// The skin board: a borderless window drawn entirely from a skin's bitmaps, on which a game is played.
#pragma once

#include <QLineEdit>
#include <array>
#include <filesystem>

#include "windows/board/board_window.h"
#include "windows/controls/TransPicBox.h"

namespace brix {

// Every visible part is a TransPicBox whose bitmap the skin load gives it; each control
// keeps its place whatever the size of its bitmap. Holes and the two buttons act when a
// left press gives them the input focus, which then goes back to the background, so every
// click acts exactly once; showing the window makes nothing act.
//
// Object names, for finding controls: each hole bears its hole's name ("A1" .. "G3"); a
// hint arrow or digit bitmap bears its array's name, an underscore and its index ("AR_0" ..
// "AD_18", "NBR_0" .. "NBR_9"); every other control bears its member's name.
class frmBoardTemplate : public BoardWindowOf<TransPicBox> {
    Q_OBJECT
public:
    explicit frmBoardTemplate(const std::filesystem::path& programFolder);
    ~frmBoardTemplate() override;

    // The board's title outside a problem, "Brix: The Game", in the player's language; the
    // skin game gives it to the window (which is made as "Form1") before its first layout.
    static QString gameTitle();

    void Hole_GotFocus(Hole hole);
    // A press from the keyboard or an assistive tool acts as the hole getting the focus does.
    void pressHole(Hole hole) override { Hole_GotFocus(hole); }
    void TransPicBox5_GotFocus();  // show-moves button
    void TransPicBox3_GotFocus();  // exit button
    void count_timer_Timer() override;

    // Controls.
    TransPicBox* TransPicBox1 = nullptr;  // board background, opaque; holds the focus between clicks
    TransPicBox* TransPicBox2 = nullptr;  // border; drags the window
    TransPicBox* TransPicBox3 = nullptr;  // exit button
    TransPicBox* TransPicBox4 = nullptr;  // pegs-left picture
    TransPicBox* TransPicBox5 = nullptr;  // show-moves button
    TransPicBox* TransPicBox6 = nullptr;  // title
    std::array<TransPicBox*, 10> NBR{};  // the digit bitmaps, out of sight
    TransPicBox* Count1 = nullptr;       // tens digit shown
    TransPicBox* Count2 = nullptr;       // units digit shown
    QLineEdit* Count_text = nullptr;     // pegs left as text, out of sight
    QLineEdit* Text1 = nullptr;          // tens digit as text, out of sight
    QLineEdit* Text2 = nullptr;          // units digit as text, out of sight; first in keyboard order

protected:
    // The border drags the window.
    void loadWindow() override;
    // Outside a problem: the title every skin game gives it.
    QString standardTitle() const override { return gameTitle(); }
    QRect problemLabelPlace() const override;
    QLineEdit* countBox() const override { return Count_text; }
    QWidget* countControl() const override { return TransPicBox4; }
    QWidget* hintToggleControl() const override { return TransPicBox5; }
};

}  // namespace brix
