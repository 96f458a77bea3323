// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window: reads the journal, fills the figures, the charts and the list, exports CSV.
#include "windows/statistics/statistics_window.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

#include "files/files.h"
#include "journal/csv.h"
#include "windows/statistics/charts.h"

namespace brix {

using journal::GameSummary;

// The listed games, newest first; only the rows in view are ever turned into text.
class GameListModel : public QAbstractTableModel {
public:
    // The list's words are the window's own, in its translation.
    static QString said(const char* text) { return QCoreApplication::translate("brix::StatisticsWindow", text); }

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole list in one model reset. The pointers point into the window's games_, so
    // refill sets them again after every reload.
    void setGames(std::vector<const GameSummary*> games) {
        beginResetModel();
        games_ = std::move(games);
        endResetModel();
    }
    // Any row outside the list, including -1 from an invalid index, gives nullptr. data(),
    // openRow() and selectionChanged() all check for it before use.
    const GameSummary* game(int row) const {
        return row >= 0 && row < static_cast<int>(games_.size()) ? games_[static_cast<std::size_t>(row)] : nullptr;
    }
    // A flat table: an item's parent that is itself a valid index has no rows under it.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(games_.size());
    }
    // Five columns (Date, Board, Pegs left, Outcome, Help), matching kNames and the cases in
    // data().
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }

    // Only the column headings get text; the vertical header is hidden by the window anyway.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // QT_TRANSLATE_NOOP only marks the words for translation. said() translates them when the
        // heading is asked for, so a language change shows on the next call.
        static const char* const kNames[] = {QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Date"), QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Board"), QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Pegs left"),
                                             QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Outcome"), QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Help")};
        return said(kNames[section]);
    }

    // Gives text for the display role, plus alignment for one column; every other role gets an
    // empty QVariant.
    QVariant data(const QModelIndex& index, int role) const override {
        const GameSummary* g = game(index.row());
        if (!g) return {};
        // The pegs-left column is right-aligned so counts of one and two digits line up.
        if (role == Qt::TextAlignmentRole && index.column() == 2)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            // started is milliseconds since the epoch, shown in local time in one fixed form.
            // refill relies on that fixed form when it sizes this column from a sample of rows.
            case 0: return QDateTime::fromMSecsSinceEpoch(g->started).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            // A skin board shows its folder name; the clean board shows the translated "Clean".
            case 1: return g->board.skin ? QString::fromStdString(g->board.skinName) : QCoreApplication::translate("brix::StatisticsWindow", "Clean");
            case 2:
                // A single peg with a known last hole shows the first two characters of holeName,
                // as "1 (xx)". Any other count is shown plain, e.g. 3 gives "3".
                return g->pegsLeft == 1 && g->lastPeg
                           ? QStringLiteral("1 (%1)").arg(QString::fromLatin1(holeName(*g->lastPeg).data(), 2))
                           : QString::number(g->pegsLeft);
            case 3: return outcomeText(*g);
            // Column 4, Help: "yes" for a game with help, otherwise empty.
            default: return g->helped ? QCoreApplication::translate("brix::StatisticsWindow", "yes") : QString();
        }
    }

    // The journal's own words are data (the CSV keeps them in English); the list says them in
    // the player's language.
    static QString outcomeText(const GameSummary& g) {
        // The three words outcomeWord can give that have translations; the CSV still uses the
        // English form.
        static const char* const kWords[] = {QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Unfinished"), QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Record"), QT_TRANSLATE_NOOP("brix::StatisticsWindow", "Finished")};
        const std::string_view word = journal::outcomeWord(g.outcome, g.record);
        // Compared as text against the untranslated English, so a match goes through said() and a
        // word outside the list falls through.
        for (const char* w : kWords)
            if (word == w) return said(w);
        // An outcome word without a translation is shown as the journal spelled it.
        return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
    }

private:
    // Not owned; newest first, and possibly only one board's games.
    std::vector<const GameSummary*> games_;
};

