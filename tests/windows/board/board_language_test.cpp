// SPDX-License-Identifier: GPL-3.0-or-later
// Both boards in the player's language: every text they show or speak, their boxes and a skin's faults, through translation, whole.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "analysis/problems.h"
#include "skins/catalogue.h"
#include "tests/support/marked_translation.h"
#include "tests/support/window_test_support.h"
#include "windows/board/accessible_board.h"
#include "windows/board/game_end_box.h"
#include "windows/board/skin_loader.h"

using namespace brix;
using namespace brix::test;

namespace {

// A problem of two pegs: D2 over D3 into D4 leaves one peg in D4.
analysis::Problem twoPegProblem(analysis::Goal goal) {
    // start sets one bit per hole, made by OR-ing the two holes' bits; every other hole starts
    // empty.
    analysis::Problem p;
    p.id = "test-two-pegs";
    p.name = "Two Pegs";
    p.start = holeBit(hole(QStringLiteral("D2"))) | holeBit(hole(QStringLiteral("D3")));
    p.goal = goal;
    return p;
}

// The one box of a problem's end, closed as it comes up.
SeenBox problemEnd(PlayedBoard& played, const analysis::Problem& problem, const QStringList& clicks) {
    // The answerer is created before the problem starts, so the end box is caught when it comes
    // up.
    BoxAnswerer boxes;
    played.window->playProblem(problem);
    // Presses go straight to the window rather than through the mouse.
    for (const QString& h : clicks) played.window->pressHole(hole(h));
    // If no box comes up within qWaitFor's time, a default SeenBox is returned, and its empty
    // title and text then fail the caller's comparisons.
    if (!QTest::qWaitFor([&] { return !boxes.seen().isEmpty(); })) return {};
    return boxes.seen().first();
}

}  // namespace

class BoardLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Titles, captions and everything a screen reader says of the holes, the count and the
    // arrows' toggle come from the translation.
    void everyTextOfTheBoardIsInThePlayersLanguage_data() { addBothBoards(); }
    void everyTextOfTheBoardIsInThePlayersLanguage() {
        QFETCH(BoardKind, kind);
        // The marked translation stays installed until the function ends, so every text the board
        // sets from here on is expected in its marked form.
        MarkedTranslation language;
        PlayedBoard played(kind);
        BoardWindow& board = *played.window;
        QCOMPARE(board.windowTitle(), marked(kind == BoardKind::Clean ? QStringLiteral("Brix Play") : QStringLiteral("Brix: The Game")));
        // Waits for the board to settle before its holes are read.
        QVERIFY(played.settle());
        QCOMPARE(played.control(QStringLiteral("D4"))->accessibleName(), marked(QStringLiteral("D4, empty")));
        QCOMPARE(played.control(QStringLiteral("D2"))->accessibleName(), marked(QStringLiteral("D2, peg")));
        played.clickHole(QStringLiteral("D2"));
        QTRY_COMPARE(played.control(QStringLiteral("D2"))->accessibleName(), marked(QStringLiteral("D2, picked up")));

        // Controls are looked up by object name, so this case depends only on those names.
        QWidget* count = board.findChild<QWidget*>(kind == BoardKind::Clean ? QStringLiteral("Count_text") : QStringLiteral("TransPicBox4"));
        QWidget* toggle = board.findChild<QWidget*>(kind == BoardKind::Clean ? QStringLiteral("Command1") : QStringLiteral("TransPicBox5"));
        QVERIFY(count && toggle);
        QCOMPARE(count->accessibleName(), marked(QStringLiteral("32 pegs left")));
        // D2 to D4 over D3 is a jump, taking the count from 32 to 31.
        played.clickHole(QStringLiteral("D4"));
        QTRY_COMPARE(count->accessibleName(), marked(QStringLiteral("31 pegs left")));
        // Toggling twice checks both descriptions, including the one shown when the arrows are
        // turned off again.
        played.toggleHints();
        QTRY_COMPARE(toggle->accessibleDescription(), marked(QStringLiteral("Showing every possible jump as an arrow")));
        played.toggleHints();
        QTRY_COMPARE(toggle->accessibleDescription(), marked(QStringLiteral("Jump arrows hidden")));

        // frmBoard1 shows its captions as widget text; the skin board's pictures carry them only
        // as accessible names.
        if (kind == BoardKind::Clean) {
            QCOMPARE(board.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), marked(QStringLiteral("Show All Moves")));
            QCOMPARE(board.findChild<QLabel*>(QStringLiteral("Label2"))->text(), marked(QStringLiteral("Pegs  Left")));
        } else {
            QCOMPARE(board.findChild<QWidget*>(QStringLiteral("TransPicBox3"))->accessibleName(), marked(QStringLiteral("Exit")));
            QCOMPARE(toggle->accessibleName(), marked(QStringLiteral("Show All Moves")));
        }
    }

    // One peg is a form of its own in English, and every other count another; a language with
    // more forms gets the count to choose them by.
    void thePegsLeftAreSpokenWithTheirPluralForm_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one") << "1" << "1 peg left";
        QTest::newRow("two") << "2" << "2 pegs left";
        QTest::newRow("none") << "0" << "0 pegs left";
        QTest::newRow("all") << "32" << "32 pegs left";
        // A count that is not a number takes the many-pegs form, as every count but 1 does in
        // English.
        QTest::newRow("typed over") << "x1" << "x1 pegs left";
    }
    void thePegsLeftAreSpokenWithTheirPluralForm() {
        QFETCH(QString, count);
        QFETCH(QString, spoken);
        // Checked first with no translation installed, then again once the marked translation is.
        QCOMPARE(pegsLeftSpokenName(count), spoken);
        MarkedTranslation language;
        QCOMPARE(pegsLeftSpokenName(count), marked(spoken));
    }

    // The game end's boxes, down each branch that shows one.
    void theGameEndsBoxesAreInThePlayersLanguage_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<QByteArray>("bestBefore");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Each board gets two rows: one with the reset best score, which the short game beats or
        // ties, and one with a best of 1, which it does not.
        for (BoardKind kind : kBothBoards) {
            QTest::addRow("%s, beaten", qPrintable(nameOf(kind)))
                << kind << kResetBestScore << "No Moves Left!" << "No more moves! You beat or tied the Best Score What is your name?";
            QTest::addRow("%s, not beaten", qPrintable(nameOf(kind)))
                << kind << QByteArray("Bob Scored %~%1\r\n") << "No More Moves"
                << "No more moves! Sorry you did not beat the High Score. Try Again";
        }
    }
    void theGameEndsBoxesAreInThePlayersLanguage() {
        QFETCH(BoardKind, kind);
        QFETCH(QByteArray, bestBefore);
        QFETCH(QString, title);
        QFETCH(QString, text);
        MarkedTranslation language;
        PlayedBoard played(kind, [&](ProgramFolder& folder) { folder.setBestScore(bestBefore); });
        BoxAnswerer boxes;
        // Cancel answers whichever box comes up; only the first box seen is compared.
        boxes.then(BoxAnswerer::cancel());
        clickHoles(*played.window, kShortGame);
        // Playing a whole game by clicks may take a while, so the wait is raised to 20000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.seen().isEmpty(), 20000);
        QCOMPARE(boxes.seen().first().title, marked(title));
        QCOMPARE(boxes.seen().first().text, marked(text));
    }

    void theBoxThatSaysTheScoreWasNotSavedIsInThePlayersLanguage() {
        MarkedTranslation language;
        PlayedBoard played(BoardKind::Clean);
        // refuse is created in the first box's check and cleared in the second's, so only the save
        // that follows typing Ann fails.
        std::unique_ptr<FileWritesFail> refuse;
        BoxAnswerer boxes;
        // First box: make file writes fail, then type Ann and press OK, so the save is attempted
        // and refused.
        boxes.then(BoxAnswerer::checkThen([&](QWidget*) { refuse = std::make_unique<FileWritesFail>(); },
                                          BoxAnswerer::typeAndOk(QStringLiteral("Ann"))));
        // Second box, the notice that the score was not saved: writes are allowed again before
        // pressing OK.
        boxes.then(BoxAnswerer::checkThen([&](QWidget*) { refuse.reset(); }, BoxAnswerer::press(QMessageBox::Ok)));
        clickHoles(*played.window, kShortGame);
        QTRY_VERIFY_WITH_TIMEOUT(boxes.seen().size() == 2, 20000);
        // Clears the refusal even if the second box's check never ran.
        refuse.reset();
        QCOMPARE(boxes.seen().at(1).title, QStringLiteral("Brix"));  // the program's name
        // Unlike the title, the text is expected in its translated form.
        QCOMPARE(boxes.seen().at(1).text, marked(kScoreNotSavedText));
    }

    // A problem's title, label and end boxes: each sentence translated whole, with the goal in
    // the player's words inside it, and the count of jumps or pegs to choose its plural by.
    void aProblemIsPlayedInThePlayersLanguage_data() { addBothBoards(); }
    void aProblemIsPlayedInThePlayersLanguage() {
        QFETCH(BoardKind, kind);
        // Two pegs jump once into D4, so this goal is met; the anywhere goal accepts any last peg;
        // the C7 goal cannot be met.
        const analysis::Problem solvable = twoPegProblem(analysis::Goal::in(hole(QStringLiteral("D4"))));
        const analysis::Problem anywhere = twoPegProblem(analysis::Goal::anywhere());
        const analysis::Problem stuck = twoPegProblem(analysis::Goal::in(hole(QStringLiteral("C7"))));
        {
            // The block scope destroys this board before the marked translation is installed
            // below, so these checks see untranslated texts.
            PlayedBoard played(kind);
            QCOMPARE(problemWindowTitle(solvable), QStringLiteral("Brix Problem: Two Pegs, 2 pegs to one peg in D4"));
            // Pressing D2 and then D4 makes the one jump. The untranslated text says "1 jumps",
            // and the count is handed on for a translation to choose its form by.
            const SeenBox solved = problemEnd(played, solvable, {QStringLiteral("D2"), QStringLiteral("D4")});
            QCOMPARE(solved.title, QStringLiteral("Solved"));
            QCOMPARE(solved.text, QStringLiteral("Solved: Two Pegs, one peg in D4 in 1 jumps."));
            // The same board plays a second problem: its one jump leaves the last peg in D4, not
            // C7, so the no-jump box comes up.
            const SeenBox oneLeft = problemEnd(played, stuck, {QStringLiteral("D2"), QStringLiteral("D4")});
            QCOMPARE(oneLeft.text, QStringLiteral("No jump is left, with 1 peg on the board: the goal, one peg in C7, was not "
                                                  "reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again."));
        }
        // A problem that is not a shipped one keeps the name it was given (the window that made it
        // gave it in the player's language); the shipped names are translated where they are listed.
        MarkedTranslation language;
        // The name is not marked; only the sentence around it and the goal words are translated.
        const QString name = QStringLiteral("Two Pegs");
        // Goal words are marked on their own and put into the marked sentence with arg, so a
        // translation can place them anywhere in it.
        const auto goal = [](const char* words) { return marked(QString::fromLatin1(words)); };
        PlayedBoard played(kind);
        played.window->playProblem(solvable);
        QCOMPARE(played.window->windowTitle(),
                 marked(QStringLiteral("Brix Problem: %1, 2 pegs to %2")).arg(name, goal("one peg in D4")));
        QCOMPARE(played.window->problemLabel()->text(), marked(QStringLiteral("%1 · Goal: %2")).arg(name, goal("one peg in D4")));
        const SeenBox solved = problemEnd(played, solvable, {QStringLiteral("D2"), QStringLiteral("D4")});
        QCOMPARE(solved.title, marked(QStringLiteral("Solved")));
        QCOMPARE(solved.text, marked(QStringLiteral("Solved: %1, %2 in 1 jumps.")).arg(name, goal("one peg in D4")));
        const SeenBox oneLeft = problemEnd(played, stuck, {QStringLiteral("D2"), QStringLiteral("D4")});
        QCOMPARE(oneLeft.title, marked(QStringLiteral("No Jump Left")));
        QCOMPARE(oneLeft.text, marked(QStringLiteral("No jump is left, with 1 peg on the board: the goal, %1, was not reached. "
                                                     "Undo (Ctrl+Z) or restart (Ctrl+R) to try again."))
                                   .arg(goal("one peg in C7")));
        // Starting the anywhere problem gives the label that problem's own goal.
        played.window->playProblem(anywhere);
        QCOMPARE(played.window->problemLabel()->text(), marked(QStringLiteral("%1 · Goal: %2")).arg(name, goal("one peg anywhere")));
    }

    // Whatever keeps a skin from loading is one sentence of the translation, the skin's name,
    // the file and the figures put into it.
    void aSkinThatCannotBeLoadedIsToldInOneSentence_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        // Each row gives the skin's name, how to damage the first skin file (empty for no damage),
        // and the expected sentence with %1 to %3 still to fill.
        QTest::newRow("missing") << "Gone" << "" << "The skin 'Gone' cannot be loaded: its file '%1' is missing or cannot be read.";
        QTest::newRow("outside Skins") << "../Up" << "" << "The skin '../Up' cannot be loaded: its name is not a folder inside 'Skins'.";
        // A % in the skin's name must come through as it is, so the expected sentence keeps
        // '100%2'.
        QTest::newRow("a % in the name") << "100%2" << "" << "The skin '100%2' cannot be loaded: its file '%1' is missing or cannot be read.";
        QTest::newRow("cut short") << "Wood" << "cut" << "The skin 'Wood' cannot be loaded: its file '%1' is cut short (%2 bytes where its header needs %3).";
        QTest::newRow("no picture") << "Wood" << "text" << "The skin 'Wood' cannot be loaded: its file '%1' is not a picture that can be read.";
    }
    void aSkinThatCannotBeLoadedIsToldInOneSentence() {
        QFETCH(QString, skin);
        QFETCH(QString, damage);
        QFETCH(QString, said);
        ProgramFolder folder;
        installTestSkin(folder);
        // The first file the catalogue lists: the one damaged, and the one the sentence names.
        const QString first = QString::fromLatin1(skins::skinFiles().front().data(), static_cast<qsizetype>(skins::skinFiles().front().size()));
        QString expected = said;
        if (!damage.isEmpty()) {
            // The test skin is read from Skins/Wood, the skin the damage rows name.
            QFile file(folder.file(QStringLiteral("Skins/Wood/") + first));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            file.close();
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // cut keeps the first half: for a 1000-byte file, 500 bytes are written and the
            // sentence reads "500 bytes where its header needs 1000".
            const QByteArray written = damage == QLatin1String("cut") ? bytes.left(bytes.size() / 2) : QByteArray("no bitmap at all");
            file.write(written);
            file.close();
            expected = damage == QLatin1String("cut") ? said.arg(first).arg(written.size()).arg(bytes.size()) : said.arg(first);
        } else if (said.contains(QLatin1String("'%1'"))) {
            expected = said.arg(first);
        }
        QString whyNot;
        // The read must fail and give its reason through whyNot.
        QVERIFY(!readNamedSkin(folder.path(), skin.toStdString(), skin, whyNot));
        QCOMPARE(whyNot, expected);
        MarkedTranslation language;
        // whyNot is overwritten by the second read, which must give the same sentence in marked
        // form.
        QVERIFY(!readNamedSkin(folder.path(), skin.toStdString(), skin, whyNot));
        QCOMPARE(whyNot, marked(expected));
    }
};

QTEST_MAIN(BoardLanguageTest)
#include "board_language_test.moc"
