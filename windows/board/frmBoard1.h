// SPDX-License-Identifier: GPL-3.0-or-later
// The clean board: a small fixed window of plain pictures on which a game is played.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "windows/board/board_window.h"
#include "windows/controls/picture_box.h"

namespace brix {

// Object names, for finding controls: each hole bears its hole's name ("A1" .. "G3"); a
// hint arrow bears its array's name, an underscore and its index ("AR_0" .. "AD_18"); every
// other control bears its member's name ("PegRed", "Count_text", "Checker", ...).
class frmBoard1 : public BoardWindowOf<PictureBox> {
    Q_OBJECT
public:
    explicit frmBoard1(const std::filesystem::path& programFolder);
    ~frmBoard1() override;

    // The board's title outside a problem, "Brix Play", in the player's language.
    static QString gameTitle();

    void Hole_Click(Hole hole);
    void Command1_Click();  // "Show All Moves"

    // Controls.
    QPushButton* Command1 = nullptr;
    QLineEdit* Count_text = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    // Outside a problem: the title it is made with.
    QString standardTitle() const override { return gameTitle(); }
    QRect problemLabelPlace() const override;
    QLineEdit* countBox() const override { return Count_text; }
    QWidget* countControl() const override { return Count_text; }
    QWidget* hintToggleControl() const override { return Command1; }
};

}  // namespace brix
