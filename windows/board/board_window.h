// SPDX-License-Identifier: GPL-3.0-or-later
// What both board windows are: a game model drawn on hole pictures, the two timers, the game end, and the board's public game API.
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/game_session.h"
#include "analysis/problems.h"
#include "rules/game.h"
#include "windows/board/board_timer.h"
#include "windows/controls/picture.h"

class QLabel;
class QLineEdit;

class QMenu;

namespace brix {

class BoardZoom;
class KeyboardCursor;
class PegDrag;
class PlayMarks;
enum class SeeWhat;

// A board's title while it holds a problem: "Brix Problem: Cross, 9 pegs to one peg in D4".
QString problemWindowTitle(const analysis::Problem& problem);


// Whether a game had help toward its goal: a hint shown, or the coach's solution (which the
// player then replays with redo). Undos are the player's own work.
bool hadHelp(const analysis::HelpUsed& help);

// A board window draws the game of its GameSession: every change of the session's GameModel is
// drawn at once (a hole written gets the reference picture of its state, so the picture
// identity always says what the model says), and its Checker and count_timer tick on it. Which
// game it is, how it ends and what help it had are the session's; the board asks it and shows
// the answer. It knows no other window; it reports what happened through its signals, and
// everything beside the designed game (undo and hint keys, the coach, the keyboard cursor,
// assistive tools) works through the public API below.
class BoardWindow : public QWidget, private GameObserver {
    Q_OBJECT
public:
    ~BoardWindow() override;

    // Load: arrows hidden, nothing picked up, the move scan running.
    void Form_Load();

    // --- The game, read ---------------------------------------------------------------
    const GameModel& game() const { return session_.game(); }
    // Which game this is, its line, its help and how it stands.
    const analysis::GameSession& session() const { return session_; }
    const GameValues& values() const { return game().values(); }
    std::string countText() const { return game().countText(); }
    // What the hole's picture shows, told by picture identity; none when it shows no
    // reference picture. The game itself never reads pictures: this is for checking them.
    virtual std::optional<CellState> cellState(Hole h) const = 0;

    // --- The game, played -------------------------------------------------------------
    // The starting layout, as "Play Clean Style" and "Play Skin Style" write it.
    void writeStartingLayout();
    // A new game from any position: nothing picked up, no history.
    void startFrom(Pegs pegs);
    // Exactly what a left click on the hole does on this board.
    virtual void pressHole(Hole hole) { playClick(hole); }
    bool undo();
    bool redo();
    bool restart();
    // Takes the board to the point after `jumps` jumps of the whole line, played and kept.
    bool goTo(std::size_t jumps);
    // Puts a line of jumps from the present position where redo will play it.
    void setRedoLine(const std::vector<int>& line);
    // A past game shown along its line, from the standard start with its line ready for redo:
    // its end, reached again, was settled when it was played, so it asks for no name, writes no
    // record and leaves the board open. The first jump off the line makes it a new game.
    void replayGame(const std::vector<int>& line);
    // A past game played on: its line played through the history, so undo takes it back jump
    // by jump, with the help it had used.
    void continueGame(const std::vector<int>& line, const analysis::HelpUsed& help);
    // Asks whoever answers hints (hintRequested); the answer comes back through showHint.
    void requestHint();
    // Shows a jump on the board until the next click or key; false when it does not fit.
    bool showHint(int moveId);
    void endHint();
    // The coach showed the way to the goal: help the game has had.
    void solutionShown();
    // Asks for the coach to be shown or hidden (coachRequested).
    void requestCoach();
    // Asks for the player's statistics (statisticsRequested).
    void requestStatistics();

