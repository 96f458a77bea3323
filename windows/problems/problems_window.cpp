// SPDX-License-Identifier: GPL-3.0-or-later
// The problems window: the list by group with its pictures and marks, and the check of the player's own problem.
#include "windows/problems/problems_window.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/position_text.h"
#include "journal/store.h"
#include "rules/board.h"
#include "windows/problems/problem_words.h"

namespace brix {
namespace {

constexpr int kCell = 7;  // pixels per hole in the small pictures

enum Column { kName, kStart, kGoal, kSolved, kFewest, kColumns };

// The id of a problem's row; group rows have none.
constexpr int kIdRole = Qt::UserRole + 1;

QString text(const std::string& s) { return QString::fromStdString(s); }

QString groupTitle(analysis::Difficulty d, int count) {
    //: A level of the problems list and how many problems it has: "Easy (12)".
    return ProblemsWindow::tr("%1 (%2)").arg(difficultyWords(d), QString::number(count));
}

}  // namespace

QPixmap boardPicture(std::uint64_t position, int cell) {
    QPixmap picture(cell * kGridSize + 2, cell * kGridSize + 2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Hole h = 0; h < kHoleCount; ++h) {
        const GridPoint g = gridPoint(h);
        const QRectF place(1 + g.column * cell + 1, 1 + (kGridSize - g.row) * cell + 1, cell - 2, cell - 2);
        if (position >> h & 1) {
            painter.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
            painter.setBrush(QColor(0xd0, 0x20, 0x20));
            painter.drawEllipse(place);
        } else {
            painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(place.adjusted(1, 1, -1, -1));
        }
    }
    return picture;
}

ProblemsWindow::ProblemsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ProblemsWindow"));
    setWindowTitle(tr("Brix Problems"));
    // The list and the player's own problem are one page, scrolled where the screen is too
    // short for it, so that the wrapped lines and the verdict always have their room.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("problemsPage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    auto* layout = new QVBoxLayout(page);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("problemList"));
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({tr("Problem"),
                            //: Column: the picture of the problem's start.
                            tr("Start"),
                            //: Column: the picture of the hole the last peg must end in.
                            tr("Goal"),
                            //: Column: the player's mark, and a level's "3 of 12 solved".
                            tr("Solved"),
                            //: Column: the fewest moves (a peg's run of jumps counting once) of the player's solution.
                            tr("Moves")});
    const int side = kCell * kGridSize + 2;
    list_->setIconSize(QSize(side, side));
    list_->setRootIsDecorated(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the columns and for four problems at least; it grows with the window.
    list_->setMinimumSize(460, side * 4 + list_->header()->sizeHint().height() + 16);
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    playClean_ = new QPushButton(tr("Play on the clean board"), this);
    playClean_->setObjectName(QStringLiteral("playClean"));
    playSkin_ = new QPushButton(tr("Play on the skin board"), this);
    playSkin_->setObjectName(QStringLiteral("playSkin"));
    buttons->addWidget(playClean_);
    buttons->addWidget(playSkin_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* own = new QGroupBox(tr("Your own problem"), this);
    auto* ownLayout = new QVBoxLayout(own);
    //: "anywhere" is what the player types: keep it in English, as the goal box reads only that.
    auto* ownHelp = new QLabel(tr("The start as a picture of the board: 7 rows from the top, 'o' for a peg, "
                                 "'.' for an empty hole, a space where the board has no hole. The goal: "
                                 "the hole of the last peg (A1 to G3), or \"anywhere\"."),
                               own);
    ownHelp->setWordWrap(true);
    ownLayout->addWidget(ownHelp);
    typedStart_ = new QPlainTextEdit(own);
    typedStart_->setObjectName(QStringLiteral("typedStart"));
    typedStart_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    typedStart_->setPlainText(QString::fromStdString(analysis::positionPicture(brix::startingPegs())));
    typedStart_->setFixedHeight(typedStart_->fontMetrics().lineSpacing() * 8 + 12);
    ownLayout->addWidget(typedStart_);
    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(new QLabel(tr("Goal:"), own));
    typedGoal_ = new QLineEdit(QStringLiteral("D4"), own);
    typedGoal_->setObjectName(QStringLiteral("typedGoal"));
    typedGoal_->setMaximumWidth(100);
    goalRow->addWidget(typedGoal_);
    check_ = new QPushButton(tr("Check"), own);
    check_->setObjectName(QStringLiteral("checkTyped"));
    goalRow->addWidget(check_);
    goalRow->addStretch(1);
    ownLayout->addLayout(goalRow);
    verdict_ = new QLabel(own);
    verdict_->setObjectName(QStringLiteral("typedVerdict"));
    verdict_->setWordWrap(true);
    ownLayout->addWidget(verdict_);
    auto* typedButtons = new QHBoxLayout;
    playTypedClean_ = new QPushButton(tr("Play it on the clean board"), own);
    playTypedClean_->setObjectName(QStringLiteral("playTypedClean"));
    playTypedSkin_ = new QPushButton(tr("Play it on the skin board"), own);
    playTypedSkin_->setObjectName(QStringLiteral("playTypedSkin"));
    typedButtons->addWidget(playTypedClean_);
    typedButtons->addWidget(playTypedSkin_);
    typedButtons->addStretch(1);
    ownLayout->addLayout(typedButtons);
    layout->addWidget(own);
    scroll->setWidget(page);
    // It scrolls up and down only: the list's columns and the buttons always have their width.
    scroll->setMinimumWidth(page->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // As wide as the page needs and tall enough to show a good part of the list at once; a
    // smaller screen's free area cuts it down when it is shown.
    const int width = page->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(width, page->heightForWidth(width) + side * 4);

    fillList();
    selectionChanged();
    playTypedClean_->setEnabled(false);
    playTypedSkin_->setEnabled(false);

    connect(list_, &QTreeWidget::itemSelectionChanged, this, &ProblemsWindow::selectionChanged);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!item->data(kName, kIdRole).toString().isEmpty()) choose(false);
    });
    connect(playClean_, &QPushButton::clicked, this, [this] { choose(false); });
    connect(playSkin_, &QPushButton::clicked, this, [this] { choose(true); });
    connect(check_, &QPushButton::clicked, this, &ProblemsWindow::checkTyped);
    connect(playTypedClean_, &QPushButton::clicked, this, [this] {
        if (typed_) emit problemChosen(*typed_, false);
    });
    connect(playTypedSkin_, &QPushButton::clicked, this, [this] {
        if (typed_) emit problemChosen(*typed_, true);
    });
    // Editing the problem makes the last verdict stale.
    auto stale = [this] {
        stopCheck();
        typed_.reset();
        verdict_->clear();
        playTypedClean_->setEnabled(false);
        playTypedSkin_->setEnabled(false);
    };
    connect(typedStart_, &QPlainTextEdit::textChanged, this, stale);
    connect(typedGoal_, &QLineEdit::textChanged, this, stale);
}

