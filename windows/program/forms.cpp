// SPDX-License-Identifier: GPL-3.0-or-later
// Creates each window on first use, runs its Load event before anyone else touches it, and wires the windows together.
#include "windows/program/forms.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <chrono>

#include "journal/journal.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"
#include "windows/board/frmBoard1.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"
#include "windows/board/skin_loader.h"
#include "windows/controls/boxes.h"
#include "windows/controls/screen_place.h"
#include "windows/problems/problems_window.h"
#include "windows/statistics/journal_notice.h"
#include "windows/statistics/statistics_window.h"

namespace brix {

Forms::Forms(std::filesystem::path programFolder, std::filesystem::path tableFile)
    : programFolder_(std::move(programFolder)), tableFile_(std::move(tableFile)) {
    QObject::connect(&help_, &HelpDesk::helpMenuOpening, &help_,
                     [this](QMenu* m, QWidget* window) { addProgramEntries(*m, *window); });
}

QWidget* Forms::boardInPlay() const {
    return playing_ && playing_->isVisible() ? static_cast<QWidget*>(playing_.data()) : nullptr;
}

void Forms::comeUpOverMenu(QWidget& window) {
    if (!window.isVisible() && menu_ && !boardInPlay()) window.move(menu_->geometry().center() - window.rect().center());
}

void Forms::keepBesideBoard(QWidget& window) {
    keepFittedOnScreen(window, [this] { return boardInPlay(); });
}

Forms::~Forms() {
    delete board1_.data();
    delete boardTemplate_.data();
    delete menu_.data();
    delete coach_.data();
    delete statistics_.data();
    delete problems_.data();
    delete engine_;
}

CoachEngine& Forms::coachEngine() {
    if (!engine_) {
        engine_ = new CoachEngine(tableFile_);
        QObject::connect(engine_, &CoachEngine::hintReady, engine_,
                         [this](std::uint64_t position, std::optional<analysis::CoachHint> hint,
                                std::optional<analysis::Goal> goal) { hints_.answered(position, hint, goal); });
    }
    return *engine_;
}

CoachWindow& Forms::coach() {
    if (!coach_) {
        coach_ = new CoachWindow(coachEngine());
        QObject::connect(coach_, &CoachWindow::closedByPlayer, coach_, [this] { coachWanted_ = false; });
        QObject::connect(coach_, &CoachWindow::solutionShown, coach_, [](BoardWindow* board) {
            if (board) board->solutionShown();
        });
        help_.watch(*coach_);
        giveContextMenu(*coach_, QStringLiteral("coachMenu"), [this](QMenu& m) { addProgramEntries(m, *coach_); });
        coach_->follow(playing_.data());
    }
    return *coach_;
}

CoachWindow* Forms::coachIfMade() const { return coach_.data(); }

void Forms::toggleCoach() {
    CoachWindow& c = coach();
    if (c.isVisible()) {
        c.hide();
        coachWanted_ = false;
        return;
    }
    coachWanted_ = true;
    showCoachBesideBoard();
}

void Forms::showCoachBesideBoard() {
    CoachWindow& c = coach();
    c.placeBesideBoard();
    c.show();
}

void Forms::boardShown(BoardWindow& board) {
    playing_ = &board;
    if (!coach_) return;
    coach_->follow(&board);
    if (coachWanted_) showCoachBesideBoard();
}

std::vector<BoardWindow*> Forms::openBoards() const {
    std::vector<BoardWindow*> open;
    if (board1_) open.push_back(board1_.data());
    if (boardTemplate_) open.push_back(boardTemplate_.data());
    return open;
}

frmMenu* Forms::menuIfOpen() const { return menu_.data(); }
frmBoard1* Forms::cleanBoardIfOpen() const { return board1_.data(); }
frmBoardTemplate* Forms::skinBoardIfOpen() const { return boardTemplate_.data(); }

frmMenu& Forms::menu() {
    if (!menu_) {
        menu_ = new frmMenu(programFolder_);
        QObject::connect(menu_, &frmMenu::cleanGameRequested, menu_, [this] { startCleanGame(); });
        QObject::connect(menu_, &frmMenu::skinGameRequested, menu_,
                         [this](const SkinImages& skin) { startSkinGame(skin); });
        // The menu's unload takes both boards with it.
        QObject::connect(menu_, &frmMenu::unloadStarted, menu_, [this] {
            if (board1_) board1_->close();
            if (boardTemplate_) boardTemplate_->close();
        });
        help_.watch(*menu_);
        giveContextMenu(*menu_, QStringLiteral("menuWindowMenu"), [this](QMenu& m) { addProgramEntries(m, *menu_); });
        menu_->Form_Load();
    }
    return *menu_;
}

void Forms::connectBoard(BoardWindow& board) {
    // A board that goes brings the menu back, unless the menu itself is closing.
    QObject::connect(&board, &BoardWindow::closed, &board, [this] {
        if (menu_ && !menu_->unloading()) menu_->show();
    });
    QObject::connect(&board, &BoardWindow::recordWritten, &board,
                     [this](const QString& menuText) { menu().showRecord(menuText); });
    QObject::connect(&board, &BoardWindow::recordNotWritten, &board, [this] { menu().ShowBestScore(); });
    // Every change of the board's game reaches the journal (the coach hears it too, once it follows the board).
    keeper_.follow(board);
    QObject::connect(&board, &BoardWindow::statisticsRequested, &board, [this] { showStatistics(); });
    QObject::connect(&board, &BoardWindow::gameFinished, &board, [this] { menu().show(); });
    QObject::connect(&board, &BoardWindow::coachRequested, &board, [this] { toggleCoach(); });
    QObject::connect(&board, &BoardWindow::hintRequested, &board, [this, b = &board] { hints_.ask(*b); });
    QObject::connect(&board, &BoardWindow::problemsRequested, &board, [this] { showProblems(); });
    QObject::connect(&board, &BoardWindow::problemSolved, &board,
                     [this, b = &board](const analysis::Problem& problem, const std::vector<int>& line, bool helped) {
                         problemSolved(*b, problem, line, helped);
                     });
    help_.watch(board);
    QObject::connect(&board, &BoardWindow::contextMenuOpening, &board,
                     [this, b = &board](QMenu* m) { addProgramEntries(*m, *b); });
    // The coach goes with the board it follows; whether it was open is remembered for the next game.
    QObject::connect(&board, &BoardWindow::closed, &board, [this, b = &board] {
        if (playing_ == b) playing_ = nullptr;
        if (coach_ && coach_->board() == b) {
            // A game played to its end stays in an open coach, marks and all, until the next.
            if (coach_->isVisible() && !b->session().jumpLeft()) {
                coach_->keepFinishedGame();
                return;
            }
            coach_->follow(nullptr);
            coach_->hide();
        }
    });
}

void Forms::addProgramEntries(QMenu& menu, QWidget& window) {
    menu.addSeparator();
    // The key is shown where it works: on the boards (the menu window's letters go to its list).
    const bool onBoard = qobject_cast<BoardWindow*>(&window) != nullptr;
    QAction* statistics = menu.addAction(onBoard ? QCoreApplication::translate("brix::Forms", "Statistics\tS") : QCoreApplication::translate("brix::Forms", "Statistics"));
    statistics->setObjectName(QStringLiteral("actionStatistics"));
    QObject::connect(statistics, &QAction::triggered, &window, [this] { showStatistics(); });
    // P, too, works on the boards only.
    QAction* problems = menu.addAction(onBoard ? QCoreApplication::translate("brix::Forms", "Problems\tP") : QCoreApplication::translate("brix::Forms", "Problems"));
    problems->setObjectName(QStringLiteral("actionProblems"));
    QObject::connect(problems, &QAction::triggered, &window, [this] { showProblems(); });
    help_.addEntries(menu, window);
}

ProblemsWindow& Forms::problems() {
    if (!problems_) {
        problems_ = new ProblemsWindow;
        QObject::connect(problems_, &ProblemsWindow::problemChosen, problems_,
                         [this](const analysis::Problem& problem, bool onSkinBoard) { startProblem(problem, onSkinBoard); });
        // Wherever it is first made (a problem solved makes it, unseen), it opens beside the
        // board in play, cut down to the screen where it must be, and wholly on it.
        keepBesideBoard(*problems_);
        help_.watch(*problems_);
        giveContextMenu(*problems_, QStringLiteral("problemsWindowMenu"),
                        [this](QMenu& m) { addProgramEntries(m, *problems_); });
    }
    return *problems_;
}

ProblemsWindow* Forms::problemsIfMade() const { return problems_.data(); }

void Forms::showProblems() {
    ProblemsWindow& w = problems();
    // Opened from the menu, it comes up over the menu.
    comeUpOverMenu(w);
    // What the boards have handed over is on file before the window reads it, as for Statistics.
    if (journal::Journal* j = journal()) {
        j->flush(std::chrono::seconds(1));
        w.readMarks(j->file());
    }
    w.show();
    w.raise();
    w.activateWindow();
}

void Forms::startProblem(const analysis::Problem& problem, bool onSkinBoard) {
    std::optional<SkinImages> skin;
    if (onSkinBoard) {
        skin = menu().readChosenSkin(problems_.data());
        if (!skin) return;
    }
    // One board at a time: a board of the other kind goes first, its game kept as it stands (a
    // board of the same kind takes the problem in place of its game, below).
    if (BoardWindow* other = onSkinBoard ? static_cast<BoardWindow*>(board1_.data()) : boardTemplate_.data()) {
        other->close();
        delete other;
    }
    BoardWindow* board = nullptr;
    if (skin) {
        frmBoardTemplate& skinned = skinBoard();
        giveSkinToBoard(skinned, *skin);
        board = &skinned;
    } else {
        board = &cleanBoard();
    }
    // A problem is no game of the journal's (its games start from the standard start): a game
    // on that board is kept as it stands, and nothing more is recorded until the next one.
    keeper_.setAside(*board);
    board->playProblem(problem);
    presentBoard(*board);
    board->raise();
    board->activateWindow();
}

void Forms::problemSolved(BoardWindow& board, const analysis::Problem& problem, const std::vector<int>& line,
                          bool helped) {
    // Only the shipped problems have a name the journal can keep a mark under.
    if (!analysis::findProblem(problem.id)) return;
    if (journal::Journal* j = journal()) j->markSolved(problem.id, line, helped);
    // The window keeps the mark from now on, however soon it reads the journal again.
    ProblemsWindow& window = problems();
    if (journal::Journal* j = journal(); j && window.isHidden()) {
        // A window never shown yet has read no marks: the next unsolved problem needs them.
        j->flush(std::chrono::seconds(1));
        window.readMarks(j->file());
    }
    window.markSolved(problem.id, line, helped);
    board.offerNextProblem(window.nextUnsolved(problem.id));
}

frmBoard1& Forms::cleanBoard() {
    if (!board1_) {
        board1_ = new frmBoard1(programFolder_);
        connectBoard(*board1_);
        board1_->Form_Load();
    }
    return *board1_;
}

frmBoardTemplate& Forms::skinBoard() {
    if (!boardTemplate_) {
        boardTemplate_ = new frmBoardTemplate(programFolder_);
        connectBoard(*boardTemplate_);
        boardTemplate_->Form_Load();
    }
    return *boardTemplate_;
}

void Forms::startCleanGame() {
    frmBoard1& board = cleanBoard();
    board.writeStartingLayout();
    keeper_.beginGame(board, journal::cleanBoard());
    presentBoard(board);
}

void Forms::startSkinGame(const SkinImages& skin) {
    frmBoardTemplate& board = skinBoard();
    board.setWindowTitle(frmBoardTemplate::gameTitle());
    giveSkinToBoard(board, skin);
    board.writeStartingLayout();
    keeper_.beginGame(board, journal::skinBoard(skin.name));
    presentBoard(board);
}

void Forms::presentBoard(BoardWindow& board) {
    board.show();
    if (menu_) menu_->hide();
    boardShown(board);
}

// --- The journal ------------------------------------------------------------------------

void Forms::keepJournalIn(std::filesystem::path file) { journalFile_ = std::move(file); }

journal::Journal* Forms::journal() {
    if (!journal_ && !journalFile_.empty())
        journal_ = std::make_unique<journal::Journal>(journalFile_, journal::Journal::Options{}, journalProblemBox());
    return journal_.get();
}

StatisticsWindow* Forms::statisticsIfOpen() const { return statistics_.data(); }

StatisticsWindow& Forms::showStatistics() {
    // What the boards have handed over is on file before the window reads it; a journal that
    // cannot be written is not waited for long.
    if (journal::Journal* j = journal()) j->flush(std::chrono::seconds(1));
    if (!statistics_) {
        statistics_ = new StatisticsWindow(journalFile_.empty() ? journal::journalPath(programFolder_) : journalFile_);
        statistics_->setAttribute(Qt::WA_DeleteOnClose);
        // It opens beside the board in play, or over the menu.
        comeUpOverMenu(*statistics_);
        keepBesideBoard(*statistics_);
        help_.watch(*statistics_);
        giveContextMenu(*statistics_, QStringLiteral("statisticsMenu"),
                        [this](QMenu& m) { addProgramEntries(m, *statistics_); });
        QObject::connect(statistics_, &StatisticsWindow::replayRequested, statistics_,
                         [this](std::int64_t, const journal::GameRecord& game) {
                             if (replayGame(game) && statistics_) statistics_->close();
                         });
        QObject::connect(statistics_, &StatisticsWindow::continueRequested, statistics_,
                         [this](std::int64_t id, const journal::GameRecord& game) {
                             if (continueGame(id, game) && statistics_) statistics_->close();
                         });
    } else if (statistics_->isVisible()) {
        statistics_->reload();
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
    return *statistics_;
}

BoardWindow* Forms::freshBoard(const journal::BoardKind& kind, QWidget* askedFrom) {
    std::optional<SkinImages> skin;
    if (kind.skin) {
        QString whyNot;
        skin = readNamedSkin(programFolder_, kind.skinName, QString::fromStdString(kind.skinName), whyNot);
        if (!skin) {
            tell(askedFrom, QMessageBox::Warning, QCoreApplication::translate("brix::Forms", "Brix Statistics"), whyNot);
            return nullptr;
        }
    }
    // One game at a time: whatever board is open goes, its game kept as it stands.
    for (BoardWindow* open : openBoards()) {
        open->close();
        delete open;
    }
    if (!skin) return &cleanBoard();
    frmBoardTemplate& board = skinBoard();
    board.setWindowTitle(frmBoardTemplate::gameTitle());
    giveSkinToBoard(board, *skin);
    return &board;
}

bool Forms::replayGame(const journal::GameRecord& game) {
    BoardWindow* board = freshBoard(game.board, statistics_.data());
    if (!board) return false;
    keeper_.replayGame(*board, game);
    // The coach comes up beside the board to step through the game with its list.
    coach();
    coachWanted_ = true;
    presentBoard(*board);
    return true;
}

bool Forms::continueGame(std::int64_t id, const journal::GameRecord& game) {
    // The game may be the one on a board now, further on than the list read it: that board
    // is where it goes on.
    for (BoardWindow* open : openBoards()) {
        if (!keeper_.holds(*open, id)) continue;
        open->show();
        open->raise();
        open->activateWindow();
        return true;
    }
    BoardWindow* board = freshBoard(game.board, statistics_.data());
    if (!board) return false;
    // The line is played again through the history, so undo takes it back jump by jump.
    keeper_.continueGame(*board, id, game);
    presentBoard(*board);
    return true;
}

}  // namespace brix
