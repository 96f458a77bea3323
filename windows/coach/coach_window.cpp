// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window: figures of the position, the game so far, copying it, and a solution to step through.
#include "windows/coach/coach_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/bitboard.h"
#include "analysis/game_text.h"
#include "windows/board/board_window.h"
#include "windows/coach/coach_engine.h"
#include "windows/controls/screen_place.h"
#include "windows/problems/problem_words.h"

namespace brix {
namespace {

const QString kNotYet = QStringLiteral("…");

QLabel* figure(QWidget* parent, QLayout* layout, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    layout->addWidget(label);
    return label;
}

QString possible(const std::optional<bool>& yes) {
    if (!yes) return kNotYet;
    return *yes ? CoachWindow::tr("still possible") : CoachWindow::tr("no longer possible");
}

QString holeText(Hole h) {
    const std::string_view name = holeName(h);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// One peg is said apart from the rest, so that English, which loads no translation, keeps its
// singular; a language's plural forms come with its translation of the other.
QString pegs(int n) { return n == 1 ? CoachWindow::tr("1 peg") : CoachWindow::tr("%n pegs", "", n); }

// The line about the goal, with what stands of it: the centre in the standard game, the
// problem's goal in a problem.
QString goalLine(const std::optional<analysis::Goal>& goal, const QString& state) {
    //: %1 is the problem's goal ("one peg in E6"), %2 whether it can still be reached.
    return goal ? CoachWindow::tr("Goal: %1 — %2").arg(goalWords(*goal), state)
                //: %1 says whether it can still be reached.
                : CoachWindow::tr("One peg in the centre: %1").arg(state);
}

QString keepingLine(const QString& count) { return CoachWindow::tr("Jumps that keep a one-peg finish: %1").arg(count); }

// The game list, which tells whether the line it makes current was reached by a key.
class GameList : public QListWidget {
public:
    using QListWidget::QListWidget;
    bool movedByKey() const { return byKey_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        byKey_ = true;
        QListWidget::keyPressEvent(event);
        byKey_ = false;
    }

private:
    bool byKey_ = false;
};

// Each line of the list as tall as its text needs at the list's width: a long line wraps
// instead of running off to the right.
class WrappedLines : public QStyledItemDelegate {
public:
    explicit WrappedLines(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem atListWidth = option;
        atListWidth.rect = QRect(0, 0, std::max(1, list_->viewport()->width() - 2 * list_->spacing()), 1);
        atListWidth.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(atListWidth, index);
    }

private:
    QListWidget* list_;
};

// The position before the jumps: each jump, played again, puts back the pegs it took.
std::uint64_t startBefore(std::uint64_t end, const std::vector<int>& jumps) {
    for (auto id = jumps.rbegin(); id != jumps.rend(); ++id) {
        const Move& m = allMoves()[static_cast<std::size_t>(*id)];
        end ^= analysis::holeBit(m.from) | analysis::holeBit(m.over) | analysis::holeBit(m.to);
    }
    return end;
}

}  // namespace

CoachWindow::CoachWindow(CoachEngine& engine) : QWidget(nullptr, Qt::Tool), engine_(engine) {
    setObjectName(QStringLiteral("CoachWindow"));
    setWindowTitle(tr("Brix Coach"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(4);
    pegsLeft_ = figure(this, layout, "pegsLeft");
    jumpsNow_ = figure(this, layout, "jumpsNow");
    centre_ = figure(this, layout, "centre");
    onePeg_ = figure(this, layout, "onePeg");
    bestFinish_ = figure(this, layout, "bestFinish");
    keeping_ = figure(this, layout, "keeping");
    note_ = figure(this, layout, "note");
    note_->setWordWrap(true);
    note_->hide();

    auto* listTitle = new QLabel(tr("The game so far:"), this);
    layout->addSpacing(4);
    layout->addWidget(listTitle);
    auto* list = new GameList(this);
    gameList_ = list;
    gameList_->setObjectName(QStringLiteral("gameList"));
    gameList_->setMinimumHeight(140);
    gameList_->setWordWrap(true);
    gameList_->setResizeMode(QListView::Adjust);
    gameList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gameList_->setItemDelegate(new WrappedLines(gameList_));
    layout->addWidget(gameList_, 1);
    // A line reached by a key takes the board there, as a click does, and stays the current line
    // (the keys go on from it); a click takes the board there on its release.
    connect(gameList_, &QListWidget::currentItemChanged, this, [this, list](QListWidgetItem* item) {
        if (filling_ || !item || !list->movedByKey()) return;
        chosenRow_ = gameList_->row(item);
        goToLine(item);
    });
    connect(gameList_, &QListWidget::itemClicked, this, &CoachWindow::lineClicked);
    connect(gameList_, &QListWidget::itemActivated, this, &CoachWindow::goToLine);

    auto* buttons = new QHBoxLayout;
    copyGame_ = new QPushButton(tr("Copy game"), this);
    copyGame_->setObjectName(QStringLiteral("copyGame"));
    showSolution_ = new QPushButton(tr("Show a solution"), this);
    showSolution_->setObjectName(QStringLiteral("showSolution"));
    buttons->addWidget(copyGame_);
    buttons->addWidget(showSolution_);
    layout->addLayout(buttons);
    connect(copyGame_, &QPushButton::clicked, this, &CoachWindow::copyGame);
    connect(showSolution_, &QPushButton::clicked, this, &CoachWindow::showSolution);

    refreshSoon_.setSingleShot(true);
    refreshSoon_.setInterval(0);
    connect(&refreshSoon_, &QTimer::timeout, this, &CoachWindow::refresh);
    connect(&engine_, &CoachEngine::figuresReady, this, &CoachWindow::showFigures);
    connect(&engine_, &CoachEngine::solutionReady, this, &CoachWindow::takeSolution);
    connect(&engine_, &CoachEngine::marksReady, this, &CoachWindow::showMarks);
    // One width for good, as wide as the standard game's longest figure line can be: it is
    // placed at its final size, never grows (perhaps off the screen) once the figures fill in,
    // and nothing moves under the pointer when a longer line comes. The list and the note wrap
    // within it, and so does the goal's line of a problem, which may be longer (see
    // roomForGoalLine).
    int widest = 0;
    for (const QString& line :
         {goalLine(std::nullopt, possible(false)), tr("One peg anywhere: %1").arg(possible(false)),
          keepingLine(tr("%1 of %2").arg(88).arg(88)), tr("Best finish from here: %1").arg(pegs(88)),
          tr("Jumps possible now: %1").arg(88), finishedWith(88), noJumpLeft()})
        widest = std::max(widest, keeping_->fontMetrics().horizontalAdvance(line));
    // That width is what it takes, not what it needs: where the screen has no room for it beside
    // the board, the figure lines wrap in a narrower coach rather than the coach covering the board.
    for (QLabel* l : {pegsLeft_, jumpsNow_, centre_, onePeg_, bestFinish_, keeping_}) l->setWordWrap(true);
    const QMargins margins = layout->contentsMargins();
    resize(std::max({250, layout->minimumSize().width(), widest + margins.left() + margins.right()}), 380);
    follow(nullptr);
}

CoachWindow::~CoachWindow() = default;

QString CoachWindow::finishedWith(int n) const { return tr("Finished with %1").arg(pegs(n)); }

QString CoachWindow::noJumpLeft() const { return tr("No jump is left: the game is over."); }

void CoachWindow::follow(BoardWindow* board) {
    for (const auto& link : boardLinks_) disconnect(link);
    boardLinks_.clear();
    if (boardObject_) boardObject_->removeEventFilter(this);
    board_ = board;
    boardObject_ = board;
    solutionWanted_ = false;
    finished_ = false;
    chosenRow_ = -1;
    keptAim_.reset();
    shown_ = askedFor_ = 0;
    shownGoal_ = askedGoal_ = std::nullopt;
    marksAskedFor_.clear();
    marksAskedStart_ = 0;
    marksAskedGoal_.reset();
    note_->hide();
    if (board) {
        boardLinks_.push_back(connect(board, &BoardWindow::gameChanged, this, &CoachWindow::gameChanged));
        board->installEventFilter(this);  // to stay beside it when it moves
    }
    copyGame_->setEnabled(board != nullptr);
    showSolution_->setEnabled(board != nullptr);
    refresh();
}

std::uint64_t CoachWindow::position() const { return board_ ? board_->game().pegs() : 0; }

std::optional<analysis::Goal> CoachWindow::currentGoal() const { return board_ ? board_->goal() : std::nullopt; }

void CoachWindow::gameChanged(const analysis::GameChange& change) {
    if (analysis::movesThePosition(change.kind)) refreshSoon_.start();
}

void CoachWindow::keepFinishedGame() {
    for (const auto& link : boardLinks_) disconnect(link);
    boardLinks_.clear();
    if (boardObject_) boardObject_->removeEventFilter(this);
    refresh();  // the last jump's figures and marks, if they were not asked yet
    if (board_) {
        keptStart_ = startBefore(board_->game().pegs(), board_->game().history().done());
        keptAim_ = board_->goal();
    }
    board_ = nullptr;
    boardObject_ = nullptr;
    solutionWanted_ = false;
    finished_ = true;
    copyGame_->setEnabled(true);  // the finished game can still be copied
    showSolution_->setEnabled(false);
}

void CoachWindow::refresh() {
    refreshSoon_.stop();
    if (finished_) return;  // the game shown is over; nothing changes it
    fillGameList();
    const std::uint64_t p = position();
    const std::optional<analysis::Goal> goal = currentGoal();
    if (p != shown_ || goal != shownGoal_ || p == 0) {
        if (goal != shownGoal_ || p == 0) roomForGoalLine(goal);
        shown_ = p;
        shownGoal_ = goal;
        askedFor_ = 0;
        note_->hide();
        if (!board_) {
            for (QLabel* l : {pegsLeft_, jumpsNow_, centre_, onePeg_, bestFinish_, keeping_}) l->setText(QString());
            pegsLeft_->setText(tr("No game is open."));
            return;
        }
        // What is known at once shows at once; the rest shows "…" until the engine has it.
        analysis::CoachFigures f;
        f.pegs = analysis::pegCount(p);
        f.jumpsNow = static_cast<int>(analysis::possibleJumps(p).size());
        showFigures(p, f, goal);
    }
    // A hidden coach asks nothing; its showing asks (showEvent).
    if (!board_ || !isVisible()) return;
    if (askedFor_ != p || askedGoal_ != goal) {
        engine_.askFigures(p, goal);
        askedFor_ = p;
        askedGoal_ = goal;
    }
    const std::uint64_t start = gameStart();
    const bool marksShown = line_ == markedLine_ && start == markedStart_ && goal == markedGoal_;
    const bool marksAsked = line_ == marksAskedFor_ && start == marksAskedStart_ && goal == marksAskedGoal_;
    if (!line_.empty() && !marksShown && !marksAsked) {
        engine_.askMarks(start, line_, goal);
        marksAskedFor_ = line_;
        marksAskedStart_ = start;
        marksAskedGoal_ = goal;
    }
}


void CoachWindow::roomForGoalLine(const std::optional<analysis::Goal>& goal) {
    // As tall from the start as its longest text for this goal needs: the figures that come in
    // never move the lines below it.
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    centre_->setMinimumHeight(centre_->fontMetrics()
                                  .boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, goalLine(goal, possible(false)))
                                  .height());
}

std::uint64_t CoachWindow::gameStart() const {
    return board_ ? startBefore(board_->game().pegs(), board_->game().history().done()) : keptStart_;
}

void CoachWindow::showMarks(std::uint64_t start, const std::vector<int>& jumps, std::optional<analysis::Goal> goal,
                            const analysis::GameMarks& marks) {
    // About a game that has changed since, or another game altogether.
    if (jumps != line_ || (board_ && (start != gameStart() || goal != currentGoal()))) return;
    markedLine_ = jumps;
    markedStart_ = start;
    markedGoal_ = goal;
    marks_ = marks;
    fillGameList();
}

void CoachWindow::showFigures(std::uint64_t position, const analysis::CoachFigures& f, std::optional<analysis::Goal> goal) {
    if (position != shown_ || goal != shownGoal_) return;  // about a position, or a goal, that is gone
    pegsLeft_->setText(tr("Pegs left: %1").arg(f.pegs));
    jumpsNow_->setText(tr("Jumps possible now: %1").arg(f.jumpsNow));
    if (f.jumpsNow == 0) {
        // The game is over: what it reached is said as reached, and nothing is "from here" any more.
        const bool goalReached = goal ? goal->reachedBy(position) : position == analysis::centreOnly();
        centre_->setText(goalLine(goal, goalReached ? tr("reached") : possible(false)));
        onePeg_->setText(tr("One peg anywhere: %1").arg(f.pegs == 1 ? tr("reached") : possible(false)));
        bestFinish_->setText(finishedWith(f.pegs));
        keeping_->setText(noJumpLeft());
        return;
    }
    centre_->setText(goalLine(goal, possible(f.goal)));
    onePeg_->setText(tr("One peg anywhere: %1").arg(possible(f.onePeg)));
    bestFinish_->setText(tr("Best finish from here: %1").arg(f.bestFinish ? pegs(*f.bestFinish) : kNotYet));
    //: How many of the jumps possible now keep a one-peg finish: "3 of 4".
    keeping_->setText(keepingLine(f.jumpsKeepingOne ? tr("%1 of %2").arg(*f.jumpsKeepingOne).arg(f.jumpsNow) : kNotYet));
}

bool CoachWindow::hintShown(const std::optional<analysis::CoachHint>& hint) {
    if (!hint) {
        note_->setText(tr("Hint: no jump is left."));
        note_->show();
        return false;
    }
    if (hint->keeps != analysis::CoachHint::Keeps::Fewest) {
        note_->hide();
        return false;
    }
    // Said plainly rather than pretending the hint still leads to one peg.
    //: %1 is a number of pegs: "2 pegs".
    note_->setText(tr("Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.")
                       .arg(pegs(hint->fewestPegs)));
    note_->show();
    return true;
}

void CoachWindow::fillGameList() {
    if (board_) {
        const JumpHistory& history = board_->game().history();
        line_ = history.done();
        played_ = line_.size();
        const std::vector<int> ahead = history.redoLine();
        line_.insert(line_.end(), ahead.begin(), ahead.end());
    } else if (!finished_) {
        line_.clear();
        played_ = 0;
    }
    // The list is made afresh: its changes of the current line are no player's choice.
    filling_ = true;
    gameList_->clear();
    if (!board_ && !finished_) {
        filling_ = false;
        return;
    }
    //: The game list's first line: the position before the first jump.
    auto* start = new QListWidgetItem(tr("Start"), gameList_);
    start->setData(Qt::UserRole, 0);
    QListWidgetItem* current = start;
    const std::optional<analysis::Goal> goal = board_ ? currentGoal() : keptAim_;
    const bool marked = line_ == markedLine_ && goal == markedGoal_;
    for (std::size_t i = 0; i < line_.size(); ++i) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(analysis::jumpText(line_[i]))), gameList_);
        item->setData(Qt::UserRole, static_cast<int>(i + 1));
        if (i >= played_) {
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));  // ahead: redo plays it
            item->setData(Qt::AccessibleDescriptionRole, tr("not played: Redo plays it"));
        }
        if (i + 1 == played_) current = item;
        if (!marked) continue;
        // The marks go below the jump that lost the finish; a click goes back to before it.
        auto mark = [&](const std::optional<std::size_t>& at, const QString& text, const char* kind) {
            if (at != i + 1) return;
            auto* line = new QListWidgetItem(QStringLiteral("    ↑ ") + text, gameList_);
            line->setData(Qt::UserRole, static_cast<int>(i));
            line->setData(kMarkRole, QString::fromLatin1(kind));
            line->setForeground(QColor(170, 20, 20));
            line->setToolTip(tr("Click to go back to just before this jump"));
            line->setData(Qt::AccessibleTextRole, text);
            line->setData(Qt::AccessibleDescriptionRole, line->toolTip());
        };
        // From the standard start a position that can still end with one peg can end with it in
        // D4 (but for the last jump), so both are mostly lost at once: one line says so.
        if (goal) {
            // A problem's goal: one peg anywhere is lost with the goal when that is the goal.
            if (marks_.goalLost && (marks_.goalLost == marks_.onePegLost || goal->isAnywhere())) {
                mark(marks_.goalLost, tr("the goal was lost here, and every one-peg finish with it"),
                     "goalLost onePegLost");
            } else {
                mark(marks_.goalLost, tr("the goal was lost here"), "goalLost");
                mark(marks_.onePegLost, tr("the last one-peg finish was lost here"), "onePegLost");
            }
        } else if (marks_.goalLost && marks_.goalLost == marks_.onePegLost) {
            mark(marks_.goalLost, tr("the centre finish was lost here, and every one-peg finish with it"),
                 "centreLost onePegLost");
        } else {
            mark(marks_.goalLost, tr("the centre finish was lost here"), "centreLost");
            mark(marks_.onePegLost, tr("the last one-peg finish was lost here"), "onePegLost");
        }
    }
    // The line the player went to stays current while the board stands there: a mark's line
    // and the jump above it stand for the same point, and the keyboard goes on from the one chosen.
    if (QListWidgetItem* chosen = chosenRow_ >= 0 ? gameList_->item(chosenRow_) : nullptr;
        chosen && chosen->data(Qt::UserRole).toInt() == static_cast<int>(played_))
        current = chosen;
    gameList_->setCurrentItem(current);
    gameList_->scrollToItem(current);
    filling_ = false;
}

