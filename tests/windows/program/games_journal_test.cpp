// SPDX-License-Identifier: GPL-3.0-or-later
// Every game on either board kept in the journal as it is played; Statistics from the boards and the menu; a past game replayed or played on.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include "analysis/bitboard.h"
#include "analysis/solver.h"
#include "journal/journal.h"
#include "journal/store.h"
#include "skins/catalogue.h"
#include "tests/support/window_test_support.h"
#include "windows/coach/coach_window.h"
#include "windows/statistics/statistics_window.h"

using namespace brix;
using namespace brix::test;

namespace {

// The folder keeps a journal, as the program's folders do.
void keepJournal(ProgramFolder& folder) { folder.forms().keepJournalIn(journal::journalPath(folder.path())); }

// Every game the folder's journal holds, oldest first, once what the boards handed over is written.
std::vector<journal::GameRecord> keptGames(ProgramFolder& folder) {
    // Flushes what the open boards handed to the forms' journal; if it does not settle within 30
    // seconds, the test only warns and reads whatever is on disk.
    if (journal::Journal* j = folder.forms().journal()) {
        if (!j->flush(std::chrono::seconds(30))) qWarning("the journal did not settle");
    }
    // A separate Store reads the file, so the test sees what reached disk and not what the Journal
    // holds in memory.
    journal::Store store(journal::journalPath(folder.path()), {std::chrono::milliseconds(2000), true});
    std::vector<journal::GameRecord> games;
    // open() returns a value that is true on failure, so a journal that cannot be opened gives no
    // games.
    if (store.open()) return games;
    // A failed walk drops the games read so far, so callers get either every game or none.
    if (store.forEachGame([&](std::int64_t, const journal::GameRecord& g) { games.push_back(g); })) games.clear();
    return games;
}

// Finds each named jump among those legal in the current position; a pair that is not legal there
// adds no id and leaves the position unchanged.
std::vector<int> moveIds(const QList<QPair<QString, QString>>& jumps) {
    std::vector<int> ids;
    analysis::Pegs p = brix::startingPegs();
    for (const auto& [from, to] : jumps) {
        for (int id : analysis::possibleJumps(p)) {
            const Move& j = kMoves[static_cast<std::size_t>(id)];
            if (QString::fromLatin1(holeName(j.from).data(), 2) == from && QString::fromLatin1(holeName(j.to).data(), 2) == to) {
                ids.push_back(id);
                // Advances the position so that the next pair is looked up after this jump.
                p = analysis::afterJump(p, id);
                break;
            }
        }
    }
    return ids;
}

// The three jumps the first test plays; it undoes the third and plays it again.
const QList<QPair<QString, QString>> kOpening{{"B2", "D4"}, {"E4", "C4"}, {"G2", "E4"}};

// A game of the journal as a past session left it, written before the program starts.
void writeGame(ProgramFolder& folder, journal::BoardKind board, std::vector<int> line, journal::Outcome outcome) {
    // Writes through a Journal of its own before the forms have one; the game started a minute ago
    // and ended one second later.
    journal::Journal j(journal::journalPath(folder.path()));
    journal::GameRecord g;
    g.started = journal::nowMs() - 60'000;
    g.ended = g.started + 1000;
    g.board = std::move(board);
    g.line = std::move(line);
    g.outcome = outcome;
    j.record(j.newGame(), g);
    // The test cannot go on without the past game on disk, so a failed flush stops the run.
    if (!j.flush(std::chrono::seconds(30))) qFatal("the past game was not written");
}

// qWaitFor polls for its default five seconds; on a timeout the function returns nullptr.
StatisticsWindow* statisticsShown(Forms& forms) {
    StatisticsWindow* w = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        w = forms.statisticsIfOpen();
        return w && w->isVisible();
    });
    return shown ? w : nullptr;
}

}  // namespace