// The check posts to the window: it ends before the window does.
ProblemsWindow::~ProblemsWindow() { checker_.stop(); }

void ProblemsWindow::stopCheck() {
    checker_.cancel(work::Worker<>::every);
    ++serial_;
}

void ProblemsWindow::fillList() {
    const QString selected = list_->currentItem() ? list_->currentItem()->data(kName, kIdRole).toString() : QString();
    list_->clear();
    for (int g = 0; g < analysis::kDifficultyCount; ++g) {
        const auto difficulty = static_cast<analysis::Difficulty>(g);
        auto* group = new QTreeWidgetItem(list_);
        group->setFlags(Qt::ItemIsEnabled);
        int count = 0;
        int solved = 0;
        for (const analysis::Problem& p : analysis::shippedProblems()) {
            if (p.difficulty != difficulty) continue;
            ++count;
            auto* item = new QTreeWidgetItem(group);
            item->setText(kName, problemName(p));
            item->setData(kName, kIdRole, text(p.id));
            item->setToolTip(kName, problemDescription(p));
            item->setData(kName, Qt::AccessibleDescriptionRole, problemDescription(p));
            item->setIcon(kStart, QIcon(boardPicture(p.start, kCell)));
            item->setIcon(kGoal, QIcon(boardPicture(p.goal.isAnywhere() ? 0 : analysis::holeBit(p.goal.hole), kCell)));
            //: The goal column of a problem whose last peg may end in any hole.
            if (p.goal.isAnywhere()) item->setText(kGoal, tr("anywhere"));
            item->setToolTip(kGoal, goalWords(p.goal));
            const auto record = records_.find(p.id);
            if (record != records_.end()) {
                const ProblemRecord& r = record->second;
                if (r.solved && !r.helped) item->setText(kSolved, tr("✓ Solved"));
                if (r.solved && r.helped) {
                    // A lighter mark: solved, but a hint or the coach's solution showed the way.
                    item->setText(kSolved, tr("✓ With help"));
                    item->setForeground(kSolved, palette().color(QPalette::Disabled, QPalette::Text));
                    item->setToolTip(kSolved, tr("Solved with a hint or the coach's solution shown: solve it "
                                                 "without them for the full mark"));
                }
                if (r.solved) ++solved;
                if (r.moves) item->setText(kFewest, QString::number(*r.moves));
            }
            if (text(p.id) == selected) list_->setCurrentItem(item);
        }
        group->setText(kName, groupTitle(difficulty, count));
        // The level's progress stands in its row's "Solved" column, above its problems' marks.
        group->setText(kSolved, tr("%1 of %2 solved").arg(solved).arg(count));
        group->setExpanded(true);
    }
}

