// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window over a real journal: figures, charts, the list and its filter, choosing a game, export, a bad file.
#include <QComboBox>
#include <QFileDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <ctime>
#include <fstream>
#include <iterator>

#include "analysis/game_text.h"
#include "analysis/solver.h"
#include "journal/journal.h"
#include "tests/support/marking_translator.h"
#include "tests/support/temp_folder.h"
#include "windows/statistics/charts.h"
#include "windows/statistics/journal_notice.h"
#include "windows/statistics/statistics_window.h"

using namespace brix;
using namespace brix::journal;

// Registering GameRecord with the meta-type system lets it sit in a QVariant, so the signal
// arguments caught by QSignalSpy can be read back with value<GameRecord>() in the replay and
// continue test.
Q_DECLARE_METATYPE(brix::journal::GameRecord)

namespace {

// Computed on first call and then shared by every test. gameOf takes prefixes of this line, so
// every stored game is a real sequence of jumps. By the list's figures, 31 jumps leave 1 peg, 29
// leave 3 and 5 leave 27.
const std::vector<int>& winningLine() {
    static const std::vector<int> line = analysis::Solver().bestLine(brix::startingPegs());
    return line;
}

// The game ends 1000 after it starts. Its line is the first `jumps` jumps of the winning line, so
// `jumps` must not exceed that line's length. For example, jumps = 5 gives the unfinished game
// that the list shows with 27 pegs.
GameRecord gameOf(std::int64_t started, BoardKind board, std::size_t jumps, Outcome outcome, int hints = 0) {
    GameRecord g;
    g.started = started;
    g.ended = started + 1000;
    g.board = std::move(board);
    // The cast turns the unsigned count into a signed offset for the iterator arithmetic.
    g.line.assign(winningLine().begin(), winningLine().begin() + static_cast<long>(jumps));
    g.outcome = outcome;
    g.hints = hints;
    return g;
}

// Reads the whole file as bytes. Binary mode keeps the CSV's CRLF line ends as written, and the
// export checks look for "\r\n".
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The labels of the line chart's axis stand clear of each other (a quarter of a line between
// them at least) and inside the chart; from 1, the goal, they go up in even steps, the first of
// which is at least three quarters of the others.
QString axisLabelFault(const RecentChart& chart) {
    // The message built from these labels is returned with every fault, so a failing check prints
    // each label's value and vertical span.
    const std::vector<RecentChart::AxisLabel> labels = chart.axisLabels();
    QStringList shown;
    for (const auto& l : labels)
        shown << QStringLiteral("%1 at %2..%3").arg(l.pegs).arg(l.place.top()).arg(l.place.bottom());
    const QString where = QStringLiteral("chart %1x%2: %3").arg(chart.width()).arg(chart.height()).arg(shown.join(", "));
    // Having no labels, or a first label other than 1, counts as a fault. Even the empty series
    // tried below must therefore produce a label for 1.
    if (labels.empty() || labels.front().pegs != 1) return where;
    // A quarter of a text line. With a font 16 pixels high the gap between two labels must exceed
    // 4 pixels.
    const int clear = chart.fontMetrics().height() / 4;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Checked for every label, the first included, before the gap and step checks, which begin
        // at the second label.
        if (!chart.rect().contains(labels[i].place)) return QStringLiteral("outside: ") + where;
        if (i == 0) continue;
        // Each label must begin more than `clear` below the bottom of the one before it, so labels
        // for more pegs sit lower in the chart.
        if (labels[i].place.top() - labels[i - 1].place.bottom() <= clear) return QStringLiteral("too close: ") + where;
        if (i >= 2) {
            // The step is taken from the second gap, and every later gap must equal it. The first
            // gap, from 1, must be at least three quarters of the step, checked in integers.
            // Labels 1,4,7 pass because 4*3 >= 3*3. Labels 1,2,4,6 fail because 4*1 < 3*2. With
            // only two labels there is no step to check.
            const int step = labels[2].pegs - labels[1].pegs;
            if (labels[i].pegs - labels[i - 1].pegs != step || 4 * (labels[1].pegs - 1) < 3 * step)
                return QStringLiteral("uneven: ") + where;
        }
    }
    // An empty string means that no fault was found.
    return {};
}