class GamesJournalTest : public QObject {
    Q_OBJECT
private slots:
    // addBothBoards gives one row for each board kind, so the test runs once on the clean board
    // and once on the skin board.
    void everyGameIsKeptJumpForJumpWithItsUndosAndHowItEnded_data() {
        addBothBoards();
    }
    void everyGameIsKeptJumpForJumpWithItsUndosAndHowItEnded() {
        QFETCH(BoardKind, kind);
        PlayedBoard b(kind, keepJournal);
        for (const auto& [from, to] : kOpening) b.jump(from, to);
        // Ctrl+Z takes back G2-E4 and the next line plays it again, so the kept line matches
        // kOpening with one undo counted.
        b.key(Qt::Key_Z, Qt::ControlModifier);
        b.jump(QStringLiteral("G2"), QStringLiteral("E4"));
        // Mid-game, the game is on file already, as it stands.
        std::vector<journal::GameRecord> games = keptGames(b.folder);
        QCOMPARE(games.size(), std::size_t{1});
        QCOMPARE(games[0].line, moveIds(kOpening));
        QCOMPARE(games[0].outcome, journal::Outcome::Playing);

        // Closing the board before the end updates the same record to Abandoned rather than adding
        // a second one.
        b.window->close();
        games = keptGames(b.folder);
        QCOMPARE(games.size(), std::size_t{1});
        const journal::GameRecord& g = games[0];
        QCOMPARE(g.board, kind == BoardKind::Clean ? journal::cleanBoard() : journal::skinBoard("Wood"));
        QCOMPARE(g.line, moveIds(kOpening));
        QCOMPARE(g.undos, 1);
        QCOMPARE(g.hints, 0);
        QVERIFY(!g.solutionShown);
        QCOMPARE(g.outcome, journal::Outcome::Abandoned);
        QVERIFY(g.started > 0 && g.ended >= g.started);
    }

    void aBoardOpenedAndClosedWithoutAJumpKeepsNoGame() {
        PlayedBoard b(BoardKind::Clean, keepJournal);
        b.window->close();
        QVERIFY(keptGames(b.folder).empty());
    }

    void aGamePlayedToItsEndIsFinishedAndTheRecordItSetIsNoted() {
        PlayedBoard b(BoardKind::Clean, keepJournal);
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
        // The solver's best line ends with one peg; each jump is played as two presses, the
        // from-hole and then the to-hole.
        const std::vector<int> line = analysis::Solver().bestLine(brix::startingPegs());
        for (int id : line) {
            const Move& j = kMoves[static_cast<std::size_t>(id)];
            b.window->pressHole(j.from);
            b.window->pressHole(j.to);
        }
        // A finished game closes its board; solving and the record box may take a while, so up to
        // 30 seconds are allowed.
        QTRY_VERIFY_WITH_TIMEOUT(!b.folder.forms().cleanBoardIfOpen(), 30000);
        const std::vector<journal::GameRecord> games = keptGames(b.folder);
        QCOMPARE(games.size(), std::size_t{1});
        QCOMPARE(games[0].line, line);
        QCOMPARE(games[0].pegsLeft(), 1);
        QCOMPARE(games[0].outcome, journal::Outcome::Finished);
        QVERIFY(games[0].record);
        QCOMPARE(b.folder.bestScore(), std::optional<QByteArray>("Ann Scored %~%1\r\n"));
    }

    void theHintAndAShownSolutionAreNoted() {
        PlayedBoard b(BoardKind::Skin, keepJournal);
        b.jump(QStringLiteral("B2"), QStringLiteral("D4"));
        b.key(Qt::Key_H);
        // H asks for a hint, which may take up to a minute; C then makes the coach window.
        QTRY_VERIFY_WITH_TIMEOUT(b.window->game().shownHint().has_value(), 60000);
        b.key(Qt::Key_C);
        CoachWindow* coach = b.folder.forms().coachIfMade();
        QVERIFY(coach);
        coach->showSolution();
        // The shown solution becomes the board's redo line, so canRedo shows it has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(b.window->game().history().canRedo(), 60000);
        b.window->close();
        const std::vector<journal::GameRecord> games = keptGames(b.folder);
        QCOMPARE(games.size(), std::size_t{1});
        QCOMPARE(games[0].hints, 1);
        QVERIFY(games[0].solutionShown);
        QVERIFY(games[0].helped());
    }