    // --- A problem in place of the standard game ----------------------------------------
    // Starts the problem: its start on the board (undo and restart go back to it), its goal for
    // the hint and the coach, its name and goal in the title. It ends in boxes of its own: the
    // goal reached says "Solved" (problemSolved), no jump left short of it says so, and either
    // way the board stays open. The record is never read or written in a problem.
    // writeStartingLayout goes back to the standard game and its title.
    void playProblem(const analysis::Problem& problem);
    const std::optional<analysis::Problem>& problem() const { return session_.problem(); }
    // The goal the game is played toward; none for the standard game (one peg, in D4 at best).
    std::optional<analysis::Goal> goal() const;
    // Asks for the problems window (problemsRequested).
    void requestProblems();
    // The problem the "Solved" box offers next (none: the box offers nothing). Whoever knows
    // what the player has solved says it when the board reports problemSolved.
    void offerNextProblem(std::optional<analysis::Problem> next) { nextProblem_ = std::move(next); }
    // While a problem is played, its goal hole is ringed ("goalMark", over the hole's picture,
    // never in the way of a click) and a label names the problem and its goal ("problemLabel");
    // both are made with the first problem and hidden outside one.
    QWidget* goalMark() const { return goalMark_; }
    QLabel* problemLabel() const { return problemLabel_; }

    // --- The view -----------------------------------------------------------------------
    // The whole window scaled, 1 being the designed window pixel for pixel; never beyond the
    // free area of its screen. The player's choice is remembered per board and comes back at
    // the next Load.
    double zoom() const;
    // Returns the zoom set, which the screen may have bounded.
    double setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // As large as the screen's free area allows.
    void zoomToFit();

    // What the board shows beside its designed pictures, each on its own switch, off until
    // the player turns it on, and kept.
    bool seeing(SeeWhat what) const;
    void setSeeing(SeeWhat what, bool on);
    // Made at Load; the marks of what happened over the board.
    PlayMarks* playMarks() const { return marks_; }

    // --- Controls ---------------------------------------------------------------------
    // The control that shows a hole.
    virtual QWidget* holeControl(Hole hole) const = 0;
    // Made at Load; walks the holes with the arrow keys.
    KeyboardCursor* keyboardCursor() const { return cursor_; }
    // Made at Load; drags a peg to its landing hole.
    PegDrag* pegDrag() const { return drag_; }

    void Checker_Timer();
    virtual void count_timer_Timer();

    BoardTimer* Checker = nullptr;
    BoardTimer* count_timer = nullptr;

signals:
    // The window has closed, by its close box, its exit button or the game end.
    void closed();
    // The game end wrote a new record; the text is the record as the menu shows it.
    void recordWritten(const QString& menuText);
    // The game end did not write the record (it could not, or another program's better record
    // came first): the menu should show what the file holds.
    void recordNotWritten();
    // The game end is over and the board closed: the menu should be back.
    void gameFinished();
    // The game changed: a jump, an undo, a redo, a restart, a new game, the line redo plays, a
    // hint or the solution shown, the game's end or the close. The notice says which, with the
    // line, whether a jump is left and how the game stands.
    void gameChanged(const brix::analysis::GameChange& change);
    // The player asked for a hint (H or the right-click menu).
    void hintRequested();
    // The player asked for the coach (C or the right-click menu).
    void coachRequested();
    // The player asked for the statistics (S or the right-click menu).
    void statisticsRequested();
    // The player asked for the problems window (P).
    void problemsRequested();
    // The problem on the board has reached its goal by `line`, its jumps from the problem's
    // start; `helped` when a hint or the coach's solution was shown on the way.
    void problemSolved(const brix::analysis::Problem& problem, const std::vector<int>& line, bool helped);
    // The right-click menu is about to open: the program adds the entries it offers on
    // every window (Help, About) to the board's own.
    void contextMenuOpening(QMenu* menu);

protected:
    // The timers get their designed intervals; they start with Form_Load and the window.
    BoardWindow(std::filesystem::path programFolder, int checkerInterval, int countInterval);

    // One click on a hole and the hint toggle, as the player makes them.
    void playClick(Hole hole);
    void playHintToggle();

    // The title the board has outside a problem.
    virtual QString standardTitle() const = 0;
    // What the window's Load adds to the common one.
    virtual void loadWindow() {}
    // Gives a hole the reference picture of a state.
    virtual void drawHole(Hole hole, CellState state) = 0;
    // A peg of a state as this board draws it, at a size, transparent around it.
    virtual QPixmap liftedPeg(CellState state, QSize size) const = 0;
    // Shows or hides one hint arrow control.
    virtual void applyArrow(ArrowArray a, int index, bool visible) = 0;
    // Where the problem's label goes on this board, in the window's pixels.
    virtual QRect problemLabelPlace() const = 0;
    // The text box that holds Count_text.
    virtual QLineEdit* countBox() const = 0;
    // The controls a screen reader asks for the pegs left and the hint toggle's state.
    virtual QWidget* countControl() const = 0;
    virtual QWidget* hintToggleControl() const = 0;

