// SPDX-License-Identifier: GPL-3.0-or-later
// The problems window as a player meets it: the groups and their pictures, the marks, choosing a problem, and checking one of the player's own.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/problems.h"
#include "tests/support/marking_translator.h"
#include "windows/problems/problems_window.h"

using namespace brix;

Q_DECLARE_METATYPE(brix::analysis::Problem)

namespace {

template <typename T>
T* child(QWidget& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

QTreeWidgetItem* itemNamed(QTreeWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

void typeProblem(ProblemsWindow& w, const char* start, const char* goal) {
    child<QPlainTextEdit>(w, "typedStart")->setPlainText(QString::fromLatin1(start));
    child<QLineEdit>(w, "typedGoal")->setText(QString::fromLatin1(goal));
    QTest::mouseClick(child<QPushButton>(w, "checkTyped"), Qt::LeftButton);
}

QString verdict(ProblemsWindow& w) { return child<QLabel>(w, "typedVerdict")->text(); }

// Counts the queued calls the program delivers to one object, told by its address alone, so
// that it keeps counting after the object is gone.
struct CallsTo : QObject {
    explicit CallsTo(const void* target) : target(target) { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::MetaCall && static_cast<const void*>(receiver) == target) ++count;
        return false;
    }
    const void* target;
    int count = 0;
};

}  // namespace

class ProblemsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsEveryProblemByGroupWithPicturesOfStartAndGoal();
    void thePicturesShowAPegOrAnEmptyHoleInEachHole_data();
    void thePicturesShowAPegOrAnEmptyHoleInEachHole();
    void choosingAProblemAsksForItOnTheChosenBoard();
    void showsSolvedMarksAndTheMoves();
    void refusesAnInsolubleProblemAtOnceWithTheReason();
    void findsAProblemSolubleAndOffersToPlayIt();
    void refusesAfterTheFullSearchWhenOnlyTheSearchCanTell();
    void closingDuringACheckStopsIt();
    void aBadStartIsToldAsThePictureTheBoxAsksFor_data();
    void aBadStartIsToldAsThePictureTheBoxAsksFor();
    void complementD4SaysItIsTheStandardGame();
    void everyTextThePlayerMeetsGoesThroughTranslation();
};

void ProblemsWindowTest::listsEveryProblemByGroupWithPicturesOfStartAndGoal() {
    ProblemsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Brix Problems"));
    auto* list = child<QTreeWidget>(w, "problemList");
    QCOMPARE(list->topLevelItemCount(), 3);
    int total = 0;
    for (int g = 0; g < 3; ++g) {
        QTreeWidgetItem* group = list->topLevelItem(g);
        QVERIFY(group->text(0).startsWith(QString::fromLatin1(analysis::difficultyName(static_cast<analysis::Difficulty>(g)).data())));
        QVERIFY(group->text(0).endsWith(QStringLiteral("(%1)").arg(group->childCount())));
        total += group->childCount();
        for (int i = 0; i < group->childCount(); ++i) {
            QVERIFY(!group->child(i)->icon(1).isNull());
            QVERIFY(!group->child(i)->icon(2).isNull());
        }
    }
    QCOMPARE(total, static_cast<int>(analysis::shippedProblems().size()));
    QVERIFY(itemNamed(list, QStringLiteral("Cross")));
    QVERIFY(itemNamed(list, QStringLiteral("Complement D4")));
    QVERIFY(itemNamed(list, QStringLiteral("D4 to D7")));

    // The pictures are the board: a peg in every hole of the standard start but D4.
    const QImage start = boardPicture(brix::startingPegs(), 7).toImage();
    const QImage full = boardPicture(analysis::kBoardMask, 7).toImage();
    QVERIFY(start != full);
    QCOMPARE(boardPicture(brix::startingPegs(), 7).toImage(), start);
}

