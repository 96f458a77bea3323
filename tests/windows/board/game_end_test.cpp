// SPDX-License-Identifier: GPL-3.0-or-later
// Whole clean games played to their end from the menu, down every branch of the game end.
#include <QSignalSpy>
#include <QTest>

#include "score/best_score.h"
#include "tests/support/window_test_support.h"
#include "windows/board/game_end_box.h"

using namespace brix;
using namespace brix::test;

namespace {

// A record line holds its text and its count apart with %~%. The menu shows the line with the
// separator removed, as the rows below expect.
const QByteArray kReset("Nobody Scored %~%32\r\n");

// What the board showed while the game end's first box was up.
struct BoardDuringBox {
    // The defaults make each later check fail if the answer never ran: visible, countTimerTicked
    // and boxParentIsBoard start false, and checkerRunning starts true.
    bool visible = false;
    QString count;
    bool checkerRunning = true;
    bool countTimerTicked = false;
    bool boxParentIsBoard = false;
};

// `board` is read when the box comes up, so it may be set after this is made.
BoxAnswerer::Answer lookAtBoard(const QPointer<frmBoard1>& board, BoardDuringBox& seen) {
    // Captures by reference, so the QPointer assigned later by playShortGame is the one read. If
    // the board is already gone, every default stays, and both referenced objects must outlive the
    // box.
    return [&board, &seen](QWidget* box) {
        if (!board) return;
        seen.visible = board->isVisible();
        seen.count = board->Count_text->text();
        seen.checkerRunning = board->Checker->isActive();
        // Checks that the box is parented to the board, not to the menu.
        seen.boxParentIsBoard = box->parentWidget() == board.data();
        // Its Enabled flag: on, though asleep while a tick would change nothing.
        seen.countTimerTicked = board->count_timer->isActive();
    };
}

}  // namespace

// Each case starts from a fresh folder and reaches the game end only through the menu and the
// fixed short game, whose final count is kShortGamePegsLeft.
class GameEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

    // Starts a clean game from the menu and plays the short game; returns the board.
    QPointer<frmBoard1> playShortGame() {
        // Command1 opens the clean board, and kShortGame is played as hole clicks. After that the
        // cases expect the game end's boxes.
        clickControl(folder->forms().menu().Command1);
        // A QPointer, so callers can wait for the board to be destroyed once the game end closes
        // it.
        QPointer<frmBoard1> board = folder->forms().cleanBoardIfOpen();
        if (!board) qFatal("Play Clean Style opened no board");
        clickHoles(*board, kShortGame);
        return board;
    }