    // However the window goes, its timers stop with it (it is deleted a little later and no
    // tick may run a scan or a game end before) and it says so.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void holeWritten(Hole hole, CellState state) override;
    void countWritten(const std::string& text) override;
    void arrowChanged(ArrowArray array, int index, bool shown) override;
    void historyChanged(HistoryChange change) override;

    // Count_text's box shows the model's text, put right if anything else wrote into it.
    void showCount();
    // Something the ticks read has changed (a hole, a value, a count box): both timers tick
    // again. Between such changes a tick can change nothing, so they sleep.
    void wakeTicks();
    void countTimerTick();
    // Runs from the recount on, once Checker has stopped: the score settled, the board closed.
    void endGame();
    // A problem's game has no jump left: solved or stuck, said in a box; the board stays open.
    void endProblemGame(analysis::GameEnd end);
    // Leaving a problem, the board takes its standard title back, unless someone has titled it
    // since (as the skin game does before its starting layout).
    void leaveProblemTitle();
    // The goal's ring and the problem's label, shown for the problem on the board or hidden.
    void showProblemGoal();

    analysis::GameSession session_;
    std::optional<analysis::Problem> nextProblem_;
    QWidget* goalMark_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    std::filesystem::path bestScoreFile_;
    KeyboardCursor* cursor_ = nullptr;
    PegDrag* drag_ = nullptr;
    PlayMarks* marks_ = nullptr;
    std::unique_ptr<BoardZoom> zoom_;
};

// The controls both boards have, of the kind each board is built from: the 33 holes, the
// three reference pictures and the four hint-arrow arrays. A hole shows the picture object of
// the reference control of its state.
template <class Control>
class BoardWindowOf : public BoardWindow {
public:
    std::optional<CellState> cellState(Hole h) const override {
        const QPixmap* shown = pictureOf(*Holes[static_cast<std::size_t>(h)]).get();
        if (!shown) return std::nullopt;  // no picture is no state, even before the first layout
        for (CellState s : {CellState::Empty, CellState::Peg, CellState::Selected})
            if (shown == pictureOf(*reference(s)).get()) return s;
        return std::nullopt;
    }

    QWidget* holeControl(Hole h) const override { return Holes[static_cast<std::size_t>(h)]; }

    // The arrow control array of a direction.
    std::array<Control*, kArrowsPerArray>& arrows(ArrowArray a) {
        switch (a) {
            case ArrowArray::AR: return AR;
            case ArrowArray::AL: return AL;
            case ArrowArray::AU: return AU;
            case ArrowArray::AD: break;
        }
        return AD;
    }

    Control* PegEmpty = nullptr;
    Control* PegRed = nullptr;
    Control* PegBlue = nullptr;
    // The 33 hole controls A1 .. G3, indexed by hole number (name order).
    std::array<Control*, kHoleCount> Holes{};
    // The hint-arrow control arrays, indexed 0 .. 18 like the moves.
    std::array<Control*, kArrowsPerArray> AR{};
    std::array<Control*, kArrowsPerArray> AL{};
    std::array<Control*, kArrowsPerArray> AU{};
    std::array<Control*, kArrowsPerArray> AD{};

protected:
    using BoardWindow::BoardWindow;

    void drawHole(Hole h, CellState s) override {
        Holes[static_cast<std::size_t>(h)]->setPicture(pictureOf(*reference(s)));
    }

    QPixmap liftedPeg(CellState s, QSize size) const override { return liftedPicture(*reference(s), size); }

    void applyArrow(ArrowArray a, int index, bool visible) override {
        showControl(*arrows(a)[static_cast<std::size_t>(index)], visible);
    }

private:
    Control* reference(CellState s) const {
        switch (s) {
            case CellState::Empty: return PegEmpty;
            case CellState::Peg: return PegRed;
            case CellState::Selected: break;
        }
        return PegBlue;
    }
};

}  // namespace brix