void CoachWindow::lineClicked(QListWidgetItem* item) {
    chosenRow_ = -1;
    goToLine(item);
}

void CoachWindow::goToLine(QListWidgetItem* item) {
    if (!item) return;
    if (!board_) {
        // A finished game's board is gone: the player is told where to look at it again.
        if (finished_) {
            note_->setText(keptAim_ ? tr("This game's board is closed. To play the problem again, open Brix Problems "
                                         "(P on a board). \"Copy game\" puts this game on the clipboard.")
                                    : tr("This game's board is closed. To step through it, open Brix Statistics (S on "
                                         "a board), choose the game and press \"Replay in Coach\"."));
            note_->show();
        }
        return;
    }
    board_->goTo(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()));
}

QString CoachWindow::gameCopy() const {
    std::vector<int> jumps(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(played_));
    std::uint64_t start = keptStart_;
    std::optional<analysis::Goal> goal = keptAim_;
    if (board_) {
        jumps = board_->game().history().done();
        start = startBefore(board_->game().pegs(), jumps);
        goal = currentGoal();
    }
    // A game of another start, or played for a goal of its own, reads back only with them.
    if (!goal && start == brix::startingPegs()) return QString::fromStdString(analysis::gameText(jumps));
    return QString::fromStdString(analysis::gameText(start, goal.value_or(analysis::Goal::in(centreHole())), jumps));
}