    // Every board kind checks both ways in: the S key, and the context menu of a hole.
    void sOnEitherBoardAndTheMenuWindowsMenuOpenStatistics() {
        for (BoardKind kind : kBothBoards) {
            PlayedBoard b(kind, keepJournal);
            b.jump(QStringLiteral("B2"), QStringLiteral("D4"));
            b.key(Qt::Key_S);
            StatisticsWindow* w = statisticsShown(b.folder.forms());
            QVERIFY2(w, qPrintable(nameOf(kind)));
            QCOMPARE(w->windowTitle(), QStringLiteral("Brix Statistics"));
            // The game in play is among the games listed.
            QCOMPARE(w->listedGames().size(), std::size_t{1});
            // After one jump from the 32-peg start, 31 pegs are left.
            QCOMPARE(w->listedGames()[0].pegsLeft, 31);
            w->close();
            QTRY_VERIFY(!b.folder.forms().statisticsIfOpen());

            b.rightClick(QStringLiteral("D4"));
            QMenu* menu = b.menu();
            QVERIFY(menu);
            auto* entry = menu->findChild<QAction*>(QStringLiteral("actionStatistics"));
            QVERIFY(entry);
            // On a board the key follows a tab in the entry's text.
            QCOMPARE(entry->text(), QStringLiteral("Statistics\tS"));
            entry->trigger();
            menu->close();
            QVERIFY(statisticsShown(b.folder.forms()));
        }

        ProgramFolder folder;
        keepJournal(folder);
        frmMenu& menu = folder.startMenu();
        // The context event is sent straight to the menu window at (5,5); the window menu it opens
        // is found by object name.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), menu.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&menu, &event);
        QMenu* menuWindowMenu = nullptr;
        QTRY_VERIFY((menuWindowMenu = menu.findChild<QMenu*>(QStringLiteral("menuWindowMenu"))) && menuWindowMenu->isVisible());
        auto* entry = menuWindowMenu->findChild<QAction*>(QStringLiteral("actionStatistics"));
        QVERIFY(entry);
        // The menu window's letters go to its list, so no key is offered there.
        QCOMPARE(entry->text(), QStringLiteral("Statistics"));
        entry->trigger();
        menuWindowMenu->close();
        StatisticsWindow* w = statisticsShown(folder.forms());
        QVERIFY(w);
        // No game has been played in this folder, so the list is empty, and the menu window stays
        // open beside Statistics.
        QVERIFY(w->listedGames().empty());
        QVERIFY(menu.isVisible());
    }

    void anUnfinishedGameIsPlayedOnAsTheSameGameOnABoardOfItsKind() {
        PlayedBoard b(BoardKind::Skin, keepJournal);
        b.jump(QStringLiteral("B2"), QStringLiteral("D4"));
        b.jump(QStringLiteral("E4"), QStringLiteral("C4"));
        b.window->close();
        QTRY_VERIFY(!b.folder.forms().skinBoardIfOpen());

        StatisticsWindow& w = b.folder.forms().showStatistics();
        QCOMPARE(w.listedGames().size(), std::size_t{1});
        w.openRow(0);
        frmBoardTemplate* board = b.folder.forms().skinBoardIfOpen();
        QVERIFY(board);
        QTRY_VERIFY(board->isVisible());
        QVERIFY(!b.folder.forms().statisticsIfOpen() || !b.folder.forms().statisticsIfOpen()->isVisible());
        QCOMPARE(board->game().history().done(), moveIds({{"B2", "D4"}, {"E4", "C4"}}));
        // Two jumps from 32 pegs leave 30.
        QCOMPARE(QString::fromStdString(board->countText()), QStringLiteral("30"));
        // Undo reaches back into the part played before.
        QVERIFY(board->game().history().canUndo());

        // The third jump of kOpening, G2-E4, is legal from the restored position.
        const Move& next = kMoves[static_cast<std::size_t>(moveIds(kOpening)[2])];
        board->pressHole(next.from);
        board->pressHole(next.to);
        board->close();
        const std::vector<journal::GameRecord> games = keptGames(b.folder);
        QCOMPARE(games.size(), std::size_t{1});
        // The continued game is still the one record, now three jumps long and still on the Wood
        // skin.
        QCOMPARE(games[0].line, moveIds(kOpening));
        QCOMPARE(games[0].board, journal::skinBoard("Wood"));
    }

