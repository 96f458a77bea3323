// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows beside the designed pictures, each on a switch of its own: the last jump's path, the jump in flight, the landing holes, a large hint arrow.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "rules/board.h"
#include "rules/game.h"

namespace brix {

// Each is off until the player turns it on, so a new player meets the designed board.
enum class SeeWhat {
    LastJump,   // the last jump's path, drawn faintly for a moment
    Flight,     // the jumping peg flies and the jumped one fades
    Landing,    // the picked-up peg's landing holes lightly marked
    HintArrow,  // the hint's jump as an arrow across the holes, readable at any size
};

// The switches, kept in the player's view settings.
bool seeing(SeeWhat what);
void setSeeing(SeeWhat what, bool on);

// What the marks need of their board, all read through its public game.
struct MarkedBoard {
    std::function<QWidget*(Hole)> holeControl;
    std::function<const GameModel&()> game;
    std::function<QPixmap(CellState, QSize)> lifted;
};

// A see-through layer over the whole board window that takes no input and is hidden while
// it has nothing to show. The animations run only while they show something and stop by
// themselves; any press on the board ends them at once.
class PlayMarks : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFlightMs = 120;
    static constexpr int kPathMs = 700;

    PlayMarks(QWidget& window, MarkedBoard board);

    // A jump was made (by a click, a drag, redo or a hint's click).
    void jumped(int moveId);
    // Something on the board changed: a hole, the pick-up, a hint.
    void boardChanged();
    // Ends every animation, drawing their last frame.
    void finishNow();
    bool animating() const;
    // A switch turned on or off here: drawn (or cleared) at once and kept.
    bool isOn(SeeWhat what) const { return on_[static_cast<std::size_t>(what)]; }
    void setOn(SeeWhat what, bool on);

signals:
    // A jump's animation began (it may have ended by the time anyone looks).
    void animationStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint centreOf(Hole h) const;
    QRect holeRect(Hole h) const;
    void paintPath(QPainter& painter) const;
    void paintFlight(QPainter& painter) const;
    void paintLanding(QPainter& painter) const;
    void paintHintArrow(QPainter& painter) const;
    void refresh();

    QWidget& window_;
    MarkedBoard board_;
    std::optional<Move> last_;
    QVariantAnimation path_;
    QVariantAnimation flight_;
    std::optional<Hole> landingFor_;
    std::optional<int> hint_;
    std::array<bool, 4> on_{};
};

}  // namespace brix
