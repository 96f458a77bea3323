// SPDX-License-Identifier: GPL-3.0-or-later
// The problems window as a player meets it: the groups and their pictures, the marks, choosing a problem, and checking one of the player's own.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "analysis/position_text.h"
#include "windows/problems/problems_window.h"

using namespace brix;

// Lets a QVariant hold a Problem, so a signal spy can record the problem the window sends and a
// test can read it back with value<analysis::Problem>().
Q_DECLARE_METATYPE(brix::analysis::Problem)

namespace {

// Finds a control by object name anywhere below the window; a missing one ends the run at once,
// naming it, instead of letting a test go on with a null pointer.
template <typename T>
T* child(QWidget& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

QTreeWidgetItem* itemNamed(QTreeWidget* list, const QString& name) {
    // Searches every level of the tree, group titles and problems alike, for column 0 text equal
    // to the name; null when nothing matches, so tests can check for the item itself.
    const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Fills both boxes as a player would and then presses the check button; the start is read as
// Latin-1, so test pictures use only plain characters.
void typeProblem(ProblemsWindow& w, const char* start, const char* goal) {
    child<QPlainTextEdit>(w, "typedStart")->setPlainText(QString::fromLatin1(start));
    child<QLineEdit>(w, "typedGoal")->setText(QString::fromLatin1(goal));
    QTest::mouseClick(child<QPushButton>(w, "checkTyped"), Qt::LeftButton);
}

// The verdict is the label's text: empty until a check is asked for, and cleared again by an edit.
QString verdict(ProblemsWindow& w) { return child<QLabel>(w, "typedVerdict")->text(); }

}  // namespace

class ProblemsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsEveryProblemByGroupWithPicturesOfStartAndGoal();
    void choosingAProblemAsksForItOnTheChosenBoard();
    void showsSolvedMarksAndTheMoves();
    void refusesAnInsolubleProblemAtOnceWithTheReason();
    void findsAProblemSolubleAndOffersToPlayIt();
    void refusesAfterTheFullSearchWhenOnlyTheSearchCanTell();
    void closingDuringACheckStopsIt();
    // QTest runs this slot first and then runs the slot of the same name without _data once for
    // each row it adds.
    void aBadStartIsToldAsThePictureTheBoxAsksFor_data();
    void aBadStartIsToldAsThePictureTheBoxAsksFor();
    void complementD4SaysItIsTheStandardGame();
};

void ProblemsWindowTest::listsEveryProblemByGroupWithPicturesOfStartAndGoal() {
    ProblemsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Brix Problems"));
    auto* list = child<QTreeWidget>(w, "problemList");
    // One group per difficulty, in the order of the Difficulty values; the loop below casts 0, 1
    // and 2 to them.
    QCOMPARE(list->topLevelItemCount(), 3);
    int total = 0;
    for (int g = 0; g < 3; ++g) {
        QTreeWidgetItem* group = list->topLevelItem(g);
        QVERIFY(group->text(0).startsWith(QString::fromLatin1(analysis::difficultyName(static_cast<analysis::Difficulty>(g)).data())));
        // A group title ends with its own child count in brackets, e.g. "(5)" for a group of five.
        QVERIFY(group->text(0).endsWith(QStringLiteral("(%1)").arg(group->childCount())));
        total += group->childCount();
        for (int i = 0; i < group->childCount(); ++i) {
            // Column 1 holds the start's picture and column 2 the goal's; each problem must have
            // both.
            QVERIFY(!group->child(i)->icon(1).isNull());
            QVERIFY(!group->child(i)->icon(2).isNull());
        }
    }
    // The groups' children together must match the number of shipped problems.
    QCOMPARE(total, static_cast<int>(analysis::shippedProblems().size()));
    QVERIFY(itemNamed(list, QStringLiteral("Cross")));
    QVERIFY(itemNamed(list, QStringLiteral("Complement D4")));
    QVERIFY(itemNamed(list, QStringLiteral("D4 to D7")));

    // The pictures are the board: a peg in every hole of the standard start but D4.
    const QImage start = boardPicture(analysis::standardStart(), 7).toImage();
    // The full mask has a peg in D4 too, so its picture must differ from the start's; drawing the
    // start twice gives equal images.
    const QImage full = boardPicture(analysis::kBoardMask, 7).toImage();
    QVERIFY(start != full);
    QCOMPARE(boardPicture(analysis::standardStart(), 7).toImage(), start);
}

void ProblemsWindowTest::choosingAProblemAsksForItOnTheChosenBoard() {
    ProblemsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* list = child<QTreeWidget>(w, "problemList");
    auto* clean = child<QPushButton>(w, "playClean");
    auto* skin = child<QPushButton>(w, "playSkin");
    // Nothing is selected yet, so the play buttons start disabled.
    QVERIFY(!clean->isEnabled());
    QSignalSpy chosen(&w, &ProblemsWindow::problemChosen);
    list->setCurrentItem(itemNamed(list, QStringLiteral("Fireplace")));
    QVERIFY(clean->isEnabled() && skin->isEnabled());
    // The skin button sends true as the signal's second argument and the clean button sends false;
    // the first argument is the chosen problem.
    QTest::mouseClick(skin, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    const auto problem = chosen.at(0).at(0).value<analysis::Problem>();
    QCOMPARE(QString::fromStdString(problem.id), QStringLiteral("shape-fireplace"));
    QCOMPARE(chosen.at(0).at(1).toBool(), true);
    QTest::mouseClick(clean, Qt::LeftButton);
    QCOMPARE(chosen.at(1).at(1).toBool(), false);

    // A group's title is no problem.
    list->setCurrentItem(list->topLevelItem(0));
    // Selecting a group title turns the buttons off again.
    QVERIFY(!clean->isEnabled());
}

void ProblemsWindowTest::showsSolvedMarksAndTheMoves() {
    ProblemsWindow w;
    auto* list = child<QTreeWidget>(w, "problemList");
    QVERIFY(itemNamed(list, QStringLiteral("Plus"))->text(3).isEmpty());
    // A solved record with 8 moves shows a tick and "8"; an unsolved record leaves the mark empty,
    // just as no record does.
    w.setRecords({{"shape-plus", ProblemRecord{true, 8}}, {"shape-cross", ProblemRecord{false, std::nullopt}}});
    QCOMPARE(itemNamed(list, QStringLiteral("Plus"))->text(3), QStringLiteral("✓ Solved"));
    QCOMPARE(itemNamed(list, QStringLiteral("Plus"))->text(4), QStringLiteral("8"));
    QVERIFY(itemNamed(list, QStringLiteral("Cross"))->text(3).isEmpty());
}

void ProblemsWindowTest::refusesAnInsolubleProblemAtOnceWithTheReason() {
    ProblemsWindow w;
    w.show();
    // The standard start, as the window offers it, with C4 as the goal.
    child<QLineEdit>(w, "typedGoal")->setText(QStringLiteral("C4"));
    // The start box keeps what the window put there. C4 is refused by its position class without
    // any search, so the verdict is read right after the click.
    QTest::mouseClick(child<QPushButton>(w, "checkTyped"), Qt::LeftButton);
    QVERIFY2(verdict(w).startsWith(QStringLiteral("Refused: One peg can never end in C4")), qPrintable(verdict(w)));
    QVERIFY(verdict(w).contains(QStringLiteral("position class")));
    QVERIFY(!child<QPushButton>(w, "playTypedClean")->isEnabled());

    // Three rows cannot be parsed, so the verdict comes at once.
    typeProblem(w, "  ooo/  ooo/oooooo", "D4");
    QVERIFY2(verdict(w).startsWith(QStringLiteral("Not a board:")), qPrintable(verdict(w)));
    typeProblem(w, "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo", "H9");
    // H9 is off the board, so the goal is rejected before any check.
    QCOMPARE(verdict(w), QStringLiteral("The goal is a hole's name, A1 to G3, or \"anywhere\"."));
}

void ProblemsWindowTest::findsAProblemSolubleAndOffersToPlayIt() {
    ProblemsWindow w;
    w.show();
    QSignalSpy chosen(&w, &ProblemsWindow::problemChosen);
    typeProblem(w, "  ooo/  ooo/ooooooo/ooo.ooo/......./  .../  ...", "D5");
    // The verdict may come later than the click, so QTRY_VERIFY2 keeps the event loop running
    // until it appears.
    QTRY_VERIFY2(verdict(w).startsWith(QStringLiteral("Soluble:")), qPrintable(verdict(w)));
    // The start has 19 pegs, and each jump removes one, so finishing with one peg takes 19 - 18 =
    // 18 jumps.
    QVERIFY(verdict(w).contains(QStringLiteral("18 jumps")));
    QTest::mouseClick(child<QPushButton>(w, "playTypedSkin"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    const auto problem = chosen.at(0).at(0).value<analysis::Problem>();
    QCOMPARE(problem.goal, analysis::Goal::in(*holeFromName("D5")));
    // Rows 7 and 6 hold 3 pegs each, row 5 holds 7 and row 4 holds 6, which makes 19.
    QCOMPARE(analysis::pegCount(problem.start), 19);
    QCOMPARE(chosen.at(0).at(1).toBool(), true);

    // Editing the problem takes the offer back.
    child<QLineEdit>(w, "typedGoal")->setText(QStringLiteral("D4"));
    // An edit clears the verdict and disables the play buttons, so no verdict can be played
    // against a problem it was not given for.
    QVERIFY(!child<QPushButton>(w, "playTypedSkin")->isEnabled());
    QVERIFY(verdict(w).isEmpty());
}

void ProblemsWindowTest::refusesAfterTheFullSearchWhenOnlyTheSearchCanTell() {
    ProblemsWindow w;
    w.show();
    // This start passes the quick tests, so only the full search can refuse it, and QTRY waits for
    // it.
    typeProblem(w, "  ooo/  .../o.oo.o./.....o./o...o../  o../  o.o", "D4");
    QTRY_VERIFY2(verdict(w).startsWith(QStringLiteral("Refused: The engine tried every way")), qPrintable(verdict(w)));
}

void ProblemsWindowTest::closingDuringACheckStopsIt() {
    // Made on the heap so the test can delete it while the check is still running.
    auto* w = new ProblemsWindow;
    w->show();
    // The hardest single vacancy takes the engine seconds.
    typeProblem(*w, "  ooo/  ooo/ooooooo/ooooooo/ooooooo/  ooo/  o.o", "anywhere");
    typeProblem(*w, "  ooo/  ooo/ooooooo/ooooooo/o.ooooo/  ooo/  ooo", "B1");
    // The verdict still reads Checking… after the second request, so a check is running when the
    // window is deleted.
    QCOMPARE(verdict(*w), QStringLiteral("Checking…"));
    delete w;  // joins the check, which stops at the next look at its flag
}

// The box asks for a picture: whatever is typed, what is wrong is said of a picture's rows and
// holes, never of a 33-character line.
void ProblemsWindowTest::aBadStartIsToldAsThePictureTheBoxAsksFor_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("told");
    // The slash form is still counted as picture rows: here six, so the message gives 6.
    QTest::newRow("a picture on one line, a row short")
        << "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo"
        << "Not a board: a board picture has 7 rows, row 7 first, but this one has 6";
    QTest::newRow("one row typed") << "ooo.ooo" << "Not a board: a board picture has 7 rows, row 7 first, but this one has 1";
    // A 33-character line with a bad character is taken as a single row, so the message counts
    // rows and does not mention the line's length.
    QTest::newRow("a line of 33 with a wrong character")
        << "oooooooooooooooxoooooooooooooooo."
        << "Not a board: a board picture has 7 rows, row 7 first, but this one has 1";
    // The '*' is the fourth character of the fourth line typed, which is reported as row 4, column
    // D, hole D4.
    QTest::newRow("seven rows, a wrong character")
        << "  ooo\n  ooo\nooooooo\nooo*ooo\nooooooo\n  ooo\n  ooo"
        << "Not a board: row 4 of the picture, column D (hole D4) is '*'; use 'o' for a peg and '.' for an empty hole";
    // Blank input is reported as empty rather than as a row count.
    QTest::newRow("nothing typed") << "  " << "Not a board: the position is empty";
}

void ProblemsWindowTest::aBadStartIsToldAsThePictureTheBoxAsksFor() {
    QFETCH(QString, start);
    QFETCH(QString, told);
    ProblemsWindow w;
    w.show();
    typeProblem(w, start.toLatin1().constData(), "D4");
    QCOMPARE(verdict(w), told);
    // Neither "33" nor "line" may appear, whatever was typed.
    QVERIFY(!verdict(w).contains(QStringLiteral("33")));
    QVERIFY(!verdict(w).contains(QStringLiteral("line")));
    // A correct 33-character line is still taken.
    typeProblem(w, analysis::positionLine(analysis::standardStart()).c_str(), "G2");
    // Either verdict passes; the only point is that the line was accepted and checked.
    QTRY_VERIFY2(verdict(w).startsWith(QStringLiteral("Refused: ")) || verdict(w).startsWith(QStringLiteral("Soluble:")),
                 qPrintable(verdict(w)));
}

void ProblemsWindowTest::complementD4SaysItIsTheStandardGame() {
    ProblemsWindow w;
    auto* list = child<QTreeWidget>(w, "problemList");
    QTreeWidgetItem* d4 = itemNamed(list, QStringLiteral("Complement D4"));
    QVERIFY(d4);
    // The same text serves as the tooltip and, below, as the accessible description.
    QCOMPARE(d4->toolTip(0), QStringLiteral("The standard game, as the menu starts it: every hole but D4 starts with a "
                                            "peg; finish with one peg in D4."));
    QCOMPARE(d4->data(0, Qt::AccessibleDescriptionRole).toString(), d4->toolTip(0));
    // It alone says so; its neighbours say what they are.
    QCOMPARE(itemNamed(list, QStringLiteral("Complement D3"))->toolTip(0),
             QStringLiteral("Every hole but D3 starts with a peg; finish with one peg in D3."));
    QCOMPARE(itemNamed(list, QStringLiteral("D4 to D7"))->toolTip(0),
             QStringLiteral("Every hole but D4 starts with a peg; finish with one peg in D7."));
    QCOMPARE(itemNamed(list, QStringLiteral("Cross"))->toolTip(0),
             QStringLiteral("The classic Cross shape; finish with one peg in D4."));
    int standard = 0;
    for (const analysis::Problem& p : analysis::shippedProblems())
        standard += p.description.find("standard game") != std::string::npos;
    QCOMPARE(standard, 1);
}

// Creates the application object the widgets need and runs each private slot; the moc include
// provides the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(ProblemsWindowTest)
#include "problems_window_test.moc"