void ProblemsWindow::setRecords(const std::map<std::string, ProblemRecord>& records) {
    records_ = records;
    fillList();
}

void ProblemsWindow::readMarks(const std::filesystem::path& journalFile) {
    std::vector<journal::SolvedProblem> solved;
    std::map<std::string, ProblemRecord> records;
    // A journal that cannot be read shows no marks; the journal itself tells the player why.
    if (!journal::readSolvedProblems(journalFile, solved))
        for (const journal::SolvedProblem& s : solved) records[s.problem] = {true, analysis::moveCount(s.line), s.helped};
    for (const auto& [id, record] : solvedHere_) {
        const auto it = records.find(id);
        if (better(record, it == records.end() ? nullptr : &it->second)) records[id] = record;
    }
    setRecords(records);
}

bool ProblemsWindow::better(const ProblemRecord& record, const ProblemRecord* now) {
    // As the journal keeps them: without help beats with it, then the fewer moves.
    if (!now || !now->solved) return true;
    if (record.helped != now->helped) return !record.helped;
    return record.moves && (!now->moves || *record.moves < *now->moves);
}

void ProblemsWindow::markSolved(const std::string& id, const std::vector<int>& line, bool helped) {
    const ProblemRecord record{true, analysis::moveCount(line), helped};
    const auto here = solvedHere_.find(id);
    if (better(record, here == solvedHere_.end() ? nullptr : &here->second)) solvedHere_[id] = record;
    const auto shown = records_.find(id);
    if (!better(record, shown == records_.end() ? nullptr : &shown->second)) return;
    records_[id] = record;
    fillList();
}

std::optional<analysis::Problem> ProblemsWindow::nextUnsolved(const std::string& id) const {
    const analysis::Problem* solvedNow = analysis::findProblem(id);
    if (!solvedNow) return std::nullopt;
    std::vector<const analysis::Problem*> level;
    for (const analysis::Problem& p : analysis::shippedProblems())
        if (p.difficulty == solvedNow->difficulty) level.push_back(&p);
    const auto at = std::find(level.begin(), level.end(), solvedNow);
    for (std::size_t step = 1; step < level.size(); ++step) {
        const analysis::Problem* p = level[(static_cast<std::size_t>(at - level.begin()) + step) % level.size()];
        const auto record = records_.find(p->id);
        if (record == records_.end() || !record->second.solved) return *p;
    }
    return std::nullopt;
}

