// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window: figures of the position, the game so far, copying it, and a solution to step through.
#include "windows/coach/coach_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/bitboard.h"
#include "analysis/game_text.h"
#include "windows/board/board_window.h"
#include "windows/coach/coach_engine.h"
#include "windows/controls/screen_place.h"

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
    return *yes ? QStringLiteral("still possible") : QStringLiteral("no longer possible");
}

QString holeText(Hole h) {
    const std::string_view name = holeName(h);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString pegs(int n) { return n == 1 ? QStringLiteral("1 peg") : QStringLiteral("%1 pegs").arg(n); }

}  // namespace

CoachWindow::CoachWindow(CoachEngine& engine) : QWidget(nullptr, Qt::Tool), engine_(engine) {
    setObjectName(QStringLiteral("CoachWindow"));
    setWindowTitle(QStringLiteral("Brix Coach"));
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

    auto* listTitle = new QLabel(QStringLiteral("The game so far:"), this);
    layout->addSpacing(4);
    layout->addWidget(listTitle);
    gameList_ = new QListWidget(this);
    gameList_->setObjectName(QStringLiteral("gameList"));
    gameList_->setMinimumHeight(140);
    layout->addWidget(gameList_, 1);
    connect(gameList_, &QListWidget::itemClicked, this, &CoachWindow::lineClicked);

    auto* buttons = new QHBoxLayout;
    copyGame_ = new QPushButton(QStringLiteral("Copy game"), this);
    copyGame_->setObjectName(QStringLiteral("copyGame"));
    showSolution_ = new QPushButton(QStringLiteral("Show a solution"), this);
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
    // As wide from the start as its longest figure lines will need, so that it is placed at its
    // final size and never grows (perhaps off the screen) once the figures fill in.
    int widest = 0;
    for (const QString& line : {QStringLiteral("One peg in the centre: no longer possible"),
                                QStringLiteral("Jumps that keep a one-peg finish: 88 of 88")})
        widest = std::max(widest, keeping_->fontMetrics().horizontalAdvance(line));
    // That width is what it takes, not what it needs: where the screen has no room for it beside
    // the board, the figure lines wrap in a narrower coach rather than the coach covering the board.
    for (QLabel* l : {pegsLeft_, jumpsNow_, centre_, onePeg_, bestFinish_, keeping_}) l->setWordWrap(true);
    const QMargins margins = layout->contentsMargins();
    resize(std::max({250, layout->minimumSize().width(), widest + margins.left() + margins.right()}), 380);
    follow(nullptr);
}

CoachWindow::~CoachWindow() = default;

void CoachWindow::follow(BoardWindow* board) {
    for (const auto& link : boardLinks_) disconnect(link);
    boardLinks_.clear();
    if (boardObject_) boardObject_->removeEventFilter(this);
    board_ = board;
    boardObject_ = board;
    solutionWanted_ = false;
    finished_ = false;
    shown_ = askedFor_ = 0;
    shownAim_ = askedAim_ = std::nullopt;
    marksAskedFor_.clear();
    note_->hide();
    if (board) {
        boardLinks_.push_back(connect(board, &BoardWindow::positionChanged, this, &CoachWindow::positionChanged));
        board->installEventFilter(this);  // to stay beside it when it moves
    }
    copyGame_->setEnabled(board != nullptr);
    showSolution_->setEnabled(board != nullptr);
    refresh();
}

std::uint64_t CoachWindow::position() const { return board_ ? board_->game().pegs() : 0; }

std::optional<analysis::Goal> CoachWindow::aim() const { return board_ ? board_->goal() : std::nullopt; }

void CoachWindow::positionChanged() { refreshSoon_.start(); }

void CoachWindow::keepFinishedGame() {
    for (const auto& link : boardLinks_) disconnect(link);
    boardLinks_.clear();
    if (boardObject_) boardObject_->removeEventFilter(this);
    refresh();  // the last jump's figures and marks, if they were not asked yet
    board_ = nullptr;
    boardObject_ = nullptr;
    solutionWanted_ = false;
    finished_ = true;
    copyGame_->setEnabled(false);
    showSolution_->setEnabled(false);
}