namespace {

// One right-aligned, mouse-selectable number cell. The caller keeps it in figures_ and refill
// fills it by position; its object name lets it be found by name.
QLabel* figure(QGridLayout* grid, int row, int column, const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(label, row, column);
    return label;
}

// A board as the filter's item data: the skin's folder name as its bytes, which a name that
// is not UTF-8 would lose as text.
QByteArray boardKey(const journal::BoardKind& b) {
    // The "All boards" item carries an empty array instead. The activated handler reads "clean",
    // or strips the five bytes of "skin:" with mid(5) to get the name back.
    return b.skin ? QByteArrayLiteral("skin:") + QByteArray::fromStdString(b.skinName) : QByteArrayLiteral("clean");
}

}  // namespace

// Builds every widget once. The figures, the list and the filter's items stay empty until
// showEvent calls reload().
StatisticsWindow::StatisticsWindow(std::filesystem::path journalFile, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(std::move(journalFile)) {
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(tr("Brix Statistics"));

    // The figures are a page of their own, scrolled where the window is too short for them;
    // the charts and the list share what room is left, and the buttons under them always show.
    auto* outer = new QVBoxLayout(this);
    auto* summary = new QScrollArea;
    summary->setObjectName(QStringLiteral("summaryPage"));
    summary->setWidgetResizable(true);
    summary->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* boardLabel = new QLabel(tr("&Board:"));
    boardFilter_ = new QComboBox;
    boardFilter_->setObjectName(QStringLiteral("boardFilter"));
    boardLabel->setBuddy(boardFilter_);
    top->addWidget(boardLabel);
    top->addWidget(boardFilter_, 1);
    // The filter row goes in the outer layout, above the scroll area, so it never scrolls out of
    // sight.
    outer->addLayout(top);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("<b>All games</b>")), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("<b>Without help</b>")), 0, 2, Qt::AlignRight);
    // Each pair is the visible label and the object name. Every row gets an all-games figure and
    // an unaided one, so figures_ holds played, playedUnaided, finished, finishedUnaided and so
    // on, indices 0 to 7.
    const QString rows[][2] = {{tr("Games played"), QStringLiteral("played")},
                               {tr("Games finished"), QStringLiteral("finished")},
                               {tr("One peg in D4 (perfect)"), QStringLiteral("perfect")},
                               {tr("One peg elsewhere"), QStringLiteral("onePegElsewhere")}};
    // Grid row 0 holds the column headings, so these figures sit in rows 1 to 4.
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(rows[r][0]), r + 1, 0);
        figures_.push_back(figure(grid, r + 1, 1, rows[r][1]));
        figures_.push_back(figure(grid, r + 1, 2, rows[r][1] + QStringLiteral("Unaided")));
    }
    const QString more[][2] = {{tr("Average pegs left"), QStringLiteral("averagePegs")},
                               {tr("Best pegs left"), QStringLiteral("bestPegs")},
                               {tr("Longest run of one-peg finishes"), QStringLiteral("longestRun")}};
    // These three have no unaided column and go in rows 5 to 7; they become figures_[8], [9] and
    // [10], the order refill writes them in.
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(more[r][0]), r + 5, 0);
        figures_.push_back(figure(grid, r + 5, 1, more[r][1]));
    }
    // The empty fourth column takes all spare width, so the label and figure columns keep their
    // natural size.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    // Stays hidden until reload decides whether there is anything to say.
    note_->hide();
    layout->addWidget(note_);

    auto* charts = new QHBoxLayout;
    // The charts sit in the outer layout, not on the scrolled page. They share space with the list
    // at stretch 2 against 3.
    finishes_ = new FinishesChart;
    recent_ = new RecentChart;
    charts->addWidget(finishes_, 1);
    charts->addWidget(recent_, 1);
    summary->setWidget(page);
    // It scrolls up and down only: the figures always have their width.
    summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar turned off, the minimum width is the page's width plus room for the
    // vertical bar, so showing that bar never squeezes the figures.
    summary->setMinimumWidth(page->minimumSizeHint().width() + summary->verticalScrollBar()->sizeHint().width());
    // At least three text lines of the summary stay visible however short the window gets.
    summary->setMinimumHeight(QFontMetrics(font()).height() * 3);
    outer->addWidget(summary);
    outer->addLayout(charts, 2);

    list_ = new QTableView;
    list_->setObjectName(QStringLiteral("gameList"));
    // Parented to the view, so it is destroyed with it.
    model_ = new GameListModel(list_);
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    // Fixed-size rows mean the view never measures row heights one by one, however many games
    // there are.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() * 3 / 2);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setAccessibleName(tr("Past games, newest first"));
    // Room for the header and three rows, plus a few pixels for the frame.
    list_->setMinimumHeight(list_->horizontalHeader()->sizeHint().height() +
                            list_->verticalHeader()->defaultSectionSize() * 3 + 4);
    outer->addWidget(list_, 3);

    auto* buttons = new QHBoxLayout;
    open_ = new QPushButton(tr("&Replay in Coach"));
    open_->setObjectName(QStringLiteral("openGame"));
    // Enabled once selectionChanged sees a row selected.
    open_->setEnabled(false);
    export_ = new QPushButton(tr("&Export\u2026"));
    export_->setObjectName(QStringLiteral("exportGames"));
    buttons->addWidget(open_);
    buttons->addStretch(1);
    buttons->addWidget(export_);
    outer->addLayout(buttons);

    // activated fires only on the player's choice, not on the setCurrentIndex calls in refill, so
    // the two never call each other in a loop.
    connect(boardFilter_, &QComboBox::activated, this, [this](int index) {
        const QByteArray key = boardFilter_->itemData(index).toByteArray();
        if (key.isEmpty()) filterBoard(std::nullopt);
        else if (key == "clean") filterBoard(journal::cleanBoard());
        else filterBoard(journal::skinBoard(key.mid(5).toStdString()));
    });
    // A double click, or the platform's activation key, opens the game, the same as the button.
    connect(list_, &QTableView::activated, this, [this](const QModelIndex& index) { openRow(index.row()); });
    // The selection model exists only after setModel, which is why this connection comes after it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
    connect(open_, &QPushButton::clicked, this, [this] {
        const QModelIndexList rows = list_->selectionModel()->selectedRows();
        if (!rows.isEmpty()) openRow(rows.front().row());
    });
    connect(export_, &QPushButton::clicked, this, [this] { chooseExportFile(); });

    const QFontMetrics fm(font());
    // A smaller screen's free area cuts it down when it is shown.
    resize(fm.averageCharWidth() * 90, fm.height() * 48);
}

