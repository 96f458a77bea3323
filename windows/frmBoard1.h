// The clean board: a small fixed window of plain pictures on which a game is played.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

#include "rules/game.h"
#include "windows/held_arrows.h"
#include "windows/picture_box.h"

namespace brix {

class Forms;

// Object names, for finding controls: each hole bears its hole's name ("A1" .. "G3"); a
// hint arrow bears its array's name, an underscore and its index ("AR_0" .. "AD_18"); every
// other control bears its member's name ("PegRed", "Count_text", "Checker", ...).
class frmBoard1 : public QWidget, public BoardView {
    Q_OBJECT
public:
    explicit frmBoard1(Forms& forms, QWidget* parent = nullptr);
    ~frmBoard1() override;

    // Load: arrows hidden, nothing picked up, the move scan running.
    void Form_Load();

    void Hole_Click(Hole hole);
    void Command1_Click();  // "Show All Moves"
    void Checker_Timer();
    void count_timer_Timer();

    // BoardView: a hole's state is which reference control's picture object it shows.
    std::optional<CellState> cellState(Hole h) const override;
    void setCellState(Hole h, CellState s) override;
    void setArrowVisible(ArrowArray a, int index, bool visible) override;
    std::string countText() const override;
    void setCountText(std::string_view text) override;

    const GameValues& values() const { return values_; }

    // Controls.
    QTimer* count_timer = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Checker = nullptr;
    QLineEdit* Count_text = nullptr;
    QLabel* Label2 = nullptr;
    PictureBox* PegEmpty = nullptr;
    PictureBox* PegBlue = nullptr;
    PictureBox* PegRed = nullptr;
    // The 33 hole controls A1 .. G3, indexed by hole number (name order).
    std::array<PictureBox*, kHoleCount> Holes{};
    // The hint-arrow control arrays, indexed 0 .. 18 like the moves.
    std::array<PictureBox*, kArrowsPerArray> AR{};
    std::array<PictureBox*, kArrowsPerArray> AL{};
    std::array<PictureBox*, kArrowsPerArray> AU{};
    std::array<PictureBox*, kArrowsPerArray> AD{};
    QLabel* Label1 = nullptr;

protected:
    // Unload: the menu comes back; no score is recorded.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<PictureBox*, kArrowsPerArray>& arrows(ArrowArray a);
    PictureBox* reference(CellState s) const;

    Forms& forms_;
    GameValues values_;
    HeldArrows hints_{[this](ArrowArray a, int i, bool visible) {
        arrows(a)[static_cast<std::size_t>(i)]->setShown(visible);
    }};
};

// "Play Clean Style": the starting layout into the clean board (created and loaded on first
// use), the board shown, the menu hidden.
void StartCleanGame(Forms& forms);

}  // namespace brix
