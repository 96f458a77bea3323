// SPDX-License-Identifier: GPL-3.0-or-later
// Creates each window on first use, runs its Load event before anyone else touches it, and wires the windows together.
#include "windows/program/forms.h"

#include <QMenu>

#include "analysis/bitboard.h"
#include "journal/journal.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"
#include "windows/board/frmBoard1.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"
#include "windows/board/skin_loader.h"
#include "windows/problems/problems_window.h"

namespace brix {

Forms::Forms(std::filesystem::path programFolder, std::filesystem::path tableFile)
    : programFolder_(std::move(programFolder)), tableFile_(std::move(tableFile)) {}

Forms::~Forms() {
    delete board1_.data();
    delete boardTemplate_.data();
    delete menu_.data();
    delete coach_.data();
    delete problems_.data();
    delete engine_;
}

CoachEngine& Forms::coachEngine() {
    if (!engine_) {
        engine_ = new CoachEngine(tableFile_);
        QObject::connect(engine_, &CoachEngine::hintReady, engine_,
                         [this](std::uint64_t position, std::optional<analysis::CoachHint> hint,
                                std::optional<analysis::Goal> aim) { hintAnswered(position, hint, aim); });
    }
    return *engine_;
}

CoachWindow& Forms::coach() {
    if (!coach_) {
        coach_ = new CoachWindow(coachEngine());
        QObject::connect(coach_, &CoachWindow::closedByPlayer, coach_, [this] { coachWanted_ = false; });
        help_.watch(*coach_);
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
    c.placeBesideBoard();
    c.show();
}

void Forms::boardShown(BoardWindow& board) {
    playing_ = &board;
    if (!coach_) return;
    coach_->follow(&board);
    if (coachWanted_) {
        coach_->placeBesideBoard();
        coach_->show();
    }
}

void Forms::askHint(BoardWindow& board) {
    hintAsker_ = &board;
    hintPosition_ = board.game().pegs();
    hintAim_ = board.goal();
    coachEngine().askHint(hintPosition_, hintAim_);
}

void Forms::hintAnswered(std::uint64_t position, const std::optional<analysis::CoachHint>& hint,
                         const std::optional<analysis::Goal>& aim) {
    BoardWindow* board = hintAsker_.data();
    if (!board || position != hintPosition_ || position != board->game().pegs()) return;
    if (aim != hintAim_ || aim != board->goal()) return;  // asked for another goal
    hintAsker_ = nullptr;
    if (hint) board->showHint(hint->move);
    // The coach says more about the hint; it is brought up only when that matters.
    const bool worthSaying = hint && hint->keeps == analysis::CoachHint::Keeps::Fewest;
    if (!coach_ && !worthSaying) return;
    CoachWindow& c = coach();
    if (c.board() != board) return;
    if (c.hintShown(hint) && !c.isVisible()) {
        c.placeBesideBoard();
        c.show();
    }
}

frmMenu* Forms::menuIfOpen() const { return menu_.data(); }
frmBoard1* Forms::board1IfOpen() const { return board1_.data(); }
frmBoardTemplate* Forms::boardTemplateIfOpen() const { return boardTemplate_.data(); }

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
    QObject::connect(&board, &BoardWindow::gameFinished, &board, [this] { menu().show(); });
    QObject::connect(&board, &BoardWindow::coachRequested, &board, [this] { toggleCoach(); });
    QObject::connect(&board, &BoardWindow::hintRequested, &board, [this, b = &board] { askHint(*b); });
    QObject::connect(&board, &BoardWindow::problemsRequested, &board, [this] { showProblems(); });
    QObject::connect(&board, &BoardWindow::problemSolved, &board,
                     [this](const analysis::Problem& problem, const std::vector<int>& line) { problemSolved(problem, line); });
    help_.watch(board);
    QObject::connect(&board, &BoardWindow::contextMenuOpening, &board,
                     [this, b = &board](QMenu* m) { addProgramEntries(*m, *b); });
    // The coach goes with the board it follows; whether it was open is remembered for the next game.
    QObject::connect(&board, &BoardWindow::closed, &board, [this, b = &board] {
        if (playing_ == b) playing_ = nullptr;
        if (coach_ && coach_->board() == b) {
            // A game played to its end stays in an open coach, marks and all, until the next.
            if (coach_->isVisible() && analysis::possibleJumps(b->game().pegs()).empty()) {
                coach_->keepFinishedGame();
                return;
            }
            coach_->follow(nullptr);
            coach_->hide();
        }
    });
}

void Forms::addProgramEntries(QMenu& menu, QWidget& window) {
    if (!menu.isEmpty()) menu.addSeparator();
    // P works on the boards only.
    const bool board = qobject_cast<BoardWindow*>(&window) != nullptr;
    QAction* problems = menu.addAction(board ? QStringLiteral("Problems\tP") : QStringLiteral("Problems"));
    problems->setObjectName(QStringLiteral("actionProblems"));
    QObject::connect(problems, &QAction::triggered, problems, [this] { showProblems(); });
    help_.addEntries(menu, window);
}

ProblemsWindow& Forms::problems() {
    if (!problems_) {
        problems_ = new ProblemsWindow;
        QObject::connect(problems_, &ProblemsWindow::problemChosen, problems_,
                         [this](const analysis::Problem& problem, bool onSkinBoard) { startProblem(problem, onSkinBoard); });
        help_.watch(*problems_);
        giveContextMenu(*problems_, QStringLiteral("problemsWindowMenu"),
                        [this](QMenu& m) { addProgramEntries(m, *problems_); });
    }
    return *problems_;
}

ProblemsWindow* Forms::problemsIfMade() const { return problems_.data(); }

void Forms::showProblems() {
    ProblemsWindow& w = problems();
    if (journal_) w.readMarks(journal_->file());
    w.show();
    w.raise();
    w.activateWindow();
}

void Forms::startProblem(const analysis::Problem& problem, bool onSkinBoard) {
    if (onSkinBoard) {
        const std::optional<SkinImages> skin = menu().readChosenSkin(problems_.data());
        if (!skin) return;
        frmBoardTemplate& board = boardTemplate();
        giveSkinToBoard(board, *skin);
        board.playProblem(problem);
        boardStarted(board);
        return;
    }
    frmBoard1& board = board1();
    board.playProblem(problem);
    boardStarted(board);
}

void Forms::boardStarted(BoardWindow& board) {
    board.show();
    board.raise();
    board.activateWindow();
    if (menu_) menu_->hide();
    boardShown(board);
}

void Forms::problemSolved(const analysis::Problem& problem, const std::vector<int>& line) {
    // Only the shipped problems have a name the journal can keep a mark under.
    if (!analysis::findProblem(problem.id)) return;
    if (journal_) journal_->markSolved(problem.id, line);
    // The window keeps the mark from now on, however soon it reads the journal again.
    problems().markSolved(problem.id, line);
}

frmBoard1& Forms::board1() {
    if (!board1_) {
        board1_ = new frmBoard1(programFolder_);
        connectBoard(*board1_);
        board1_->Form_Load();
    }
    return *board1_;
}

frmBoardTemplate& Forms::boardTemplate() {
    if (!boardTemplate_) {
        boardTemplate_ = new frmBoardTemplate(programFolder_);
        connectBoard(*boardTemplate_);
        boardTemplate_->Form_Load();
    }
    return *boardTemplate_;
}

void Forms::startCleanGame() {
    frmBoard1& board = board1();
    board.writeStartingLayout();
    board.show();
    if (menu_) menu_->hide();
    boardShown(board);
}

void Forms::startSkinGame(const SkinImages& skin) {
    frmBoardTemplate& board = boardTemplate();
    board.setWindowTitle(QStringLiteral("Brix: The Game"));
    giveSkinToBoard(board, skin);
    board.writeStartingLayout();
    board.show();
    if (menu_) menu_->hide();
    boardShown(board);
}

}  // namespace brix
