// SPDX-License-Identifier: GPL-3.0-or-later
// The board windows' common part: Load, drawing the game model, the ticks, the close and the game end.
#include "windows/board/board_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "rules/game_end.h"
#include "score/best_score.h"
#include "windows/board/accessible_board.h"
#include "windows/board/board_zoom.h"
#include "windows/board/game_end_box.h"
#include "windows/board/keyboard_cursor.h"
#include "windows/board/peg_drag.h"
#include "windows/board/play_marks.h"
#include "windows/controls/boxes.h"
#include "windows/controls/pictures.h"
#include "windows/problems/problem_words.h"

namespace brix {
namespace {

// A ring around the goal's hole, drawn over whatever picture the hole shows; clicks go
// through it to the hole beneath.
class GoalRing : public QWidget {
public:
    explicit GoalRing(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("goalMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A dark edge under a bright ring: it stands out on a light board and a dark skin alike.
        const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kGoalRingEdge, 5));
        painter.drawEllipse(ring);
        painter.setPen(QPen(kGoalRingColour, 3));
        painter.drawEllipse(ring);
    }
};

}  // namespace

BoardWindow::BoardWindow(std::filesystem::path programFolder, int checkerInterval, int countInterval)
    : bestScoreFile_(score::bestScorePath(programFolder)), zoom_(std::make_unique<BoardZoom>(*this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A picture of a physical board: its holes, arrows and count keep their places and
    // drawing in a right-to-left language too, and so do the controls placed on it.
    setLayoutDirection(Qt::LeftToRight);
    Checker = new BoardTimer(this, "Checker", checkerInterval, [this] { Checker_Timer(); });
    count_timer = new BoardTimer(this, "count_timer", countInterval, [this] { countTimerTick(); });
    session_.game().setObserver(this);
    session_.setListener([this](const analysis::GameChange& change) {
        if (marks_ && (change.kind == analysis::ChangeKind::Played || change.kind == analysis::ChangeKind::Redone) &&
            !change.line.empty())
            marks_->jumped(change.line.back());
        emit gameChanged(change);
    });
}

BoardWindow::~BoardWindow() {
    session_.setListener(nullptr);
    session_.game().setObserver(nullptr);
}

void BoardWindow::Form_Load() {
    session_.game().load();
    Checker->start();
    loadWindow();
    // The count tick rewrites the count boxes, so whatever is typed or set into them wakes it.
    for (QLineEdit* box : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        connect(box, &QLineEdit::textChanged, count_timer, &BoardTimer::wake);
    if (!cursor_) {
        for (Hole h = 0; h < kHoleCount; ++h) makeAccessibleHole(*holeControl(h), h, [this, h] { pressHole(h); });
        cursor_ = new KeyboardCursor(*this, {[this](Hole h) { return holeControl(h); },
                                             [this](Hole h) { pressHole(h); },
                                             [this] { return game().pickedUp(); }});
        drag_ = new PegDrag(*this, {[this](Hole h) { return holeControl(h); },
                                    [this]() -> const GameModel& { return game(); },
                                    [this](Hole h) { pressHole(h); },
                                    [this](Hole h, CellState s) { drawHole(h, s); },
                                    [this](CellState s, QSize size) { return liftedPeg(s, size); }});
        marks_ = new PlayMarks(*this, {[this](Hole h) { return holeControl(h); },
                                       [this]() -> const GameModel& { return game(); },
                                       [this](CellState s, QSize size) { return liftedPeg(s, size); }});
    }
    setHintToggleState(*hintToggleControl(), values().HintsOff == 0);
    countWritten(game().countText());
    if (const double remembered = zoom_->remembered(); remembered != zoom_->zoom()) zoom_->set(remembered);
}

// --- The view -------------------------------------------------------------------------

double BoardWindow::zoom() const { return zoom_->zoom(); }

double BoardWindow::setZoom(double zoom) {
    const double set = zoom_->set(zoom);
    zoom_->remember();
    return set;
}

bool BoardWindow::seeing(SeeWhat what) const { return marks_ ? marks_->isOn(what) : brix::seeing(what); }

void BoardWindow::setSeeing(SeeWhat what, bool on) {
    if (marks_)
        marks_->setOn(what, on);
    else
        brix::setSeeing(what, on);
}

void BoardWindow::zoomIn() { setZoom(zoom_->stepped(+1)); }
void BoardWindow::zoomOut() { setZoom(zoom_->stepped(-1)); }
void BoardWindow::zoomToFit() { setZoom(zoom_->largest()); }

// --- Drawing the model ----------------------------------------------------------------

void BoardWindow::holeWritten(Hole hole, CellState state) {
    drawHole(hole, state);
    setHoleState(*holeControl(hole), hole, state);
    if (marks_) marks_->boardChanged();
    wakeTicks();
}

void BoardWindow::countWritten(const std::string& text) {
    showCount();
    QWidget* count = countControl();
    const QString name = pegsLeftSpokenName(QString::fromStdString(text));
    if (count->accessibleName() != name) count->setAccessibleName(name);
}

void BoardWindow::showCount() {
    const QString text = QString::fromStdString(game().countText());
    if (countBox()->text() != text) countBox()->setText(text);
}

void BoardWindow::arrowChanged(ArrowArray array, int index, bool shown) {
    applyArrow(array, index, shown);
    if (marks_) marks_->boardChanged();  // a hint shown or ended
}

void BoardWindow::historyChanged(HistoryChange change) {
    if (marks_) marks_->boardChanged();
    // A step through the history shows its count at once instead of at the next count tick.
    if (change == HistoryChange::Stepped || change == HistoryChange::Started) count_timer_Timer();
}

void BoardWindow::wakeTicks() {
    Checker->wake();
    count_timer->wake();
}

// --- The public game API --------------------------------------------------------------

void BoardWindow::leaveProblemTitle() {
    if (problem() && windowTitle() == problemWindowTitle(*problem())) setWindowTitle(standardTitle());
}

void BoardWindow::writeStartingLayout() {
    leaveProblemTitle();
    session_.beginNew();
    showProblemGoal();
}

void BoardWindow::replayGame(const std::vector<int>& line) {
    leaveProblemTitle();
    session_.beginReplay(line);
    showProblemGoal();
}

void BoardWindow::continueGame(const std::vector<int>& line, const analysis::HelpUsed& help) {
    leaveProblemTitle();
    session_.beginContinued(line, help);
    showProblemGoal();
}

void BoardWindow::startFrom(Pegs pegs) { session_.startFrom(pegs); }

bool BoardWindow::undo() { return session_.undo(); }
bool BoardWindow::redo() { return session_.redo(); }
bool BoardWindow::restart() { return session_.restart(); }
bool BoardWindow::goTo(std::size_t jumps) { return session_.goTo(jumps); }
void BoardWindow::setRedoLine(const std::vector<int>& line) { session_.setRedoLine(line); }

void BoardWindow::requestHint() {
    session_.game().endHint();
    emit hintRequested();
}

bool BoardWindow::showHint(int moveId) { return session_.showHint(moveId); }
void BoardWindow::endHint() { session_.game().endHint(); }
void BoardWindow::solutionShown() { session_.noteSolutionShown(); }
void BoardWindow::requestCoach() { emit coachRequested(); }
void BoardWindow::requestStatistics() { emit statisticsRequested(); }
void BoardWindow::requestProblems() { emit problemsRequested(); }

// --- A problem ------------------------------------------------------------------------

QString problemWindowTitle(const analysis::Problem& problem) {
    const int pegs = analysis::pegCount(problem.start);
    //: A board's title while it holds a problem: the problem's name, its pegs at the start and its goal.
    return BoardWindow::tr("Brix Problem: %1, %n pegs to %2", nullptr, pegs).arg(problemName(problem), goalWords(problem.goal));
}

bool hadHelp(const analysis::HelpUsed& help) { return help.hints > 0 || help.solutionShown; }

void BoardWindow::playProblem(const analysis::Problem& problem) {
    setWindowTitle(problemWindowTitle(problem));
    nextProblem_.reset();
    session_.beginProblem(problem);
    showProblemGoal();
}

void BoardWindow::showProblemGoal() {
    const std::optional<analysis::Problem>& shown = problem();
    if (!shown) {
        // Outside a problem the board is exactly as it was designed: nothing of ours shows.
        if (goalMark_) goalMark_->hide();
        if (problemLabel_) problemLabel_->hide();
        return;
    }
    if (!goalMark_) {
        goalMark_ = new GoalRing(this);
        problemLabel_ = new QLabel(this);
        problemLabel_->setObjectName(QStringLiteral("problemLabel"));
        problemLabel_->setWordWrap(true);
        problemLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        problemLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = problemLabel_->font();
        font.setPointSizeF(7.5);
        font.setBold(true);
        problemLabel_->setFont(font);
        // Its own light ground, so it reads the same over any skin.
        problemLabel_->setAutoFillBackground(true);
        QPalette palette = problemLabel_->palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 240, 225));
        palette.setColor(QPalette::WindowText, QColor(20, 20, 20));
        problemLabel_->setPalette(palette);
        problemLabel_->setContentsMargins(3, 0, 3, 0);
    }
    problemLabel_->setText(tr("%1 · Goal: %2").arg(problemName(*shown), goalWords(shown->goal)));
    problemLabel_->setGeometry(problemLabelPlace());
    problemLabel_->show();
    problemLabel_->raise();
    if (shown->goal.isAnywhere()) {
        goalMark_->hide();  // any hole will do: the label says so
        return;
    }
    constexpr int kAround = 4;  // pixels of ring outside the hole's picture
    goalMark_->setGeometry(holeControl(shown->goal.hole)->geometry().adjusted(-kAround, -kAround, kAround, kAround));
    goalMark_->show();
    goalMark_->raise();
}