    void aFinishedGameReplaysBesideTheCoachAndOnlyAJumpOffItsLineMakesANewGame() {
        const std::vector<int> line = analysis::Solver().bestLine(brix::startingPegs());
        ProgramFolder folder;
        writeGame(folder, journal::cleanBoard(), line, journal::Outcome::Finished);
        keepJournal(folder);
        folder.startMenu();
        StatisticsWindow& w = folder.forms().showStatistics();
        w.openRow(0);
        frmBoard1* board = folder.forms().cleanBoardIfOpen();
        QVERIFY(board);
        QTRY_VERIFY(board->isVisible());
        // A finished game reopens at its start with the whole line ready to redo, and the coach is
        // attached to that board.
        QCOMPARE(QString::fromStdString(board->countText()), QStringLiteral("32"));
        QCOMPARE(board->game().history().redoLine(), line);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QTRY_VERIFY(coach->isVisible());
        QCOMPARE(coach->board(), static_cast<BoardWindow*>(board));

        // Stepping along the kept line is no new game.
        QVERIFY(board->redo());
        QVERIFY(board->redo());
        QCOMPARE(keptGames(folder).size(), std::size_t{1});
        // A jump of the player's own is.
        QVERIFY(board->undo());
        analysis::Pegs p = board->game().pegs();
        int other = -1;
        for (int id : analysis::possibleJumps(p))
            if (id != line[1]) other = id;
        const Move& j = kMoves[static_cast<std::size_t>(other)];
        board->pressHole(j.from);
        board->pressHole(j.to);
        const std::vector<journal::GameRecord> games = keptGames(folder);
        QCOMPARE(games.size(), std::size_t{2});
        // The new game starts from the shared first jump followed by the player's own jump.
        QCOMPARE(games[1].line, (std::vector<int>{line[0], other}));
    }

    void aReplayRedoneToItsEndClaimsNoRecordButTheMirrorGameOffItsLineEndsAsEver() {
        // Six jumps into a position without a jump, 26 pegs left; and its mirror image, which
        // leaves the replayed line at its first jump.
        const std::vector<int> line =
            moveIds({{"F2", "D4"}, {"C4", "E4"}, {"A2", "C4"}, {"D2", "D4"}, {"D5", "D3"}, {"D7", "D5"}});
        const std::vector<int> mirror =
            moveIds({{"B2", "D4"}, {"E4", "C4"}, {"G2", "E4"}, {"D2", "D4"}, {"D5", "D3"}, {"D7", "D5"}});
        // Six ids for each line show that every pair was legal, because moveIds skips a pair that
        // is not.
        QCOMPARE(line.size(), std::size_t{6});
        QCOMPARE(mirror.size(), std::size_t{6});
        ProgramFolder folder;
        const QByteArray best("Ada Scored %~%30\r\n");  // 26 pegs would beat it
        // A best score of 30 pegs, which a 26-peg end would beat.
        folder.setBestScore(best);
        writeGame(folder, journal::cleanBoard(), line, journal::Outcome::Finished);
        keepJournal(folder);
        folder.startMenu();
        folder.forms().showStatistics().openRow(0);
        // A game's end closes its board, which may go with it.
        const QPointer<frmBoard1> board = folder.forms().cleanBoardIfOpen();
        QVERIFY(board);
        // Bob is queued now but should only be asked for after the mirror game.
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Bob")));

        // The past game's end, reached again, was settled when it was played.
        while (board->redo()) {
        }
        // Six jumps from 32 pegs leave 26.
        QCOMPARE(QString::fromStdString(board->countText()), QStringLiteral("26"));
        // Its scan has seen the end and let it be.
        QTRY_VERIFY(!board || !board->isVisible() || board->Checker->asleep());
        // The wait above must have ended because the checker went to sleep: the board is still
        // open.
        QVERIFY(board && board->isVisible());
        QCOMPARE(boxes.seen().size(), 0);
        // The replayed end beats Ada's 30 but brings no name box and leaves the best score
        // unchanged.
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>(best));