std::optional<analysis::Problem> ProblemsWindow::chosenProblem() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item) return std::nullopt;
    const analysis::Problem* p = analysis::findProblem(item->data(kName, kIdRole).toString().toStdString());
    if (!p) return std::nullopt;
    return *p;
}

void ProblemsWindow::selectionChanged() {
    const bool any = chosenProblem().has_value();
    playClean_->setEnabled(any);
    playSkin_->setEnabled(any);
}

void ProblemsWindow::choose(bool onSkinBoard) {
    if (const std::optional<analysis::Problem> p = chosenProblem()) emit problemChosen(*p, onSkinBoard);
}

void ProblemsWindow::checkTyped() {
    stopCheck();
    typed_.reset();
    playTypedClean_->setEnabled(false);
    playTypedSkin_->setEnabled(false);
    const std::string typed = typedStart_->toPlainText().toStdString();
    const analysis::ParsedPosition start = analysis::parsePosition(typed);
    if (!start.ok) {
        // The box asks for a picture, so what is wrong is said of a picture, also for a start
        // typed on one line (a 33-character line is taken, but never asked for).
        const analysis::ParsedPosition picture = analysis::parsePositionPicture(typed);
        verdict_->setText(tr("Not a board: %1").arg(positionErrorWords(picture.why)));
        return;
    }
    const std::optional<analysis::Goal> goal = analysis::parseGoal(typedGoal_->text().toStdString());
    if (!goal) {
        //: "anywhere" is what the player types: keep it in English, as the goal box reads only that.
        verdict_->setText(tr("The goal is a hole's name, A1 to G3, or \"anywhere\"."));
        return;
    }
    analysis::Problem problem;
    problem.id = "own";
    // The board shows the name as it is: it is given in the player's language.
    problem.name = tr("Your problem").toStdString();
    problem.start = start.position;
    problem.goal = *goal;
    // The refusals that need no search are given at once.
    const analysis::Refusal why = goal->reachedBy(start.position) ? analysis::Refusal::AlreadyReached
                                                                   : analysis::quickRefusalKind(start.position, *goal);
    if (why != analysis::Refusal::None) {
        verdict_->setText(tr("Refused: %1").arg(refusalWords(why, *goal)));
        return;
    }
    verdict_->setText(tr("Checking…"));
    const unsigned serial = serial_;
    checker_.post([this, serial, problem](std::stop_token stop) {
        const analysis::ProblemCheck check =
            analysis::checkProblem(problem.start, problem.goal, [&stop] { return !stop.stop_requested(); });
        // The window stops the check before it goes, so it is still there to be posted to.
        QMetaObject::invokeMethod(
            this, [this, serial, check, problem] { typedChecked(serial, check, problem); }, Qt::QueuedConnection);
    });
}

void ProblemsWindow::typedChecked(unsigned serial, const analysis::ProblemCheck& check, const analysis::Problem& problem) {
    if (serial != serial_) return;  // a newer check, or an edit, came since
    switch (check.verdict) {
    case analysis::ProblemCheck::Verdict::Soluble:
        typed_ = problem;
        verdict_->setText(tr("Soluble: the engine found a way in %n jumps.", "", static_cast<int>(check.line.size())));
        playTypedClean_->setEnabled(true);
        playTypedSkin_->setEnabled(true);
        break;
    case analysis::ProblemCheck::Verdict::Insoluble:
        verdict_->setText(tr("Refused: %1").arg(refusalWords(check.why, problem.goal)));
        break;
    case analysis::ProblemCheck::Verdict::Unknown:
        verdict_->clear();
        break;
    }
}

}  // namespace brix
