// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools read from both boards through QAccessible: holes with their states, the cursor as focus, the count and the hint toggle.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "windows/board/keyboard_cursor.h"

using namespace brix;
using namespace brix::test;

namespace {

// Ends the whole test process with qFatal when a control has no accessible interface, so callers
// use the result without a null check.
QAccessibleInterface* readerOf(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return iface;
}

QString spokenHole(BoardWindow& board, const QString& name) {
    return readerOf(board.holeControl(hole(name)))->text(QAccessible::Name);
}

// frmBoard1 shows the count in Count_text; any other board is cast to frmBoardTemplate and uses
// TransPicBox4.
QWidget* countControl(BoardWindow& board) {
    if (auto* clean = qobject_cast<frmBoard1*>(&board)) return clean->Count_text;
    return static_cast<frmBoardTemplate&>(board).TransPicBox4;
}

// Same split as countControl: Command1 on frmBoard1, TransPicBox5 otherwise.
QWidget* hintToggle(BoardWindow& board) {
    if (auto* clean = qobject_cast<frmBoard1*>(&board)) return clean->Command1;
    return static_cast<frmBoardTemplate&>(board).TransPicBox5;
}

}  // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

private slots:
    // Each test function gets a fresh program folder with both boards prepared, so no state
    // carries over from one to the next.
    void init() {
        folder = std::make_unique<ProgramFolder>();
        prepareBothBoards(*folder);
    }
    void cleanup() { folder.reset(); }

    void holesTellTheirNameAndStateAsTheGameGoes_data() {
        addBothBoards();
    }
    void holesTellTheirNameAndStateAsTheGameGoes() {
        QFETCH(BoardKind, kind);
        BoardWindow& board = openBoard(*folder, kind);
        QCOMPARE(spokenHole(board, QStringLiteral("D4")), QStringLiteral("D4, empty"));
        QCOMPARE(spokenHole(board, QStringLiteral("B2")), QStringLiteral("B2, peg"));
        QCOMPARE(readerOf(board.holeControl(hole(QStringLiteral("B2"))))->role(), QAccessible::Button);
        // QTRY_COMPARE retries until the name reads 32 or the wait runs out, so a count set after
        // the window opens is still caught.
        QTRY_COMPARE(readerOf(countControl(board))->text(QAccessible::Name), QStringLiteral("32 pegs left"));

        // Two jumps with the keys, the second peg left picked up.
        for (const char* h : {"D2", "D4", "B1", "D3", "C4"}) {
            // Each hole is reached with the keyboard cursor and acted on with Space. The five
            // presses make two jumps and leave C4 picked up.
            walkTo(board, QString::fromLatin1(h));
            pressKey(board, Qt::Key_Space);
        }
        const std::pair<const char*, const char*> expected[] = {
            {"D2", "D2, empty"}, {"D3", "D3, peg"},         {"D4", "D4, peg"},  {"B1", "B1, empty"},
            {"C3", "C3, empty"}, {"C4", "C4, picked up"}, {"A1", "A1, peg"}, {"G3", "G3, peg"}};
        // A1 and G3 are untouched holes that must still read as pegs.
        for (const auto& [h, spoken] : expected)
            QCOMPARE(spokenHole(board, QString::fromLatin1(h)), QString::fromLatin1(spoken));
        QTRY_COMPARE(readerOf(countControl(board))->text(QAccessible::Name), QStringLiteral("30 pegs left"));

        // The hole under the cursor is the focused one.
        QVERIFY(readerOf(board.holeControl(hole(QStringLiteral("C4"))))->state().focused);
        // C4 is the last hole walked to, so it alone has focus; D4, visited earlier, does not.
        QVERIFY(!readerOf(board.holeControl(hole(QStringLiteral("D4"))))->state().focused);

        // The toggle keeps its caption and says what it shows.
        QAccessibleInterface* toggle = readerOf(hintToggle(board));
        QCOMPARE(toggle->text(QAccessible::Name), QStringLiteral("Show All Moves"));
        QCOMPARE(toggle->text(QAccessible::Description), QStringLiteral("Jump arrows hidden"));
        // frmBoard1's toggle is a button clicked directly; the skin board's toggle needs a click
        // at its position on screen.
        if (auto* clean = qobject_cast<frmBoard1*>(&board))
            clean->Command1->click();
        else
            clickOnScreen(hintToggle(board));
        // The interface read before the click gives the new description, so it reflects the
        // control's current state.
        QCOMPARE(toggle->text(QAccessible::Description), QStringLiteral("Showing every possible jump as an arrow"));
    }

    void aReaderCanPressAHoleAsAClickWould() {
        BoardWindow& board = openBoard(*folder, BoardKind::Skin);

        QAccessibleActionInterface* actions = readerOf(board.holeControl(hole(QStringLiteral("F2"))))->actionInterface();
        QVERIFY(actions);
        // Press is the only action offered.
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // After doAction, F2 is selected and its spoken name changes with it.
        QCOMPARE(holeState(board, QStringLiteral("F2")), QStringLiteral("Selected"));
        QCOMPARE(spokenHole(board, QStringLiteral("F2")), QStringLiteral("F2, picked up"));
        // As after a click, the skin board's focus is back on its background.
        QCOMPARE(QApplication::focusWidget(), static_cast<frmBoardTemplate&>(board).TransPicBox1);
    }

    void theSkinBoardsPictureButtonsHaveNames() {
        auto& board = static_cast<frmBoardTemplate&>(openBoard(*folder, BoardKind::Skin));
        QCOMPARE(readerOf(board.TransPicBox3)->text(QAccessible::Name), QStringLiteral("Exit"));
        QCOMPARE(readerOf(board.TransPicBox5)->text(QAccessible::Name), QStringLiteral("Show All Moves"));
    }
};

// Provides main: builds the application object the boards need and runs each private slot, calling
// init before and cleanup after each one.
QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