std::optional<analysis::Goal> BoardWindow::goal() const { return session_.goal(); }

void BoardWindow::endProblemGame(analysis::GameEnd end) {
    const analysis::Problem problem = *session_.problem();
    const std::uint64_t pegs = game().pegs();
    const std::vector<int> line = session_.line();
    QPointer<BoardWindow> self(this);
    if (end == analysis::GameEnd::Solved) {
        nextProblem_.reset();
        emit problemSolved(problem, line, hadHelp(session_.help()));
        if (!self) return;
        //: The box that ends a problem reached: the problem's name, its goal and the count of jumps it took.
        const QString said = tr("Solved: %1, %2 in %n jumps.", nullptr, static_cast<int>(line.size()))
                                 .arg(problemName(problem), goalWords(problem.goal));
        //: The title of the box that ends a problem reached.
        const QString title = tr("Solved");
        if (!nextProblem_) {
            tell(this, QMessageBox::Information, title, said);
            return;
        }
        // The next problem of the level the player has not solved yet, one click away.
        const analysis::Problem next = *nextProblem_;
        QMessageBox box(QMessageBox::Information, title,
                        said + QLatin1Char(' ') + tr("Next unsolved problem: %1.").arg(problemName(next)),
                        QMessageBox::NoButton, this);
        QPushButton* play = box.addButton(tr("Play %1").arg(problemName(next)), QMessageBox::AcceptRole);
        play->setObjectName(QStringLiteral("playNextProblem"));
        box.addButton(QMessageBox::Close);
        box.setDefaultButton(play);
        box.exec();
        if (!self) return;
        if (box.clickedButton() == play) playProblem(next);
        return;
    }
    const int left = analysis::pegCount(pegs);
    // English has no plural forms without a translation loaded, so its one form for one peg
    // is a text of its own; each text still carries every plural form a language needs.
    //: The box that ends a problem whose goal was missed: the pegs left and the goal.
    const QString said = left == 1 ? tr("No jump is left, with %n peg on the board: the goal, %1, was not reached. "
                                        "Undo (Ctrl+Z) or restart (Ctrl+R) to try again.",
                                        nullptr, left)
                                   : tr("No jump is left, with %n pegs on the board: the goal, %1, was not reached. "
                                        "Undo (Ctrl+Z) or restart (Ctrl+R) to try again.",
                                        nullptr, left);
    //: The title of the box that ends a problem whose goal was missed.
    tell(this, QMessageBox::Information, tr("No Jump Left"), said.arg(goalWords(problem.goal)));
}