// What a small picture shows in each hole, told from its pixels: a red disc for a peg, a grey
// ring around a clear middle for an empty hole, nothing off the board. Lists what is wrong.
QStringList misdrawnHoles(const QImage& picture, std::uint64_t pegs) {
    constexpr int cell = 7;
    QStringList wrong;
    if (picture.size() != QSize(cell * kGridSize + 2, cell * kGridSize + 2))
        return {QStringLiteral("the picture is %1x%2").arg(picture.width()).arg(picture.height())};
    const QColor peg(0xd0, 0x20, 0x20);
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 1; row <= kGridSize; ++row) {
            // The middle of the hole's place, and a point on an empty hole's ring left of it.
            const QPoint middle(2 + column * cell + 2, 2 + (kGridSize - row) * cell + 2);
            const QColor atMiddle = picture.pixelColor(middle);
            const QColor onRing = picture.pixelColor(middle - QPoint(1, 0));
            const std::optional<Hole> hole = holeAt({column, row});
            const QString name = hole ? QString::fromLatin1(holeName(*hole).data(), holeName(*hole).size())
                                      : QStringLiteral("column %1 row %2").arg(column).arg(row);
            if (!hole) {
                if (atMiddle.alpha() != 0 || onRing.alpha() != 0) wrong << name + QStringLiteral(" is drawn");
            } else if (pegs >> *hole & 1) {
                if (atMiddle != peg || onRing != peg)
                    wrong << name + QStringLiteral(" shows %1 and %2, not a peg").arg(atMiddle.name(QColor::HexArgb),
                                                                                    onRing.name(QColor::HexArgb));
            } else {
                const bool grey = onRing.alpha() > 0 && qAbs(onRing.red() - onRing.green()) < 8 &&
                                  qAbs(onRing.green() - onRing.blue()) < 8;
                if (atMiddle.alpha() != 0 || !grey)
                    wrong << name + QStringLiteral(" shows %1 in a ring of %2, not an empty hole")
                                        .arg(atMiddle.name(QColor::HexArgb), onRing.name(QColor::HexArgb));
            }
        }
    }
    return wrong;
}

void ProblemsWindowTest::thePicturesShowAPegOrAnEmptyHoleInEachHole_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("pegs");
    // The start's picture shows its pegs; the goal's shows the one peg in the goal hole.
    QTest::newRow("Plus, its start") << "Plus" << 1 << "  .../  .o./...o.../.ooooo./...o.../  .o./  ...";
    QTest::newRow("Plus, its goal") << "Plus" << 2 << "  .../  .../......./...o.../......./  .../  ...";
    // Shapes neither side of which mirrors the other: a picture drawn upside down or the wrong
    // way round shows up.
    QTest::newRow("Fireplace, its start") << "Fireplace" << 1 << "  ooo/  ooo/..ooo../..o.o../......./  .../  ...";
    QTest::newRow("D4 to D7, its goal") << "D4 to D7" << 2 << "  .o./  .../......./......./......./  .../  ...";
    QTest::newRow("Complement A2, its goal") << "Complement A2" << 2 << "  .../  .../......./o....../......./  .../  ...";
}

void ProblemsWindowTest::thePicturesShowAPegOrAnEmptyHoleInEachHole() {
    QFETCH(QString, problem);
    QFETCH(int, column);
    QFETCH(QString, pegs);
    const analysis::ParsedPosition expected = analysis::parsePosition(pegs.toStdString());
    QVERIFY(expected.ok);
    ProblemsWindow w;
    QTreeWidgetItem* item = itemNamed(child<QTreeWidget>(w, "problemList"), problem);
    QVERIFY(item);
    const QImage picture = item->icon(column).pixmap(7 * kGridSize + 2).toImage();
    const QStringList wrong = misdrawnHoles(picture, expected.position);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // An empty board, as the goal of a problem with its peg to finish anywhere: rings only.
    QCOMPARE(misdrawnHoles(boardPicture(0, 7).toImage(), 0), QStringList());
}