private slots:
    void init() { folder = std::make_unique<ProgramFolder>(); }
    void cleanup() { folder.reset(); }

    // Columns give the file before, the answer, whether a name box is expected, the file after and
    // the menu label after. The short game leaves 26 pegs: a stored 27 is beaten, a stored 26 is
    // tied and replaced, and a stored 25 stands.
    void aWholeGameEndsDownEachBranch_data() {
        QTest::addColumn<std::optional<QByteArray>>("fileBefore");
        QTest::addColumn<QString>("answer");  // a name to type, or "<cancel>"
        QTest::addColumn<bool>("asksForName");
        QTest::addColumn<std::optional<QByteArray>>("fileAfter");
        QTest::addColumn<QString>("menuAfter");

        using File = std::optional<QByteArray>;
        const QString cancel = QStringLiteral("<cancel>");
        QTest::newRow("the reset record is beaten and the name recorded")
            << File(kReset) << "Ann" << true << File("Ann Scored %~%26\r\n") << "Ann Scored 26";
        QTest::newRow("the same count ties and is recorded")
            << File("Bob Scored %~%26\r\n") << "Ann" << true << File("Ann Scored %~%26\r\n") << "Ann Scored 26";
        QTest::newRow("one peg fewer than stored beats it")
            << File("Bob Scored %~%27\r\n") << "Ann" << true << File("Ann Scored %~%26\r\n") << "Ann Scored 26";
        QTest::newRow("one peg more than stored does not beat it")
            << File("Bob Scored %~%25\r\n") << QString() << false << File("Bob Scored %~%25\r\n") << "Bob Scored 25";
        QTest::newRow("a cancelled name box records the empty name")
            << File(kReset) << cancel << true << File(" Scored %~%26\r\n") << " Scored 26";
        QTest::newRow("OK on an empty name box records the empty name")
            << File(kReset) << "" << true << File(" Scored %~%26\r\n") << " Scored 26";
        // With no file, the sorry message comes up, no file is made and the menu label stays
        // empty.
        QTest::newRow("no file: the best score stands and no file is made")
            << File() << QString() << false << File() << "";
        QTest::newRow("a file of %~% lets any result be recorded")
            << File("%~%\r\n") << "Ann" << true << File("Ann Scored %~%26\r\n") << "Ann Scored 26";
        QTest::newRow("a stored count that is no number lets the result be recorded")
            << File("a%~%b Scored %~%3\r\n") << "Ann" << true << File("Ann Scored %~%26\r\n") << "Ann Scored 26";
        QTest::newRow("a first line without separator never records")
            << File("Bob 5\r\n") << QString() << false << File("Bob 5\r\n") << "Bob 5";
        QTest::newRow("a recording leaves one line")
            << File("Bob Scored %~%30\r\nmore\r\n") << "Ann" << true << File("Ann Scored %~%26\r\n") << "Ann Scored 26";
        // The file's bytes are the UTF-8 form of the menu text, whose middle character is not ~.
        // The stored name therefore holds no separator and reads back whole.
        QTest::newRow("a name holding the separator reads back as that one name")
            << File(kReset) << QStringLiteral("Ann %~% Bob") << true
            << File("Ann %\xe2\x88\xbc% Bob Scored %~%26\r\n") << QStringLiteral("Ann %\u223c% Bob Scored 26");
        // The accented name is stored as UTF-8 bytes.
        QTest::newRow("a name with accents is kept as typed")
            << File(kReset) << QStringLiteral("Zoë") << true << File("Zo\xc3\xab Scored %~%26\r\n")
            << QStringLiteral("Zoë Scored 26");
    }
    void aWholeGameEndsDownEachBranch() {
        QFETCH(std::optional<QByteArray>, fileBefore);
        QFETCH(QString, answer);
        QFETCH(bool, asksForName);
        QFETCH(std::optional<QByteArray>, fileAfter);
        QFETCH(QString, menuAfter);

        // An empty optional means no record file exists, as the "no file" row's expectation of
        // none afterwards shows.
        folder->setBestScore(fileBefore);
        frmMenu& menu = folder->startMenu();

        BoxAnswerer boxes;
        BoardDuringBox during;
        QPointer<frmBoard1> board;
        // The answer is made while board is still null; it reads board through the reference only
        // when the box appears.
        const BoxAnswerer::Answer look = lookAtBoard(board, during);
        // Picks how the single expected box is answered: OK on the message, cancel on the name
        // box, or the row's name typed and OK. checkThen runs look first.
        if (!asksForName)
            boxes.then(BoxAnswerer::checkThen(look, BoxAnswerer::press(QMessageBox::Ok)));
        else if (answer == QStringLiteral("<cancel>"))
            boxes.then(BoxAnswerer::checkThen(look, BoxAnswerer::cancel()));
        else
            boxes.then(BoxAnswerer::checkThen(look, BoxAnswerer::typeAndOk(answer)));

        // Playing the game triggers the game end; the board is destroyed only after the box has
        // been answered, hence the polling wait.
        board = playShortGame();
        QTRY_VERIFY(board.isNull());  // closed and destroyed
        QVERIFY(menu.isVisible());

        // Each row brings exactly one box: either the name box or the sorry message, never both.
        QCOMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        if (asksForName) {
            QCOMPARE(box.kind, QStringLiteral("input"));
            QCOMPARE(box.title, QStringLiteral("No Moves Left!"));
            QCOMPARE(box.text, QStringLiteral("No more moves! You beat or tied the Best Score What is your name?"));
            QCOMPARE(box.defaultText, QString());
        } else {
            QCOMPARE(box.kind, QStringLiteral("message"));
            QCOMPARE(box.title, QStringLiteral("No More Moves"));
            QCOMPARE(box.text, QStringLiteral("No more moves! Sorry you did not beat the High Score. Try Again"));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // Behind the box: the final board, its count settled, the scan stopped, the count ticking.
        QVERIFY(during.visible);
        QVERIFY(during.boxParentIsBoard);
        // The count behind the box is already final, not a lagging value.
        QCOMPARE(during.count, QString::number(kShortGamePegsLeft));
        // While the box is up, Checker is stopped but count_timer is still active.
        QVERIFY(!during.checkerRunning);
        QVERIFY(during.countTimerTicked);

        // bestScore gives an empty optional when there is no file, so the "no file" row shows none
        // was created.
        QCOMPARE(folder->bestScore(), fileAfter);
        QCOMPARE(menu.bestscore->text(), menuAfter);
        // The next start reads the file: it shows what the game end showed.
        menu.ShowBestScore();
        QCOMPARE(menu.bestscore->text(), menuAfter);
    }

    // The first box's check writes a 1-peg record for Bob straight into bestscore.ini before Alice
    // is typed. The outcome checked is Bob's record still in place, followed by a sorry message.
    void aBetterRecordSetByAnotherBrixWhileTheNameBoxIsOpenStands() {
        folder->setBestScore(kReset);
        frmMenu& menu = folder->startMenu();
        BoxAnswerer boxes;
        // While this game's name box is open, a second Brix on the same folder records 1 peg.
        boxes.then(BoxAnswerer::checkThen(
            [&](QWidget*) { score::writeRecord(folder->path() / "bestscore.ini", score::makeRecord("Bob", "1")); },
            BoxAnswerer::typeAndOk(QStringLiteral("Alice"))));
        // The second box, the sorry message, is answered with OK.
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));

        QPointer<frmBoard1> board = playShortGame();
        QTRY_VERIFY(board.isNull());
        QVERIFY(menu.isVisible());

        QCOMPARE(boxes.seen().size(), 2);
        const SeenBox& stands = boxes.seen().at(1);
        QCOMPARE(stands.kind, QStringLiteral("message"));
        QCOMPARE(stands.title, QStringLiteral("No More Moves"));
        QCOMPARE(stands.text, QStringLiteral("No more moves! Sorry you did not beat the High Score. Try Again"));
        QCOMPARE(stands.icon, QMessageBox::Critical);
        QCOMPARE(folder->bestScore(), std::optional<QByteArray>("Bob Scored %~%1\r\n"));
        QCOMPARE(menu.bestscore->text(), QStringLiteral("Bob Scored 1"));  // what the file holds now
    }

    // Rows: a folder made read-only, or file writes refused by FileWritesFail.
    void aScoreThatCannotBeSavedIsReportedAndTheOldRecordKept_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only program folder") << true;
        QTest::newRow("every file write refused") << false;
    }
    void aScoreThatCannotBeSavedIsReportedAndTheOldRecordKept() {
        QFETCH(bool, readOnlyFolder);
        const QByteArray old("Bob Scored %~%30\r\n");
        folder->setBestScore(old);
        frmMenu& menu = folder->startMenu();
        // If this user can still write into a read-only folder, the row is skipped.
        if (readOnlyFolder && !makeFolderReadOnly(QString::fromStdString(folder->path().string())))
            QSKIP("this user can write into a read-only folder (root); the refused-write row covers the case");

        std::unique_ptr<FileWritesFail> refuse;
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::checkThen(
            [&](QWidget*) {
                // The refusal starts only once the name box is up, so opening the board and
                // reading the record work normally.
                if (!readOnlyFolder) refuse = std::make_unique<FileWritesFail>();
            },
            BoxAnswerer::typeAndOk(QStringLiteral("Ann"))));
        // The refusal is lifted as soon as the warning appears, and again after the board is gone
        // in case it never did.
        boxes.then(BoxAnswerer::checkThen([&](QWidget*) { refuse.reset(); }, BoxAnswerer::press(QMessageBox::Ok)));

        QPointer<frmBoard1> board = playShortGame();
        QTRY_VERIFY(board.isNull());
        refuse.reset();
        QVERIFY(menu.isVisible());

        QCOMPARE(boxes.seen().size(), 2);
        const SeenBox& failed = boxes.seen().at(1);
        QCOMPARE(failed.kind, QStringLiteral("message"));
        QCOMPARE(failed.title, QStringLiteral("Brix"));
        QCOMPARE(failed.text, kScoreNotSavedText);
        QCOMPARE(failed.icon, QMessageBox::Warning);
        QCOMPARE(failed.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // Made writable again before the folder's contents are listed.
        makeFolderWritable(QString::fromStdString(folder->path().string()));
        QCOMPARE(folder->bestScore(), std::optional<QByteArray>(old));
        QCOMPARE(folder->entries(), QStringList{QStringLiteral("bestscore.ini")});  // no temporary file left
        QCOMPARE(menu.bestscore->text(), QStringLiteral("Bob Scored 30"));       // what the file holds
    }

    // Sets menu state before the game: three skins, Slate selected, and both the list and Command4
    // enabled.
    void theMenuComesBackAsItWasWithItsSkinListAndSelection() {
        folder->setBestScore(kReset);
        frmMenu& menu = folder->startMenu();
        QPointer<frmMenu> sameMenu(&menu);
        // addSorted keeps the list ordered, so it reads Marble, Slate, Wood whatever the insertion
        // order.
        for (const char* name : {"Wood", "Slate", "Marble"}) menu.SkinsList->addSorted(QString::fromLatin1(name));
        menu.SkinsList->setEnabled(true);
        menu.Command4->setEnabled(true);
        menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Slate")));

        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
        QPointer<frmBoard1> board = playShortGame();
        QTRY_VERIFY(board.isNull());

        QVERIFY(sameMenu);  // hidden during the game, never closed and made anew
        // The forms registry still returns that same menu object.
        QCOMPARE(&folder->forms().menu(), sameMenu.data());
        QVERIFY(menu.isVisible());
        QStringList items;
        for (int i = 0; i < menu.SkinsList->count(); ++i) items << menu.SkinsList->itemText(i);
        QCOMPARE(items, (QStringList{"Marble", "Slate", "Wood"}));
        QCOMPARE(menu.SkinsList->currentText(), QStringLiteral("Slate"));
        QVERIFY(menu.SkinsList->isEnabled());
        QVERIFY(menu.Command4->isEnabled());
        QCOMPARE(menu.bestscore->text(), QStringLiteral("Ann Scored 26"));
        QCOMPARE(boxes.seen().size(), 1);
    }

    // After one game end, a new game from the same menu starts on the full board with its scan
    // running, and no further box appears.
    void theNextGameAfterAGameEndStartsFresh() {
        folder->setBestScore(kReset);
        frmMenu& menu = folder->startMenu();
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
        QPointer<frmBoard1> first = playShortGame();
        QTRY_VERIFY(first.isNull());

        clickControl(menu.Command1);
        frmBoard1* next = folder->forms().cleanBoardIfOpen();
        QVERIFY(next);
        QVERIFY(menu.isHidden());
        QCOMPARE(holeState(*next, QStringLiteral("D4")), QStringLiteral("Empty"));
        QCOMPARE(holeState(*next, QStringLiteral("D7")), QStringLiteral("Peg"));
        QCOMPARE(next->Count_text->text(), QStringLiteral("32"));
        QVERIFY(next->Checker->isActive());
        // The single box seen is still the first game's name box.
        QCOMPARE(boxes.seen().size(), 1);
    }
};

// QTEST_MAIN creates the application and runs each case between init and cleanup.
QTEST_MAIN(GameEndTest)
#include "game_end_test.moc"