// --- The designed game ----------------------------------------------------------------

void BoardWindow::playClick(Hole hole) {
    session_.click(hole);
    wakeTicks();  // a pick-up or a put-back changes SelectState as well as a picture
    if (marks_) marks_->boardChanged();  // the pick-up is settled only once the click is over
}

void BoardWindow::playHintToggle() {
    session_.game().toggleHints();
    setHintToggleState(*hintToggleControl(), values().HintsOff == 0);
    wakeTicks();
}

void BoardWindow::Checker_Timer() {
    // The scan finds the same end again after any click that moves nothing: the session tells
    // each end once, and none for a past game shown along its line.
    const std::optional<analysis::GameEnd> end = session_.game().scanTick() ? session_.endToTell() : std::nullopt;
    if (!end) {
        // The next scan would find the very same jumps until something changes.
        Checker->sleep();
        return;
    }
    if (*end == analysis::GameEnd::Solved || *end == analysis::GameEnd::Stuck) {
        // A problem's end is its own: the designed game end (and the record) never runs for it,
        // and the board stays open, its scan asleep until the player undoes.
        Checker->sleep();
        endProblemGame(*end);
        return;
    }
    Checker->stop();
    endGame();
}

void BoardWindow::count_timer_Timer() {
    session_.game().countTick();
    showCount();
}