void CoachWindow::refresh() {
    refreshSoon_.stop();
    if (finished_) return;  // the game shown is over; nothing changes it
    fillGameList();
    const std::uint64_t p = position();
    const std::optional<analysis::Goal> goal = aim();
    if (p != shown_ || goal != shownAim_ || p == 0) {
        shown_ = p;
        shownAim_ = goal;
        askedFor_ = 0;
        note_->hide();
        if (!board_) {
            for (QLabel* l : {pegsLeft_, jumpsNow_, centre_, onePeg_, bestFinish_, keeping_}) l->setText(QString());
            pegsLeft_->setText(QStringLiteral("No game is open."));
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
    if (askedFor_ != p || askedAim_ != goal) {
        engine_.askFigures(p, goal);
        askedFor_ = p;
        askedAim_ = goal;
    }
    if (!goal && line_ != markedLine_ && line_ != marksAskedFor_) {
        engine_.askMarks(line_);
        marksAskedFor_ = line_;
    }
}


void CoachWindow::showMarks(const std::vector<int>& jumps, const analysis::GameMarks& marks) {
    if (jumps != line_) return;  // about a game that has changed since
    markedLine_ = jumps;
    marks_ = marks;
    fillGameList();
}

void CoachWindow::showFigures(std::uint64_t position, const analysis::CoachFigures& f, std::optional<analysis::Goal> aim) {
    if (position != shown_ || aim != shownAim_) return;  // about a position, or a goal, that is gone
    pegsLeft_->setText(QStringLiteral("Pegs left: %1").arg(f.pegs));
    jumpsNow_->setText(QStringLiteral("Jumps possible now: %1").arg(f.jumpsNow));
    const QString goal = aim ? QStringLiteral("The goal, %1: ").arg(QString::fromStdString(analysis::goalText(*aim)))
                             : QStringLiteral("One peg in the centre: ");
    centre_->setText(goal + possible(f.centre));
    onePeg_->setText(QStringLiteral("One peg anywhere: ") + possible(f.onePeg));
    bestFinish_->setText(QStringLiteral("Best finish from here: ") + (f.bestFinish ? pegs(*f.bestFinish) : kNotYet));
    keeping_->setText(QStringLiteral("Jumps that keep a one-peg finish: ") +
                      (f.jumpsKeepingOne ? QStringLiteral("%1 of %2").arg(*f.jumpsKeepingOne).arg(f.jumpsNow) : kNotYet));
}

bool CoachWindow::hintShown(const std::optional<analysis::CoachHint>& hint) {
    if (!hint) {
        note_->setText(QStringLiteral("Hint: no jump is left."));
        note_->show();
        return false;
    }
    if (hint->keeps != analysis::CoachHint::Keeps::Fewest) {
        note_->hide();
        return false;
    }
    // Said plainly rather than pretending the hint still leads to one peg.
    note_->setText(QStringLiteral("Hint: no finish with one peg is left. The jump shown keeps the best "
                                  "finish from here, %1.")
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
    gameList_->clear();
    if (!board_ && !finished_) return;
    auto* start = new QListWidgetItem(QStringLiteral("Start"), gameList_);
    start->setData(Qt::UserRole, 0);
    QListWidgetItem* current = start;
    const bool marked = line_ == markedLine_ && !aim();
    for (std::size_t i = 0; i < line_.size(); ++i) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(analysis::jumpText(line_[i]))), gameList_);
        item->setData(Qt::UserRole, static_cast<int>(i + 1));
        if (i >= played_) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));  // ahead: redo plays it
        if (i + 1 == played_) current = item;
        if (!marked) continue;
        // The marks go below the jump that lost the finish; a click goes back to before it.
        auto mark = [&](const std::optional<std::size_t>& at, const QString& text, const char* kind) {
            if (at != i + 1) return;
            auto* line = new QListWidgetItem(QStringLiteral("    ↑ ") + text, gameList_);
            line->setData(Qt::UserRole, static_cast<int>(i));
            line->setData(kMarkRole, QString::fromLatin1(kind));
            line->setForeground(QColor(170, 20, 20));
            line->setToolTip(QStringLiteral("Click to go back to just before this jump"));
        };
        // From the standard start a position that can still end with one peg can end with it in
        // D4 (but for the last jump), so both are mostly lost at once: one line says so.
        if (marks_.centreLost && marks_.centreLost == marks_.onePegLost) {
            mark(marks_.centreLost, QStringLiteral("the centre finish was lost here, and every one-peg finish with it"),
                 "centreLost onePegLost");
        } else {
            mark(marks_.centreLost, QStringLiteral("the centre finish was lost here"), "centreLost");
            mark(marks_.onePegLost, QStringLiteral("the last one-peg finish was lost here"), "onePegLost");
        }
    }
    gameList_->setCurrentItem(current);
    gameList_->scrollToItem(current);
}

void CoachWindow::lineClicked(QListWidgetItem* item) {
    if (!board_ || !item) return;  // a finished game's board is gone
    board_->goTo(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()));
}

void CoachWindow::copyGame() {
    if (!board_) return;
    refresh();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(analysis::gameText(board_->game().history().done())));
}

void CoachWindow::showSolution() {
    if (!board_) return;
    solutionWanted_ = true;
    note_->setText(QStringLiteral("Looking for a solution…"));
    note_->show();
    engine_.askSolution(position(), aim());
}

void CoachWindow::takeSolution(std::uint64_t position, const std::vector<int>& line, std::optional<analysis::Goal> aim) {
    if (!solutionWanted_ || !board_ || position != this->position() || aim != this->aim()) return;
    solutionWanted_ = false;
    board_->setRedoLine(line);
    emit solutionShown(board_.data());
    std::uint64_t end = position;
    for (int id : line) end = analysis::applyJump(end, id);
    if (line.empty()) note_->setText(QStringLiteral("No jump is left."));
    else if (analysis::pegCount(end) == 1)
        note_->setText(QStringLiteral("A solution to one peg%1 is ready: press Redo (Ctrl+Y) to step through it.")
                           .arg(end == analysis::centreOnly() ? QStringLiteral(" in the centre")
                                : aim && !aim->isAnywhere() && aim->reachedBy(end)
                                    ? QStringLiteral(" in %1").arg(holeText(aim->hole))
                                    : QString()));
    else
        note_->setText(QStringLiteral("No finish with one peg is left; the best line, to %1, is ready: press Redo "
                                      "(Ctrl+Y) to step through it.")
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