void ProblemsWindowTest::choosingAProblemAsksForItOnTheChosenBoard() {
    ProblemsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* list = child<QTreeWidget>(w, "problemList");
    auto* clean = child<QPushButton>(w, "playClean");
    auto* skin = child<QPushButton>(w, "playSkin");
    QVERIFY(!clean->isEnabled());
    QSignalSpy chosen(&w, &ProblemsWindow::problemChosen);
    list->setCurrentItem(itemNamed(list, QStringLiteral("Fireplace")));
    QVERIFY(clean->isEnabled() && skin->isEnabled());
    QTest::mouseClick(skin, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    const auto problem = chosen.at(0).at(0).value<analysis::Problem>();
    QCOMPARE(QString::fromStdString(problem.id), QStringLiteral("shape-fireplace"));
    QCOMPARE(chosen.at(0).at(1).toBool(), true);
    QTest::mouseClick(clean, Qt::LeftButton);
    QCOMPARE(chosen.at(1).at(1).toBool(), false);

    // A group's title is no problem.
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(!clean->isEnabled());
}

void ProblemsWindowTest::showsSolvedMarksAndTheMoves() {
    ProblemsWindow w;
    auto* list = child<QTreeWidget>(w, "problemList");
    QVERIFY(itemNamed(list, QStringLiteral("Plus"))->text(3).isEmpty());
    w.setRecords({{"shape-plus", ProblemRecord{true, 8}}, {"shape-cross", ProblemRecord{false, std::nullopt}}});
    QCOMPARE(itemNamed(list, QStringLiteral("Plus"))->text(3), QStringLiteral("✓ Solved"));
    QCOMPARE(itemNamed(list, QStringLiteral("Plus"))->text(4), QStringLiteral("8"));
    QVERIFY(itemNamed(list, QStringLiteral("Cross"))->text(3).isEmpty());

    // Solved only with help: a lighter mark that says so; each level counts its solved ones,
    // with help or without.
    w.setRecords({{"shape-plus", ProblemRecord{true, 8}},
                  {"shape-cross", ProblemRecord{true, 2, true}},
                  {"shape-fireplace", ProblemRecord{false, std::nullopt}}});
    QTreeWidgetItem* cross = itemNamed(list, QStringLiteral("Cross"));
    QCOMPARE(cross->text(3), QStringLiteral("✓ With help"));
    QCOMPARE(cross->foreground(3).color(), list->palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(cross->foreground(3).color() != itemNamed(list, QStringLiteral("Plus"))->foreground(3).color());
    QCOMPARE(cross->text(4), QStringLiteral("2"));
    const int easy = list->topLevelItem(0)->childCount();
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("2 of %1 solved").arg(easy));
    const int medium = list->topLevelItem(1)->childCount();
    QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("0 of %1 solved").arg(medium));

    // A solve marked here replaces a mark only where it is better: help gives way to none, then
    // fewer moves win; the next unsolved problem of the level skips the solved ones.
    const std::vector<int> line = analysis::GoalSolver(analysis::findProblem("shape-cross")->goal)
                                      .line(analysis::findProblem("shape-cross")->start);
    w.markSolved("shape-cross", line, false);
    QCOMPARE(itemNamed(list, QStringLiteral("Cross"))->text(3), QStringLiteral("✓ Solved"));
    QCOMPARE(itemNamed(list, QStringLiteral("Cross"))->text(4), QString::number(analysis::moveCount(line)));
    w.markSolved("shape-cross", line, true);
    QCOMPARE(itemNamed(list, QStringLiteral("Cross"))->text(3), QStringLiteral("✓ Solved"));
    QCOMPARE(w.nextUnsolved("shape-cross")->id, std::string("shape-fireplace"));
    std::map<std::string, ProblemRecord> all;
    for (const analysis::Problem& p : analysis::shippedProblems())
        if (p.difficulty == analysis::Difficulty::Easy && p.id != "shape-cross") all[p.id] = ProblemRecord{true, 1};
    w.setRecords(all);
    QCOMPARE(w.nextUnsolved("shape-plus")->id, std::string("shape-cross"));  // round to the level's start
    all["shape-cross"] = ProblemRecord{true, 1, true};
    w.setRecords(all);
    QVERIFY(!w.nextUnsolved("shape-plus"));
}

