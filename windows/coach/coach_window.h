// SPDX-License-Identifier: GPL-3.0-or-later
// "Brix Coach": a small window beside the board that follows the game with the engine's figures.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/coach.h"
#include "analysis/game_session.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace brix {

class BoardWindow;
class CoachEngine;

// Follows one board at a time: after every change of its pegs it shows the figures it knows
// at once and "…" for those the engine is still working out, and the game as numbered jumps,
// with the jumps redo would play after them. It never waits for the engine.
//
// In a problem the figure "centre" says the problem's goal ("Goal: one peg in E6 — ...").
//
// The game list marks the jump after which one peg in D4 (in a problem, its goal) could no
// longer be reached, and the one after which no finish with one peg was left, each with a line
// of its own below the jump;
// a click on that line takes the board back to just before the jump. When a game ends with the
// coach open, the coach keeps the finished game and its marks until the next game or its close:
// "Copy game" still copies it, and a click on its list says how to see it again. A position with
// no jump left says what the game reached in place of the figures only a jump could change.
// The engine is asked nothing while the coach is hidden, except for a hint.
//
// The list follows the keyboard as it follows a click: the arrow keys, Home, End and Enter take
// the board to the line they reach, and a reader is told the line. Long lines wrap: the window
// keeps one width, whatever its lines say, so nothing moves under the pointer.
//
// Object names: the figure labels "pegsLeft", "jumpsNow", "centre", "onePeg", "bestFinish",
// "keeping", the note "note", the list "gameList", the buttons "copyGame" and "showSolution".
// A mark's line carries kMarkRole: "centreLost" (in a problem "goalLost"), "onePegLost", or both
// with a space between when one jump lost both.
class CoachWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMarkRole = Qt::UserRole + 1;

    explicit CoachWindow(CoachEngine& engine);
    ~CoachWindow() override;

    // The board the coach follows now; none when no board is open.
    void follow(BoardWindow* board);
    BoardWindow* board() const { return board_.data(); }

    // The followed board's game is over and the board is going: keep showing that game.
    void keepFinishedGame();
    bool showsFinishedGame() const { return finished_; }

    // Beside the followed board, on its right where the screen has room, else on its left, else
    // narrowed to the room on the roomier side, else moved the least that brings it wholly onto
    // the screen.
    void placeBesideBoard();

    // "Copy game" and "Show a solution", as their buttons do.
    void copyGame();
    void showSolution();

    // The board has shown the engine's hint (or learnt there is none): the note says what the
    // player should know about it. True when the note matters enough to bring the coach up.
    bool hintShown(const std::optional<analysis::CoachHint>& hint);

signals:
    // The player closed the window with its close box.
    void closedByPlayer();
    // A solution was put on the followed board, for redo to play.
    void solutionShown(brix::BoardWindow* board);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The followed board's game changed; only a change that can move the pegs asks for a refresh.
    void gameChanged(const analysis::GameChange& change);
    void refresh();
    void showFigures(std::uint64_t position, const analysis::CoachFigures& figures, std::optional<analysis::Goal> goal);
    void takeSolution(std::uint64_t position, const std::vector<int>& line, std::optional<analysis::Goal> goal);
    void showMarks(std::uint64_t start, const std::vector<int>& jumps, std::optional<analysis::Goal> goal,
                   const analysis::GameMarks& marks);
    // The position the followed game started from.
    std::uint64_t gameStart() const;
    // The goal's line is as tall as its longest text for the goal needs.
    void roomForGoalLine(const std::optional<analysis::Goal>& goal);
    void fillGameList();
    void lineClicked(QListWidgetItem* item);
    // The board to the point the line stands for (a finished game's: the player told how to see it).
    void goToLine(QListWidgetItem* item);
    // The game as "Copy game" puts it on the clipboard: a problem's with its start and goal.
    QString gameCopy() const;
    // The two figure lines of a game that is over.
    QString finishedWith(int pegs) const;
    QString noJumpLeft() const;
    std::uint64_t position() const;
    // The goal of the followed board's game: none for the standard game.
    std::optional<analysis::Goal> currentGoal() const;

    CoachEngine& engine_;
    QPointer<BoardWindow> board_;
    QPointer<QObject> boardObject_;  // the same board, for its events
    std::vector<QMetaObject::Connection> boardLinks_;
    std::uint64_t shown_ = 0;     // the position the figures are about
    std::uint64_t askedFor_ = 0;  // the position the engine was last asked about
    std::optional<analysis::Goal> shownGoal_;  // and the goals they were about
    std::optional<analysis::Goal> askedGoal_;
    bool solutionWanted_ = false;
    bool finished_ = false;     // showing a finished game whose board is gone
    std::vector<int> line_;     // the jumps listed: played, then those redo would play
    std::size_t played_ = 0;
    std::vector<int> markedLine_;  // the jumps the marks are about,
    std::uint64_t markedStart_ = 0;  // from this start,
    std::optional<analysis::Goal> markedGoal_;  // for this goal
    std::vector<int> marksAskedFor_;
    std::uint64_t marksAskedStart_ = 0;
    std::optional<analysis::Goal> marksAskedGoal_;
    analysis::GameMarks marks_;
    bool filling_ = false;     // the list is being made afresh: its changes are not the player's
    int chosenRow_ = -1;       // the line the keys went to last, kept while the board stands there
    std::uint64_t keptStart_ = 0;               // a finished game's start and goal,
    std::optional<analysis::Goal> keptAim_;     // once its board is gone
    // A change of the board is shown once the board has repainted; a burst of undos shows once.
    QTimer refreshSoon_;

    QLabel* pegsLeft_ = nullptr;
    QLabel* jumpsNow_ = nullptr;
    QLabel* centre_ = nullptr;
    QLabel* onePeg_ = nullptr;
    QLabel* bestFinish_ = nullptr;
    QLabel* keeping_ = nullptr;
    QLabel* note_ = nullptr;
    QListWidget* gameList_ = nullptr;
    QPushButton* copyGame_ = nullptr;
    QPushButton* showSolution_ = nullptr;
    int widthBeforeNarrowing_ = 0;  // the width it had before the screen made it narrower
};

}  // namespace brix
