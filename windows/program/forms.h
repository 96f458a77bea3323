// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, one instance each, created (and loaded) on first use, and the wiring between them.
#pragma once

#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/coach.h"
#include "analysis/problems.h"
#include "journal/game_record.h"

#include "windows/help/help_desk.h"
#include "windows/program/game_keeper.h"
#include "windows/program/hint_router.h"

namespace brix {

class BoardWindow;
class CoachEngine;
class CoachWindow;
class frmMenu;
class frmBoard1;
class frmBoardTemplate;
class ProblemsWindow;
class StatisticsWindow;
struct SkinImages;

// Owns nothing but the knowledge of which windows are open, and connects what one window
// reports to what another does: the windows themselves know none of the others. Which journal
// game each board holds is the GameKeeper's, the hint's way to the engine the HintRouter's. A board
// window deletes itself when it closes (its state goes with it), so the next use creates and
// loads it afresh.
class Forms {
public:
    // The coach reads its table from `tableFile` when first asked (none: it works without).
    explicit Forms(std::filesystem::path programFolder, std::filesystem::path tableFile = {});
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // The folder that holds the executable; every file the program opens lives here.
    const std::filesystem::path& programFolder() const { return programFolder_; }

    frmMenu& menu();
    frmBoard1& cleanBoard();
    frmBoardTemplate& skinBoard();

    // Null when the window is not open.
    frmMenu* menuIfOpen() const;
    frmBoard1* cleanBoardIfOpen() const;
    frmBoardTemplate* skinBoardIfOpen() const;
    // The boards open now, the clean one first.
    std::vector<BoardWindow*> openBoards() const;

    // Every game on either board is kept in the journal file from now on; without a file (the
    // default) no game is kept. The journal is opened when the first game begins or the
    // statistics are first asked for, not before.
    void keepJournalIn(std::filesystem::path file);
    // The journal, opened on first use; null when no file was given.
    journal::Journal* journal();

    // S or the right-click menus: "Brix Statistics", made on first use, shown, brought to
    // the front and read afresh.
    StatisticsWindow& showStatistics();
    StatisticsWindow* statisticsIfOpen() const;
    // A past game on a board of its kind. A finished one stands at its start with its whole line
    // ready for redo and the coach beside it to step through it; one not finished stands where
    // it was left, to be played on as the same game. False (the player told why) when its skin
    // cannot be loaded.
    bool replayGame(const journal::GameRecord& game);
    bool continueGame(std::int64_t id, const journal::GameRecord& game);

    // "Play Clean Style": the starting layout into the clean board, the board shown, the menu hidden.
    void startCleanGame();
    // "Play Skin Style" once the skin has been read whole: the caption, the skin's pictures and
    // the starting layout into the skin board, the board shown, the menu hidden.
    void startSkinGame(const SkinImages& skin);

    // The coach's engine and window, made on first use; the window follows the board in play.
    // A player who never asks for the coach never has one made.
    CoachEngine& coachEngine();
    CoachWindow& coach();
    CoachWindow* coachIfMade() const;
    // C or the board's menu: shows the coach beside the board, or hides it.
    void toggleCoach();
    // The coach, made if need be, placed beside the board in play and shown.
    void showCoachBesideBoard();

    // Help and About, for every window.
    HelpDesk& help() { return help_; }

    // "Brix Problems", made on first use; P on a board and the right-click menus show it, with
    // the solved marks the journal holds (none without a journal).
    ProblemsWindow& problems();
    ProblemsWindow* problemsIfMade() const;
    void showProblems();
    // A problem on the clean board, or on the skin board with the skin picked in the menu (when
    // that skin cannot be read, the menu's box says why and nothing opens). One board at a time:
    // the other board, when open, closes first, its game kept as it stands.
    void startProblem(const analysis::Problem& problem, bool onSkinBoard);

private:
    void connectBoard(BoardWindow& board);
    // The board of the kind with the starting layout, made afresh (one of that kind still
    // open closes first, and its game is kept as it stands); null when its skin cannot be loaded.
    BoardWindow* freshBoard(const journal::BoardKind& kind, QWidget* askedFrom);
    void presentBoard(BoardWindow& board);
    // The board the player is playing on, when it is on the screen.
    QWidget* boardInPlay() const;
    // With no board on the screen, a window not yet up comes up over the menu.
    void comeUpOverMenu(QWidget& window);
    // A window the program opens beside the board in play, whenever it is shown: cut down to
    // the screen where it must be, and wholly on it.
    void keepBesideBoard(QWidget& window);
    // The entries every right-click menu of the program ends with, the board's and the menu
    // window's alike: this is the one place they are listed.
    void addProgramEntries(QMenu& menu, QWidget& window);
    // A board came up: the coach follows it, and comes back if it was open last time.
    void boardShown(BoardWindow& board);
    // A board's problem reached its goal: marked in the journal and in the problems window.
    // The board's "Solved" box then offers the level's next unsolved problem.
    void problemSolved(BoardWindow& board, const analysis::Problem& problem, const std::vector<int>& line, bool helped);

    std::filesystem::path programFolder_;
    std::filesystem::path tableFile_;
    std::filesystem::path journalFile_;
    // Before the games that write to it, so that it goes after them and takes their last states.
    std::unique_ptr<journal::Journal> journal_;
    GameKeeper keeper_{[this] { return journal(); }};
    HintRouter hints_{*this};
    QPointer<StatisticsWindow> statistics_;
    QPointer<frmMenu> menu_;
    QPointer<frmBoard1> board1_;
    QPointer<frmBoardTemplate> boardTemplate_;
    CoachEngine* engine_ = nullptr;
    QPointer<CoachWindow> coach_;
    QPointer<BoardWindow> playing_;  // the board shown last, while it is open
    QPointer<ProblemsWindow> problems_;
    bool coachWanted_ = false;  // the coach was open when the player last left it
    HelpDesk help_;
};

}  // namespace brix