void ProblemsWindowTest::refusesAnInsolubleProblemAtOnceWithTheReason() {
    ProblemsWindow w;
    w.show();
    // The standard start, as the window offers it, with C4 as the goal.
    child<QLineEdit>(w, "typedGoal")->setText(QStringLiteral("C4"));
    QTest::mouseClick(child<QPushButton>(w, "checkTyped"), Qt::LeftButton);
    QVERIFY2(verdict(w).startsWith(QStringLiteral("Refused: One peg can never end in C4")), qPrintable(verdict(w)));
    QVERIFY(verdict(w).contains(QStringLiteral("position class")));
    QVERIFY(!child<QPushButton>(w, "playTypedClean")->isEnabled());

    typeProblem(w, "  ooo/  ooo/oooooo", "D4");
    QVERIFY2(verdict(w).startsWith(QStringLiteral("Not a board:")), qPrintable(verdict(w)));
    typeProblem(w, "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo", "H9");
    QCOMPARE(verdict(w), QStringLiteral("The goal is a hole's name, A1 to G3, or \"anywhere\"."));
}

void ProblemsWindowTest::findsAProblemSolubleAndOffersToPlayIt() {
    ProblemsWindow w;
    w.show();
    QSignalSpy chosen(&w, &ProblemsWindow::problemChosen);
    typeProblem(w, "  ooo/  ooo/ooooooo/ooo.ooo/......./  .../  ...", "D5");
    QTRY_VERIFY2(verdict(w).startsWith(QStringLiteral("Soluble:")), qPrintable(verdict(w)));
    QVERIFY(verdict(w).contains(QStringLiteral("18 jumps")));
    QTest::mouseClick(child<QPushButton>(w, "playTypedSkin"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    const auto problem = chosen.at(0).at(0).value<analysis::Problem>();
    QCOMPARE(problem.goal, analysis::Goal::in(*holeFromName("D5")));
    QCOMPARE(analysis::pegCount(problem.start), 19);
    QCOMPARE(chosen.at(0).at(1).toBool(), true);

    // Editing the problem takes the offer back.
    child<QLineEdit>(w, "typedGoal")->setText(QStringLiteral("D4"));
    QVERIFY(!child<QPushButton>(w, "playTypedSkin")->isEnabled());
    QVERIFY(verdict(w).isEmpty());
}

void ProblemsWindowTest::refusesAfterTheFullSearchWhenOnlyTheSearchCanTell() {
    ProblemsWindow w;
    w.show();
    typeProblem(w, "  ooo/  .../o.oo.o./.....o./o...o../  o../  o.o", "D4");
    QTRY_VERIFY2(verdict(w).startsWith(QStringLiteral("Refused: The engine tried every way")), qPrintable(verdict(w)));
}

void ProblemsWindowTest::closingDuringACheckStopsIt() {
    auto* w = new ProblemsWindow;
    w->show();
    // The hardest single vacancy takes the engine seconds.
    typeProblem(*w, "  ooo/  ooo/ooooooo/ooooooo/ooooooo/  ooo/  o.o", "anywhere");
    typeProblem(*w, "  ooo/  ooo/ooooooo/ooooooo/o.ooooo/  ooo/  ooo", "B1");
    QCOMPARE(verdict(*w), QStringLiteral("Checking…"));
    // Whatever the check would have posted dies with the window: a result that still arrived
    // would reach a window that is gone.
    const void* const gone = w;
    CallsTo callsToTheWindow(gone);
    QElapsedTimer closing;
    closing.start();
    delete w;  // joins the check, which stops at the next look at its flag
    const qint64 took = closing.elapsed();
    // A check let run to its end takes seconds; one told to stop ends at once, well within the
    // bound even in a loaded sanitizer build.
    QVERIFY2(took < 5000, qPrintable(QStringLiteral("closing took %1 ms").arg(took)));
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(callsToTheWindow.count, 0);
}

// The box asks for a picture: whatever is typed, what is wrong is said of a picture's rows and
// holes, never of a 33-character line.
void ProblemsWindowTest::aBadStartIsToldAsThePictureTheBoxAsksFor_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("told");
    QTest::newRow("a picture on one line, a row short")
        << "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo"
        << "Not a board: a board picture has 7 rows, row 7 first, but this one has 6";
    QTest::newRow("one row typed") << "ooo.ooo" << "Not a board: a board picture has 7 rows, row 7 first, but this one has 1";
    QTest::newRow("a line of 33 with a wrong character")
        << "oooooooooooooooxoooooooooooooooo."
        << "Not a board: a board picture has 7 rows, row 7 first, but this one has 1";
    QTest::newRow("seven rows, a wrong character")
        << "  ooo\n  ooo\nooooooo\nooo*ooo\nooooooo\n  ooo\n  ooo"
        << "Not a board: row 4 of the picture, column D (hole D4) is '*'; use 'o' for a peg and '.' for an empty hole";
    QTest::newRow("nothing typed") << "  " << "Not a board: the position is empty";
}

void ProblemsWindowTest::aBadStartIsToldAsThePictureTheBoxAsksFor() {
    QFETCH(QString, start);
    QFETCH(QString, told);
    ProblemsWindow w;
    w.show();
    typeProblem(w, start.toLatin1().constData(), "D4");
    QCOMPARE(verdict(w), told);
    QVERIFY(!verdict(w).contains(QStringLiteral("33")));
    QVERIFY(!verdict(w).contains(QStringLiteral("line")));
    // A correct 33-character line is still taken.
    typeProblem(w, analysis::positionLine(brix::startingPegs()).c_str(), "G2");
    QTRY_VERIFY2(verdict(w).startsWith(QStringLiteral("Refused: ")) || verdict(w).startsWith(QStringLiteral("Soluble:")),
                 qPrintable(verdict(w)));
}

void ProblemsWindowTest::complementD4SaysItIsTheStandardGame() {
    ProblemsWindow w;
    auto* list = child<QTreeWidget>(w, "problemList");
    QTreeWidgetItem* d4 = itemNamed(list, QStringLiteral("Complement D4"));
    QVERIFY(d4);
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

// Under a translation that marks every text, no text of the window, its list, its marks or any
// of its verdicts comes out unmarked.
void ProblemsWindowTest::everyTextThePlayerMeetsGoesThroughTranslation() {
    test::MarkingTranslator marking;
    ProblemsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setRecords({{"shape-cross", {true, 4, false}}, {"shape-plus", {true, 3, true}}});
    BRIX_VERIFY_ALL_MARKED(w);
    auto* list = child<QTreeWidget>(w, "problemList");
    QVERIFY(list->topLevelItem(0)->text(0).startsWith(QStringLiteral("⟦⟦Easy⟧ (")));

    const auto verdictMarked = [&] { return !verdict(w).isEmpty() && !verdict(w).contains(QStringLiteral("Checking")); };
    const char* const kStandard = "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo";
    const struct {
        const char* start;
        const char* goal;
    } cases[] = {
        {"  ooo/  ooo/oooooo", "D4"},                                          // not a board
        {kStandard, "H9"},                                                      // no goal
        {kStandard, "C4"},                                                      // refused at once
        {"  .../  .../......./...o.../......./  .../  ...", "D4"},              // already the goal
        {"  ooo/  ooo/ooooooo/ooo.ooo/......./  .../  ...", "D5"},              // soluble
        {"  ooo/  .../o.oo.o./.....o./o...o../  o../  o.o", "D4"},              // refused after the search
    };
    for (const auto& c : cases) {
        typeProblem(w, c.start, c.goal);
        QTRY_VERIFY_WITH_TIMEOUT(verdictMarked(), 60000);
        QVERIFY2(!test::hasUnmarkedWords(verdict(w)), qPrintable(verdict(w)));
    }
    // The player's own problem is named in the player's language.
    QSignalSpy chosen(&w, &ProblemsWindow::problemChosen);
    typeProblem(w, "  ooo/  ooo/ooooooo/ooo.ooo/......./  .../  ...", "D5");
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(w, "playTypedClean")->isEnabled(), 60000);
    QTest::mouseClick(child<QPushButton>(w, "playTypedClean"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(QString::fromStdString(chosen.at(0).at(0).value<analysis::Problem>().name), QStringLiteral("⟦Your problem⟧"));
}

QTEST_MAIN(ProblemsWindowTest)
#include "problems_window_test.moc"