void BoardWindow::countTimerTick() {
    count_timer_Timer();
    count_timer->sleep();
}

void BoardWindow::endGame() {
    session_.game().setCountText("0");
    session_.game().countTick();
    const std::string pegsLeft = game().countText();
    // The boxes run their own event loops: the window may be closed and deleted under them
    // (the menu closing takes the boards with it), after which nothing of it may be touched.
    QPointer<BoardWindow> self(this);

    if (decideGameEnd(score::readBestCount(bestScoreFile_), pegsLeft) == EndBranch::BeatsOrTies) {
        const std::string name = askName(*this).toStdString();
        // Another Brix on the same folder may have set a better record while the name box was open.
        const auto stillBeats = [&pegsLeft](const std::optional<std::string>& best) {
            return decideGameEnd(best, pegsLeft) == EndBranch::BeatsOrTies;
        };
        const score::Recorded recorded =
            score::recordIfStillBest(bestScoreFile_, score::makeRecord(name, pegsLeft), stillBeats);
        if (!self) return;
        session_.finish(recorded == score::Recorded::Written);
        if (recorded == score::Recorded::Written) {
            emit recordWritten(QString::fromStdString(score::makeMenuText(name, pegsLeft)));
        } else {
            // The file holds another record; whoever shows it must not claim otherwise.
            emit recordNotWritten();
            if (recorded == score::Recorded::NotBeaten)
                tell(this, QMessageBox::Critical, shownText(kNotBeatenTitle), shownText(kNotBeatenText));
            else
                tell(this, QMessageBox::Warning, kAppTitle, shownText(kScoreNotSavedText));
        }
    } else {
        session_.finish(false);
        tell(this, QMessageBox::Critical, shownText(kNotBeatenTitle), shownText(kNotBeatenText));
    }

    if (!self) return;
    close();
    emit gameFinished();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Checker->stop();
    count_timer->stop();
    session_.close();
    emit closed();
}

void BoardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    wakeTicks();
}

}  // namespace brix