// A missing label yields a readable placeholder instead of a null dereference, so the QCOMPARE
// fails and names the label that was not found.
QString text(const QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Changes the journal as a hand with an SQLite shell could, its checks set aside.
void handEdit(const std::filesystem::path& file, const QString& sql) {
    {
        // A connection under its own name leaves any default connection alone. The inner scope
        // destroys db and the query before removeDatabase, which must not run while they still use
        // the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hand"));
        db.setDatabaseName(QString::fromStdString(file.string()));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // With CHECK constraints ignored, values the journal would refuse can be written, such as
        // pegs_left = 1000 below.
        QVERIFY(q.exec(QStringLiteral("PRAGMA ignore_check_constraints=ON")));
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hand"));
}

// The journal's message boxes on the screen now.
QList<QMessageBox*> journalBoxes() {
    // Collects every top-level QMessageBox whose object name is "journalProblem", whatever created
    // it.
    QList<QMessageBox*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->objectName() == QLatin1String("journalProblem"))
            found << box;
    return found;
}

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests.
    void initTestCase() {
        // A zone away from UTC, so that a time written in the wrong zone shows.
        qputenv("TZ", "CET-1");
        // tzset makes the C library reread TZ after qputenv. "CET-1" in POSIX form is one hour
        // east of UTC with no summer rule, so every time carries +01:00, which the export check
        // expects.
        tzset();
    }

    // Runs before each test, so each test gets a fresh folder and a journal holding three games: a
    // clean board finished with 1 peg, a Walnut board finished with 3 pegs and one hint, and a
    // clean board abandoned after 5 jumps. The figures the tests expect follow from these three
    // games.
    void init() {
        folder_ = std::make_unique<brix::testing::TempFolder>("brix-statistics-");
        file_ = journalPath(folder_->path());
        Journal journal(file_);
        journal.record(journal.newGame(), gameOf(1'700'000'000'000, cleanBoard(), 31, Outcome::Finished));
        journal.record(journal.newGame(), gameOf(1'700'000'100'000, skinBoard("Walnut"), 29, Outcome::Finished, 1));
        journal.record(journal.newGame(), gameOf(1'700'000'200'000, cleanBoard(), 5, Outcome::Abandoned));
        // Waits up to ten seconds for the records to be written, so the window opened later reads
        // all three.
        QVERIFY(journal.flush(std::chrono::seconds(10)));
    }
    // Destroying the TempFolder after each test means the next init starts from nothing.
    void cleanup() { folder_.reset(); }

    // From the three games: played 3, unaided 2 (hints 0), finished 2, finished unaided 1 (the
    // clean one). The average of 2.00 is (1+3)/2 over the finished games only, since the abandoned
    // game's 27 pegs are not counted.
    void showsTheFiguresTheChartsAndTheGamesNewestFirst() {
        StatisticsWindow window(file_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Brix Statistics"));
        QCOMPARE(text(window, "played"), QStringLiteral("3"));
        QCOMPARE(text(window, "playedUnaided"), QStringLiteral("2"));
        QCOMPARE(text(window, "finished"), QStringLiteral("2"));
        QCOMPARE(text(window, "finishedUnaided"), QStringLiteral("1"));
        QCOMPARE(text(window, "perfect"), QStringLiteral("1"));
        QCOMPARE(text(window, "onePegElsewhere"), QStringLiteral("0"));
        QCOMPARE(text(window, "averagePegs"), QStringLiteral("2.00"));
        QCOMPARE(text(window, "bestPegs"), QStringLiteral("1"));
        QCOMPARE(text(window, "longestRun"), QStringLiteral("1"));
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("note"))->isVisible());

        auto* finishes = window.findChild<FinishesChart*>(QStringLiteral("finishesChart"));
        QVERIFY(finishes);
        // Bars are pairs of (pegs left, count). The count for 2 is 0, yet the bar is there, so the
        // chart has a bar for every count between the ends.
        QCOMPARE(finishes->bars().at(0), std::make_pair(1, 1));
        QCOMPARE(finishes->bars().at(2), std::make_pair(3, 1));
        QCOMPARE(finishes->bars().at(1), std::make_pair(2, 0));
        auto* recent = window.findChild<RecentChart*>(QStringLiteral("recentChart"));
        // Only the finished games appear, oldest first: clean with 1, then Walnut with 3.
        QCOMPARE(recent->pegsLeft(), (std::vector<int>{1, 3}));

        auto* list = window.findChild<QTableView*>(QStringLiteral("gameList"));
        QCOMPARE(list->model()->rowCount(), 3);
        // Newest first, so row 0 is the abandoned game and row 2 the oldest. Column 2 shows the
        // pegs left, with the last peg's hole in brackets when one peg is left.
        QCOMPARE(list->model()->index(0, 3).data().toString(), QStringLiteral("Unfinished"));
        QCOMPARE(list->model()->index(0, 2).data().toString(), QStringLiteral("27"));
        QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("Walnut"));
        QCOMPARE(list->model()->index(2, 2).data().toString(), QStringLiteral("1 (D4)"));
        QCOMPARE(list->model()->index(2, 3).data().toString(), QStringLiteral("Finished"));
    }

    void theBoardFilterNarrowsFiguresChartsAndList() {
        StatisticsWindow window(file_);
        window.show();
        auto* filter = window.findChild<QComboBox*>(QStringLiteral("boardFilter"));
        // "All boards" plus one entry per board in the journal: Clean and Walnut.
        QCOMPARE(filter->count(), 3);
        QCOMPARE(filter->itemText(0), QStringLiteral("All boards"));
        const int walnut = filter->findText(QStringLiteral("Walnut"));
        QVERIFY(walnut > 0);
        filter->setCurrentIndex(walnut);
        // setCurrentIndex does not emit activated, which is the signal the window acts on here, so
        // the test emits it by hand as a player's choice would.
        emit filter->activated(walnut);
        QCOMPARE(text(window, "played"), QStringLiteral("1"));
        // The Walnut game used one hint, so no game on this board counts as unaided, and its 3
        // pegs are the best.
        QCOMPARE(text(window, "playedUnaided"), QStringLiteral("0"));
        QCOMPARE(text(window, "bestPegs"), QStringLiteral("3"));
        QCOMPARE(window.findChild<RecentChart*>(QStringLiteral("recentChart"))->pegsLeft(), std::vector<int>{3});
        QCOMPARE(window.findChild<QTableView*>(QStringLiteral("gameList"))->model()->rowCount(), 1);
        // Read again (the window shown anew), the filter stays.
        window.reload();
        QCOMPARE(filter->currentText(), QStringLiteral("Walnut"));
        QCOMPARE(window.listedGames().size(), 1u);
    }

    void aFinishedGameReplaysAndAnUnfinishedOneContinues() {
        // Needed so that QSignalSpy can store the GameRecord argument of the signals it records.
        qRegisterMetaType<GameRecord>();
        StatisticsWindow window(file_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy replay(&window, &StatisticsWindow::replayRequested);
        QSignalSpy resume(&window, &StatisticsWindow::continueRequested);
        auto* list = window.findChild<QTableView*>(QStringLiteral("gameList"));
        auto* open = window.findChild<QPushButton*>(QStringLiteral("openGame"));
        // With no row selected, the button has nothing to open and starts disabled.
        QVERIFY(!open->isEnabled());

        // Row 2 is the oldest game, finished, so the button offers a replay.
        list->selectRow(2);
        QCOMPARE(open->text(), QStringLiteral("&Replay in Coach"));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(replay.count(), 1);
        // Argument 1 of the signal carries the whole record, and its line is all 31 jumps of the
        // winning line.
        const auto replayed = replay.at(0).at(1).value<GameRecord>();
        QCOMPARE(replayed.line, winningLine());
        QCOMPARE(replayed.board, cleanBoard());

        // Row 0 is the abandoned game, so the same button now offers to continue it.
        list->selectRow(0);
        QCOMPARE(open->text(), QStringLiteral("&Continue Game"));
        const QRect cell = list->visualRect(list->model()->index(0, 1));
        // The single click selects, and the double click chooses. Only one continue request
        // follows, and no further replay request.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(resume.count(), 1);
        // The continued game carries the 5 jumps it was abandoned after.
        QCOMPARE(resume.at(0).at(1).value<GameRecord>().line.size(), 5u);
        QCOMPARE(replay.count(), 1);
        // Enter on the list chooses the game under the cursor as well.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(resume.count(), 2);
    }

    void exportWritesOneRowPerListedGame() {
        StatisticsWindow window(file_);
        window.show();
        const auto csv = folder_->path() / "games.csv";
        QVERIFY(window.exportTo(csv));
        const std::string all = contents(csv);
        // rfind from position 0 tests whether the text starts with the header.
        QVERIFY(all.rfind("game,started,ended,board,outcome", 0) == 0);
        QVERIFY(all.find(",Walnut,Finished,no,3,,0,1,no,") != std::string::npos);
        // The full game text is quoted and ends the row, followed by CRLF.
        QVERIFY(all.find(",Clean,Finished,no,1,D4,0,0,no,\"" + analysis::gameText(winningLine()) + "\"\r\n") !=
                std::string::npos);
        QVERIFY(all.find(",Clean,Unfinished,no,27,,0,0,no,") != std::string::npos);
        // Each row's start is the list's date, in the same zone, with the zone's offset.
        auto* list = window.findChild<QTableView*>(QStringLiteral("gameList"));
        // For every listed row, the list's date, with 'T' for the space, must appear in the CSV
        // between commas, followed by two digits of seconds and +01:00. This shows that both use
        // the same zone.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            QString started = list->model()->index(row, 0).data().toString();
            started.replace(QLatin1Char(' '), QLatin1Char('T'));
            const QRegularExpression field(QLatin1Char(',') + QRegularExpression::escape(started) +
                                           QStringLiteral(":\\d\\d\\+01:00,"));
            QVERIFY2(QString::fromStdString(all).contains(field), qPrintable(started));
        }
        auto* filter = window.findChild<QComboBox*>(QStringLiteral("boardFilter"));
        const int clean = filter->findText(QStringLiteral("Clean"));
        filter->setCurrentIndex(clean);
        emit filter->activated(clean);
        // Exporting again overwrites the same file, and only the games now listed, the clean ones,
        // are written.
        QVERIFY(window.exportTo(csv));
        QVERIFY(contents(csv).find("Walnut") == std::string::npos);
    }

    void aJournalThatCannotBeReadIsSaidAndLeftAlone() {
        // 8192 'z' bytes are not a database the journal can read.
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << std::string(8192, 'z');
        StatisticsWindow window(file_);
        window.show();
        auto* note = window.findChild<QLabel*>(QStringLiteral("note"));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(QStringLiteral("The journal cannot be read:")), qPrintable(note->text()));
        QVERIFY(note->text().contains(QString::fromStdString(file_.string())));
        QCOMPARE(text(window, "played"), QStringLiteral("0"));
        // The window leaves the bad file byte for byte as it was.
        QCOMPARE(contents(file_), std::string(8192, 'z'));
        // The folder still holds that file alone, so opening the window created nothing beside it.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder_->path()), {}), 1);
    }

    void aJournalThatCannotBeKeptIsToldOnceInABox() {
        const auto blocked = folder_->path() / "blocked.sqlite";
        // A directory where the journal file should be makes every write fail with the folder
        // fault.
        std::filesystem::create_directory(blocked);
        // Looks for boxes by their object name, as journalBoxes does.
        auto boxes = [] {
            QList<QMessageBox*> found;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->objectName() == QLatin1String("journalProblem"))
                    found << box;
            return found;
        };
        {
            // journalProblemBox() is passed as what the journal calls with its fault, so a failed
            // write shows the box.
            Journal journal(blocked, Journal::Options{std::chrono::milliseconds(100), std::chrono::milliseconds(10)},
                            journalProblemBox());
            const auto h = journal.newGame();
            journal.record(h, gameOf(1, cleanBoard(), 3, Outcome::Playing));
            // The report comes from the writer, not from record(), so the test waits until the box
            // appears.
            QTRY_COMPARE(boxes().size(), 1);
            QMessageBox* box = boxes().front();
            QCOMPARE(box->windowTitle(), QStringLiteral("Brix Journal"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY2(box->text().contains(QStringLiteral("a folder named \"blocked.sqlite\"")), qPrintable(box->text()));
            QVERIFY(box->text().contains(QString::fromStdString(blocked.string())));
            QVERIFY(box->text().contains(QStringLiteral("You can play on as always")));
            // The box is not modal, so the boards stay usable while it is open.
            QVERIFY(!box->isModal());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            // The writer tries again with the next change, fails again, and the player, told
            // once, is not told again.
            journal.record(h, gameOf(1, cleanBoard(), 5, Outcome::Playing));
            // Flushing fails because the second write fails too.
            QVERIFY(!journal.flush(std::chrono::seconds(10)));
            QCoreApplication::processEvents();
            // Processing events gives a second report a chance to show. No box may be visible
            // afterwards.
            QVERIFY(boxes().isEmpty() || !boxes().front()->isVisible());
        }
        // The failing writer has left the directory in place.
        QVERIFY(std::filesystem::is_directory(blocked));
    }

    // The window and its CSV take the same fields: a game stored with a figure out of its
    // range is in neither, and the window says how many such games it left out.
    void gamesThatCannotBeReadAreLeftOutAndCounted() {
        // Game 3 is the abandoned one. A pegs_left of 1000 is out of range, so the game cannot be
        // read.
        handEdit(file_, QStringLiteral("UPDATE games SET pegs_left = 1000 WHERE id = 3"));
        StatisticsWindow window(file_);
        window.show();
        auto* note = window.findChild<QLabel*>(QStringLiteral("note"));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(QStringLiteral("Games in the journal that could not be read: 1.")),
                 qPrintable(note->text()));
        QVERIFY(note->text().contains(QString::fromStdString(file_.string())));
        // Only games 1 and 2 are counted and listed.
        QCOMPARE(text(window, "played"), QStringLiteral("2"));
        QCOMPARE(window.listedGames().size(), 2u);
        for (const GameSummary& g : window.listedGames()) QVERIFY(g.id != 3);
        const auto csv = folder_->path() / "games.csv";
        QVERIFY(window.exportTo(csv));
        const std::string all = contents(csv);
        // Each CSV row begins after a CRLF with the game's id, so ids 1 and 2 appear and 3 does
        // not.
        QVERIFY(all.find("\r\n1,") != std::string::npos);
        QVERIFY(all.find("\r\n2,") != std::string::npos);
        QVERIFY(all.find("\r\n3,") == std::string::npos);
    }

    // A game's figures in the CSV are the list's: a hole the file names for the last peg is
    // the one both show, even where the jumps would leave it elsewhere.
    void theListAndTheCsvTellAGameAlike() {
        // Game 1 finished with the jumps leading to D4. The file now names C4 instead.
        handEdit(file_, QStringLiteral("UPDATE games SET last_peg = 'C4' WHERE id = 1"));
        StatisticsWindow window(file_);
        window.show();
        auto* list = window.findChild<QTableView*>(QStringLiteral("gameList"));
        // Row 2 is game 1, and the list takes the stored hole over the one the jumps would give.
        QCOMPARE(list->model()->index(2, 2).data().toString(), QStringLiteral("1 (C4)"));
        const auto csv = folder_->path() / "games.csv";
        QVERIFY(window.exportTo(csv));
        QVERIFY2(contents(csv).find(",Clean,Finished,no,1,C4,") != std::string::npos, contents(csv).c_str());
    }

    // A skin's name that is not UTF-8 is a board of its own in the filter, found again by its bytes.
    void theFilterFindsABoardWhoseNameIsNotUtf8() {
        {
            Journal journal(file_);
            // Bytes 0xff and 0xfe are not valid UTF-8. The two skins differ only in that byte, so
            // they must stay separate boards.
            journal.record(journal.newGame(), gameOf(1'700'000'300'000, skinBoard("W\xffod"), 4, Outcome::Abandoned));
            journal.record(journal.newGame(), gameOf(1'700'000'400'000, skinBoard("W\xfeod"), 6, Outcome::Abandoned));
            QVERIFY(journal.flush(std::chrono::seconds(10)));
        }
        StatisticsWindow window(file_);
        window.show();
        // Chosen by the board itself, with no text, so the match depends on the exact bytes.
        window.filterBoard(skinBoard("W\xffod"));
        QCOMPARE(window.listedGames().size(), 1u);
        QCOMPARE(window.listedGames()[0].board, skinBoard("W\xffod"));
        auto* filter = window.findChild<QComboBox*>(QStringLiteral("boardFilter"));
        for (int i = 1; i < filter->count(); ++i) {
            filter->setCurrentIndex(i);
            emit filter->activated(i);
            // Clean holds the two clean games from init. Walnut and each of the two non-UTF-8
            // boards hold one game, so any merging of the two names would show here.
            QCOMPARE(window.listedGames().size(), filter->itemText(i) == QStringLiteral("Clean") ? 2u : 1u);
        }
    }

    // Export asks where to write in the player's documents, not wherever the program runs from.
    void exportOffersTheDocumentsFolder() {
        // isNull separates an unset variable from an empty one, so the guard can restore either
        // state. It runs at scope exit, even when a check returns early.
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (config.isNull()) qunsetenv("XDG_CONFIG_HOME");
            else qputenv("XDG_CONFIG_HOME", config);
        });
        const std::filesystem::path documents = folder_->path() / "home" / "Documents";
        std::filesystem::create_directories(documents);
        qputenv("HOME", QFile::encodeName(QString::fromStdString((folder_->path() / "home").string())));
        // With XDG_CONFIG_HOME unset, QStandardPaths looks under HOME. The next check confirms
        // that Documents resolves to the folder made here.
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                 QString::fromStdString(documents.string()));

        StatisticsWindow window(file_);
        window.show();
        QString offeredFolder, offeredName;
        // The file dialog runs its own modal loop inside the click. The timer fires in that loop
        // every 20 ms, records what the dialog offers and rejects it. Ticks that come before the
        // dialog is shown do nothing.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            offeredFolder = dialog->directory().absolutePath();
            const QStringList files = dialog->selectedFiles();
            offeredName = files.isEmpty() ? QString() : QFileInfo(files.front()).fileName();
            dialog->reject();
        });
        answer.start(20);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("exportGames")), Qt::LeftButton);
        // The click returns only after the dialog closes, so stopping the timer here ends the
        // polling.
        answer.stop();
        QCOMPARE(offeredFolder, QString::fromStdString(documents.string()));
        QCOMPARE(offeredName, QStringLiteral("brix-games.csv"));
    }

    // The box comes up in front of every window and takes the keyboard, whichever window was
    // active when the writer reported.
    void theJournalBoxComesUpInFrontAndActive() {
        QWidget board;
        board.setWindowTitle(QStringLiteral("a board"));
        board.show();
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The board window is raised while the other window stays active, so neither is simply
        // both on top and active.
        board.raise();
        QMessageBox* box = showJournalProblem(FaultReport{Fault::Locked, file_, "database is locked", std::nullopt});
        QVERIFY(box->isVisible());
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Without a parent, the box does not belong to whichever window was active when it was
        // shown.
        QVERIFY(!box->parentWidget());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
        // Hiding the window that was active takes nothing with it.
        other.hide();
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // After Ok, the test waits until no journal box is left among the top-level widgets.
        QTRY_VERIFY(journalBoxes().isEmpty());
    }

    void noJournalYetIsNoGamesYet() {
        // No file exists at this path.
        StatisticsWindow window(folder_->path() / "none.sqlite");
        window.show();
        auto* note = window.findChild<QLabel*>(QStringLiteral("note"));
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith(QStringLiteral("No games yet")));
        // Reading statistics does not create a journal.
        QVERIFY(!std::filesystem::exists(folder_->path() / "none.sqlite"));
    }

    // At every height the chart can take, with the pegs left that made 1 and 2 crowd each other
    // and with a wider range, the axis labels stand clear and evenly.
    void theLineChartsAxisLabelsStandClearAtEverySize() {
        RecentChart chart;
        // The first series mixes 1 and 2 with larger counts, {1, 1} has a single value, the third
        // spans 1 to 32, and the empty series has no games at all.
        for (const std::vector<int>& pegs : {std::vector<int>{6, 1, 2, 5, 3, 1, 4, 2}, std::vector<int>{1, 1},
                                             std::vector<int>{32, 1, 17, 9}, std::vector<int>{}}) {
            chart.setPegsLeft(pegs);
            // Every height from the chart's minimum up to 900 in steps of 3 pixels, at the minimum
            // width.
            for (int height = chart.minimumSizeHint().height(); height <= 900; height += 3) {
                chart.resize(chart.minimumSizeHint().width(), height);
                const QString fault = axisLabelFault(chart);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        }
        // Tall enough, every count of pegs from 1 to 6 has its label.
        chart.setPegsLeft({6, 1, 2});
        // Twenty text lines high, which leaves room for a label at each count.
        chart.resize(400, chart.fontMetrics().height() * 20);
        std::vector<int> values;
        for (const auto& l : chart.axisLabels()) values.push_back(l.pegs);
        QCOMPARE(values, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }

    // Run at scale factors 1 and 2: every figure and heading shows whole, and the charts get
    // the room their text needs.
    // Under a translation that marks every text, nothing the window says comes out unmarked but
    // the skin's name, which is the player's own.
    void everyTextThePlayerMeetsGoesThroughTranslation() {
        // The translator stays active for this test's scope. The list passed to the check names
        // the texts allowed unmarked.
        brix::test::MarkingTranslator marking;
        StatisticsWindow window(file_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList names{QStringLiteral("Walnut")};
        BRIX_VERIFY_ALL_MARKED(window, names);
        // Selecting a finished game changes the button's text, so the window is checked again.
        window.findChild<QTableView*>(QStringLiteral("gameList"))->selectRow(2);
        BRIX_VERIFY_ALL_MARKED(window, names);
    }

    void everyTextFitsAtThisScale() {
        StatisticsWindow window(file_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each visible label must be at least as wide and as high as its size hint, or its text
        // would be cut.
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                     qPrintable(label->text()));
        }
        for (QWidget* chart : {static_cast<QWidget*>(window.findChild<FinishesChart*>()),
                               static_cast<QWidget*>(window.findChild<RecentChart*>())}) {
            QVERIFY(chart->height() >= chart->minimumSizeHint().height());
            QVERIFY(chart->width() >= chart->minimumSizeHint().width());
        }
        const QPixmap shot = window.grab();
        // The grab is taken at the window's own pixel ratio. Setting BRIX_STATISTICS_SHOT to a
        // path saves it there.
        QCOMPARE(shot.devicePixelRatio(), window.devicePixelRatio());
        if (qEnvironmentVariableIsSet("BRIX_STATISTICS_SHOT")) shot.save(qEnvironmentVariable("BRIX_STATISTICS_SHOT"));
    }

private:
    // Replaced in init and released in cleanup for each test.
    std::unique_ptr<brix::testing::TempFolder> folder_;
    // The journal's path inside that folder, as journalPath gives it.
    std::filesystem::path file_;
};

// QTEST_MAIN builds the application and runs the private slots: initTestCase once, and init and
// cleanup around each test.
QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