StatisticsWindow::~StatisticsWindow() = default;

// Reading on every show picks up the games played since the window was last open.
void StatisticsWindow::showEvent(QShowEvent* event) {
    reload();
    QWidget::showEvent(event);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window; every other key goes to QWidget.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatisticsWindow::reload() {
    // The old summaries go first, so a failed read leaves an empty list rather than stale figures.
    games_.clear();
    std::optional<journal::Failure> failure;
    int unreadable = 0;
    std::error_code ec;
    // A missing journal opens no store and records no failure, so the player sees the "No games
    // yet" note instead of an error.
    if (std::filesystem::exists(file_, ec) || std::filesystem::is_directory(file_, ec)) {
        // A short wait only: a file another program holds locked is said so, not waited for.
        journal::Store store(file_, journal::Store::Options{std::chrono::milliseconds(250), true});
        failure = store.open();
        if (!failure) failure = store.readSummaries(games_);
        // The count of games the store passed over because they could not be read.
        unreadable = store.skipped();
    }
    // Only one note shows, in this order: a read failure, then a partial reading, then an empty
    // journal.
    if (failure) {
        note_->setText(tr("The journal cannot be read: %1\nThe file: %2")
                           .arg(QString::fromStdString(failure->detail), QString::fromStdString(file_.string())));
        note_->show();
    } else if (unreadable > 0) {
        // Figures over part of the journal never pass for the whole of it.
        note_->setText(tr("Games in the journal that could not be read: %1. The figures, the charts and the list "
                          "leave them out.\nThe file: %2")
                           .arg(QLocale().toString(unreadable), QString::fromStdString(file_.string())));
        note_->show();
    } else if (games_.empty()) {
        note_->setText(tr("No games yet: every game played from now on is kept here."));
        note_->show();
    } else {
        note_->hide();
    }

    // The board filter offers each board that has games, and keeps the one chosen.
    std::set<std::pair<bool, std::string>> boards;
    // The set removes duplicate boards and sorts them. false sorts before true, so the clean board
    // comes first, then skins by name.
    for (const GameSummary& g : games_) boards.insert({g.board.skin, g.board.skinName});
    // Clearing loses the current item; refill selects it again from only_.
    boardFilter_->clear();
    boardFilter_->addItem(tr("All boards"), QByteArray());
    for (const auto& [skin, name] : boards) {
        const journal::BoardKind b{skin, name};
        boardFilter_->addItem(b.skin ? QString::fromStdString(b.skinName) : tr("Clean"), boardKey(b));
    }
    // When the chosen board has no games any more, the filter falls back to all boards.
    if (only_ && !boards.count({only_->skin, only_->skinName})) only_.reset();
    refill();
}

void StatisticsWindow::filterBoard(const std::optional<journal::BoardKind>& board) {
    only_ = board;
    refill();
}

void StatisticsWindow::refill() {
    // findData gives -1 for a key not in the box; std::max turns that into item 0, "All boards".
    const int at = only_ ? boardFilter_->findData(boardKey(*only_)) : 0;
    boardFilter_->setCurrentIndex(std::max(0, at));
    statistics_ = journal::computeStatistics(games_, only_);
    const journal::Statistics& s = statistics_;
    // Interleaved all/unaided to match the order the constructor filled figures_ in.
    const int counts[] = {s.all.played, s.unaided.played, s.all.finished, s.unaided.finished,
                          s.all.perfect, s.unaided.perfect, s.all.onePegElsewhere, s.unaided.onePegElsewhere};
    for (int i = 0; i < 8; ++i) figures_[static_cast<std::size_t>(i)]->setText(QLocale().toString(counts[i]));
    // An average with no value, as with no games, shows an em dash; otherwise it is shown with two
    // decimals in the locale's form.
    figures_[8]->setText(s.averagePegsLeft ? QLocale().toString(*s.averagePegsLeft, 'f', 2) : QStringLiteral("\u2014"));
    figures_[9]->setText(s.bestPegsLeft ? QString::number(*s.bestPegsLeft) : QStringLiteral("\u2014"));
    figures_[10]->setText(QString::number(s.longestOnePegRun));
    finishes_->setFinishes(s.finishesByPegs);
    recent_->setPegsLeft(s.recentPegsLeft);

    std::vector<const GameSummary*> listed;
    listed.reserve(games_.size());
    // games_ is oldest first, so walking it backwards lists the newest game first.
    for (auto it = games_.rbegin(); it != games_.rend(); ++it)
        if (!only_ || it->board == *only_) listed.push_back(&*it);
    model_->setGames(std::move(listed));
    // Every date has the same form, so a few rows give the date column's width; Qt's thousand
    // would cost a local time and a text each on every opening. A double click on the
    // header's edge still measures as many rows as before.
    QHeaderView* header = list_->horizontalHeader();
    const int precision = header->resizeContentsPrecision();
    // Only 50 rows are measured for the date column. The old precision is put back right away, so
    // a double click on the header edge keeps its own setting.
    header->setResizeContentsPrecision(50);
    list_->resizeColumnToContents(0);
    header->setResizeContentsPrecision(precision);
    // A heading longer than its column's default width (a language's longer words) widens it.
    for (int c = 1; c + 1 < header->count(); ++c)
        header->resizeSection(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
    // The model reset clears the selection, so the button is updated to match.
    selectionChanged();
}

std::vector<GameSummary> StatisticsWindow::listedGames() const {
    std::vector<GameSummary> out;
    // Copies the summaries in list order: newest first, with the board filter applied.
    for (int r = 0; r < model_->rowCount(); ++r) out.push_back(*model_->game(r));
    return out;
}

void StatisticsWindow::selectionChanged() {
    // Guards against the selection model being absent.
    const QModelIndexList rows = list_->selectionModel() ? list_->selectionModel()->selectedRows() : QModelIndexList{};
    const GameSummary* g = rows.isEmpty() ? nullptr : model_->game(rows.front().row());
    open_->setEnabled(g != nullptr);
    // An unfinished game offers to continue; a finished game, or no selection, keeps the replay
    // label.
    open_->setText(g && !g->finished() ? tr("&Continue Game") : tr("&Replay in Coach"));
}

void StatisticsWindow::openRow(int row) {
    const GameSummary* g = model_->game(row);
    if (!g) return;
    // The id and the finished state are copied before the store is opened.
    const std::int64_t id = g->id;
    const bool finished = g->finished();
    std::optional<journal::GameRecord> game;
    std::optional<journal::Failure> failure;
    {
        // The store lives only in this block, so the journal is closed before any warning box or
        // signal.
        journal::Store store(file_, journal::Store::Options{std::chrono::milliseconds(250), true});
        failure = store.open();
        if (!failure) failure = store.readGame(id, game);
    }
    // A read failure, a missing record, or a line that journal::lineIsPlayable rejects all end
    // with the warning, and no signal is sent.
    if (failure || !game || !journal::lineIsPlayable(game->line)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("This game cannot be read from the journal%1.\n\nThe file: %2")
                                 .arg(failure ? QStringLiteral(": ") + QString::fromStdString(failure->detail) : QString(),
                                      QString::fromStdString(file_.string())));
        return;
    }
    // Both signals carry the full game record read just now, not the list's summary.
    if (finished) emit replayRequested(id, *game);
    else emit continueRequested(id, *game);
}

bool StatisticsWindow::exportTo(const std::filesystem::path& file) {
    std::string csv = journal::csvHeader();
    std::optional<journal::Failure> failure;
    {
        journal::Store store(file_, journal::Store::Options{std::chrono::milliseconds(250), true});
        failure = store.open();
        // The rows take their figures from the list's own reading, so the two agree.
        std::map<std::int64_t, const GameSummary*> listed;
        // Holds every game read, whatever the filter; the filter is applied per row below.
        for (const GameSummary& g : games_) listed[g.id] = &g;
        if (!failure)
            failure = store.forEachGame([&](std::int64_t id, const journal::GameRecord& g) {
                // Keeps the export to the board the list shows.
                if (only_ && !(g.board == *only_)) return;
                const auto it = listed.find(id);
                // A game the summary reading did not have gets a row with nullptr, leaving the
                // figures to csvRow.
                csv += journal::csvRow(id, g, it == listed.end() ? nullptr : it->second);
            });
    }
    // The file is written only when the whole read succeeded; false means either the read or the
    // write failed.
    return !failure && files::writeFile(file, csv);
}

void StatisticsWindow::chooseExportFile() {
    // The player's documents, not wherever the program happens to run from.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents folder, or it is not a directory.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Export Games"),
                                                        QDir(folder).filePath(QStringLiteral("brix-games.csv")),
                                                        tr("CSV files (*.csv);;All files (*)"));
    // An empty name means the dialog was cancelled, so nothing is written.
    if (chosen.isEmpty()) return;
    // encodeName gives the bytes the file system expects for the chosen name.
    const std::filesystem::path target(QFile::encodeName(chosen).toStdString());
    if (!exportTo(target))
        QMessageBox::warning(this, tr("Export Games"),
                             tr("The games could not be written to %1.").arg(chosen));
}

}  // namespace brix
