// The skin board: a borderless window drawn entirely from a skin's bitmaps, on which a game is played.
#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <array>

#include "rules/game.h"
#include "windows/held_arrows.h"
#include "windows/TransPicBox.h"

namespace brix {

class Forms;

// Every visible part is a TransPicBox whose bitmap the skin load gives it; each control
// keeps its place whatever the size of its bitmap. Holes and the two buttons act when a
// left press gives them the input focus, which then goes back to the background, so every
// click acts exactly once; showing the window makes nothing act.
//
// Object names, for finding controls: each hole bears its hole's name ("A1" .. "G3"); a
// hint arrow or digit bitmap bears its array's name, an underscore and its index ("AR_0" ..
// "AD_18", "NBR_0" .. "NBR_9"); every other control bears its member's name.
class frmBoardTemplate : public QWidget, public BoardView {
    Q_OBJECT
public:
    explicit frmBoardTemplate(Forms& forms, QWidget* parent = nullptr);
    ~frmBoardTemplate() override;

    // Load: arrows hidden, nothing picked up, the move scan running, the border dragging the window.
    void Form_Load();

    void Hole_GotFocus(Hole hole);
    void TransPicBox5_GotFocus();  // show-moves button
    void TransPicBox3_GotFocus();  // exit button
    void Checker_Timer();
    void count_timer_Timer();

    // BoardView: a hole's state is which reference control's picture object it shows.
    std::optional<CellState> cellState(Hole h) const override;
    void setCellState(Hole h, CellState s) override;
    void setArrowVisible(ArrowArray a, int index, bool visible) override;
    std::string countText() const override;
    void setCountText(std::string_view text) override;

    const GameValues& values() const { return values_; }

    // The arrow control array of a direction.
    std::array<TransPicBox*, kArrowsPerArray>& arrows(ArrowArray a);

    // Controls.
    TransPicBox* TransPicBox1 = nullptr;  // board background, opaque; holds the focus between clicks
    TransPicBox* TransPicBox2 = nullptr;  // border; drags the window
    TransPicBox* TransPicBox3 = nullptr;  // exit button
    TransPicBox* TransPicBox4 = nullptr;  // pegs-left picture
    TransPicBox* TransPicBox5 = nullptr;  // show-moves button
    TransPicBox* TransPicBox6 = nullptr;  // title
    TransPicBox* PegEmpty = nullptr;
    TransPicBox* PegRed = nullptr;
    TransPicBox* PegBlue = nullptr;
    // The 33 hole controls A1 .. G3, indexed by hole number (name order).
    std::array<TransPicBox*, kHoleCount> Holes{};
    // The hint-arrow control arrays, indexed 0 .. 18 like the moves.
    std::array<TransPicBox*, kArrowsPerArray> AR{};
    std::array<TransPicBox*, kArrowsPerArray> AL{};
    std::array<TransPicBox*, kArrowsPerArray> AU{};
    std::array<TransPicBox*, kArrowsPerArray> AD{};
    std::array<TransPicBox*, 10> NBR{};  // the digit bitmaps, out of sight
    TransPicBox* Count1 = nullptr;       // tens digit shown
    TransPicBox* Count2 = nullptr;       // units digit shown
    QLineEdit* Count_text = nullptr;     // pegs left as text, out of sight
    QLineEdit* Text1 = nullptr;          // tens digit as text, out of sight
    QLineEdit* Text2 = nullptr;          // units digit as text, out of sight; first in keyboard order
    QTimer* Checker = nullptr;
    QTimer* count_timer = nullptr;

protected:
    // However the window goes, its timers stop with it and the menu comes back (unless the
    // menu itself is closing), so the program never runs on with no window shown.
    void closeEvent(QCloseEvent* event) override;

private:
    TransPicBox* reference(CellState s) const;

    Forms& forms_;
    GameValues values_;
    HeldArrows hints_{[this](ArrowArray a, int i, bool visible) {
        arrows(a)[static_cast<std::size_t>(i)]->setVisible(visible);
    }};
    // What Count_text shows. Only this window writes it (it is disabled and locked), so the
    // ticks compare with this instead of reading the text box back.
    std::string countText_ = "32";
};

}  // namespace brix