void CoachWindow::copyGame() {
    if (board_) refresh();
    else if (!finished_) return;
    QGuiApplication::clipboard()->setText(gameCopy());
}

void CoachWindow::showSolution() {
    if (!board_) return;
    solutionWanted_ = true;
    note_->setText(tr("Looking for a solution…"));
    note_->show();
    engine_.askSolution(position(), currentGoal());
}

void CoachWindow::takeSolution(std::uint64_t position, const std::vector<int>& line, std::optional<analysis::Goal> goal) {
    if (!solutionWanted_ || !board_ || position != this->position() || goal != this->currentGoal()) return;
    solutionWanted_ = false;
    board_->setRedoLine(line);
    emit solutionShown(board_.data());
    std::uint64_t end = position;
    for (int id : line) end = analysis::afterJump(end, id);
    if (line.empty()) note_->setText(tr("No jump is left."));
    else if (end == analysis::centreOnly())
        note_->setText(tr("A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it."));
    else if (analysis::pegCount(end) == 1 && goal && !goal->isAnywhere() && goal->reachedBy(end))
        //: %1 is the hole of the last peg: "E6".
        note_->setText(tr("A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.")
                           .arg(holeText(goal->hole)));
    else if (analysis::pegCount(end) == 1)
        note_->setText(tr("A solution to one peg is ready: press Redo (Ctrl+Y) to step through it."));
    else
        //: %1 is a number of pegs: "2 pegs".
        note_->setText(tr("No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to "
                          "step through it.")
                           .arg(pegs(analysis::pegCount(end))));
    note_->show();
}

void CoachWindow::placeBesideBoard() {
    if (!board_) return;
    // Narrowed beside one board, it takes its width again beside the next, or where this one has gone.
    if (widthBeforeNarrowing_ > width()) resize(widthBeforeNarrowing_, height());
    const int before = width();
    placeBeside(*this, *board_, 8, true);
    widthBeforeNarrowing_ = width() < before ? before : 0;
}

void CoachWindow::showEvent(QShowEvent* event) {
    // The show the program asks for comes before the window is mapped, and by then the window
    // knows its frame, which it may not have known when it was placed before the show.
    if (!event->spontaneous()) placeBesideBoard();
    QWidget::showEvent(event);
    refresh();  // a hidden coach asked nothing; now it asks
}

void CoachWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closedByPlayer();
}

bool CoachWindow::eventFilter(QObject* watched, QEvent* event) {
    // The board's own events reach here until its QWidget part is gone, after its BoardWindow part:
    // compared as a plain object, and only for the two events a board being destroyed never sends.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
        watched == static_cast<QObject*>(boardObject_.data()))
        placeBesideBoard();
    return QWidget::eventFilter(watched, event);
}

}  // namespace brix
