// The board windows' common part: Load, the scan tick, the close and the game end.
#include "windows/board_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPointer>

#include "rules/game_end.h"
#include "score/best_score.h"
#include "windows/game_end_box.h"
#include "windows/play_assist.h"

namespace brix {
namespace {

QTimer* makeTimer(QObject* parent, const char* name, int interval) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}

}  // namespace

BoardWindow::BoardWindow(std::filesystem::path programFolder, int checkerInterval, int countInterval)
    : bestScoreFile_(score::bestScorePath(programFolder)) {
    setAttribute(Qt::WA_DeleteOnClose);
    Checker = makeTimer(this, "Checker", checkerInterval);
    connect(Checker, &QTimer::timeout, this, &BoardWindow::Checker_Timer);
    count_timer = makeTimer(this, "count_timer", countInterval);
    connect(count_timer, &QTimer::timeout, this, &BoardWindow::count_timer_Timer);
    assist_ = new PlayAssist(*this);
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::Form_Load() {
    values_.load();
    Checker->start();
    loadWindow();
    assist_->watchKeys();  // every control exists by now
}

void BoardWindow::setArrowVisible(ArrowArray a, int index, bool visible) {
    const int id = moveId(a, index);
    rulesArrows_[static_cast<std::size_t>(id)] = visible;
    hints_.set(a, index, assist_->arrowShown(id, visible));
}

void BoardWindow::refreshArrows() {
    hints_.hold([this] {
        for (const Move& m : allMoves()) {
            const int id = moveId(m.array, m.index);
            hints_.set(m.array, m.index, assist_->arrowShown(id, rulesArrows_[static_cast<std::size_t>(id)]));
        }
        return true;
    });
}

void BoardWindow::boardChanged(bool fromHistory) {
    if (fromHistory) count_timer_Timer();
    emit positionChanged();
}

void BoardWindow::playClick(Hole hole) { assist_->click(hole); }

void BoardWindow::playHintToggle() {
    assist_->endHint();
    hints_.hold([this] {
        toggleHints(*this, values_);
        return true;
    });
}

void BoardWindow::Checker_Timer() {
    if (!hints_.hold([this] { return scanTick(*this, values_); })) return;
    Checker->stop();
    endGame();
}

void BoardWindow::count_timer_Timer() { countTick(*this); }

void BoardWindow::endGame() {
    setCountText("0");
    countTick(*this);
    const std::string pegsLeft = countText();
    // The boxes run their own event loops: the window may be closed and deleted under them
    // (the menu closing takes the boards with it), after which nothing of it may be touched.
    QPointer<BoardWindow> self(this);

    if (decideGameEnd(score::readBestCount(bestScoreFile_), pegsLeft) == EndBranch::BeatsOrTies) {
        const std::string name = askName(*this).toStdString();
        const bool written = score::writeRecord(bestScoreFile_, score::makeRecord(name, pegsLeft));
        if (!self) return;
        if (written) {
            emit recordWritten(QString::fromStdString(score::makeMenuText(name, pegsLeft)));
        } else {
            // The old record is still in the file; whoever shows it must not claim otherwise.
            emit recordNotWritten();
            tell(this, QMessageBox::Warning, kAppTitle, kScoreNotSavedText);
        }
    } else {
        tell(this, QMessageBox::Critical, kNotBeatenTitle, kNotBeatenText);
    }

    if (!self) return;
    close();
    emit gameFinished();
}

void BoardWindow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    assist_->showMenu(event->globalPos());
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Checker->stop();
    count_timer->stop();
    emit closed();
}

}  // namespace brix