        // A game of the player's own from the start ends as every game does, record and all.
        QVERIFY(board->goTo(0));
        for (int id : mirror) {
            const Move& j = kMoves[static_cast<std::size_t>(id)];
            board->pressHole(j.from);
            board->pressHole(j.to);
        }
        QTRY_VERIFY(!folder.forms().cleanBoardIfOpen() || !folder.forms().cleanBoardIfOpen()->isVisible());
        QCOMPARE(boxes.seen().size(), 1);
        // Bob's 26 takes the record from Ada's 30.
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Bob Scored %~%26\r\n"));
        const std::vector<journal::GameRecord> games = keptGames(folder);
        QCOMPARE(games.size(), std::size_t{2});
        QCOMPARE(games[1].line, mirror);
        QVERIFY(games[1].record);
    }

    // A skin folder's name is whatever bytes the file system holds, UTF-8 or not: the game
    // played on it is listed, continued on that skin and kept as the same game.
    void aGameOnASkinWhoseNameIsNotUtf8IsContinuedOnThatSkin() {
        const std::string name = "W\xffod";
        ProgramFolder folder;
        // The skin is written as Wood and then renamed on disk, so the folder name holds the raw
        // bytes.
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        std::filesystem::rename(folder.path() / "Skins" / "Wood", folder.path() / "Skins" / name);
        writeGame(folder, journal::skinBoard(name), moveIds({{"B2", "D4"}}), journal::Outcome::Abandoned);
        keepJournal(folder);
        folder.startMenu();
        StatisticsWindow& w = folder.forms().showStatistics();
        QCOMPARE(w.listedGames().size(), std::size_t{1});
        QCOMPARE(w.listedGames()[0].board, journal::skinBoard(name));
        BoxAnswerer boxes;
        w.openRow(0);
        frmBoardTemplate* board = folder.forms().skinBoardIfOpen();
        QVERIFY(board);
        QTRY_VERIFY(board->isVisible());
        QCOMPARE(boxes.seen().size(), 0);
        QCOMPARE(board->game().history().done(), moveIds({{"B2", "D4"}}));
        // E4-C4 is the second jump of kOpening and is legal after B2-D4.
        const Move& next = kMoves[static_cast<std::size_t>(moveIds(kOpening)[1])];
        board->pressHole(next.from);
        board->pressHole(next.to);
        board->close();
        const std::vector<journal::GameRecord> games = keptGames(folder);
        QCOMPARE(games.size(), std::size_t{1});
        // The continued game keeps the skin name byte for byte and stays one record.
        QCOMPARE(games[0].board, journal::skinBoard(name));
        QCOMPARE(games[0].line, moveIds({{"B2", "D4"}, {"E4", "C4"}}));
    }

    void aGameOnASkinThatCannotBeLoadedSaysWhyAndOpensNoBoard() {
        ProgramFolder folder;
        // No skin called Gone is ever written into the folder.
        writeGame(folder, journal::skinBoard("Gone"), moveIds({{"B2", "D4"}}), journal::Outcome::Abandoned);
        keepJournal(folder);
        folder.startMenu();
        StatisticsWindow& w = folder.forms().showStatistics();
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        w.openRow(0);
        QTRY_COMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen()[0];
        QCOMPARE(box.title, QStringLiteral("Brix Statistics"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The warning names the skin and the first of skins::skinFiles(), quoted, before the rest
        // of the reason.
        QVERIFY2(box.text.startsWith(QStringLiteral("The skin 'Gone' cannot be loaded: its file '%1' ")
                                         .arg(QString::fromLatin1(skins::skinFiles()[0].data(), skins::skinFiles()[0].size()))),
                 qPrintable(box.text));
        QVERIFY(!folder.forms().skinBoardIfOpen());
        // The failed open leaves Statistics showing and opens no skin board.
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(GamesJournalTest)
#include "games_journal_test.moc"
