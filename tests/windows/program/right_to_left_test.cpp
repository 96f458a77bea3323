// SPDX-License-Identifier: GPL-3.0-or-later
// Brix in Hebrew: the program's own windows mirror, the boards and the menu keep the look they were drawn with.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "windows/coach/coach_window.h"
#include "windows/help/help_window.h"
#include "windows/problems/problems_window.h"
#include "windows/program/language.h"
#include "windows/statistics/statistics_window.h"

using namespace brix;
using namespace brix::test;

namespace {

enum class Where { Menu, Clean, Skin, Coach, Statistics, Problems, Help };

// The window as the player opens it, shown.
QWidget& openWindow(ProgramFolder& folder, Where where) {
    prepareBothBoards(folder);
    QWidget* window = nullptr;
    switch (where) {
        case Where::Menu: window = &folder.startMenu(); break;
        case Where::Clean: window = &openBoard(folder, BoardKind::Clean); break;
        case Where::Skin: window = &openBoard(folder, BoardKind::Skin); break;
        case Where::Coach:
            openBoard(folder, BoardKind::Clean);
            folder.forms().toggleCoach();
            window = &folder.forms().coach();
            break;
        case Where::Statistics:
            folder.startMenu();
            window = &folder.forms().showStatistics();
            break;
        case Where::Problems:
            folder.startMenu();
            folder.forms().showProblems();
            window = folder.forms().problemsIfMade();
            break;
        case Where::Help:
            folder.startMenu();
            folder.forms().help().showHelp();
            window = folder.forms().help().helpWindow();
            break;
    }
    if (!window || !QTest::qWaitForWindowExposed(window)) qFatal("the window did not come up");
    return *window;
}

}  // namespace

Q_DECLARE_METATYPE(Where)

class RightToLeftTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(speak(languageFor(QStringLiteral("he"))).own); }
    void cleanup() { speak(QLocale::c()); }

    // Every control of a window follows its window's direction, so the window's and one
    // control's tell what the player sees.
    void ourOwnWindowsMirrorAndTheDesignedOnesDoNot_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("menu") << Where::Menu << Qt::LeftToRight;
        QTest::newRow("clean board") << Where::Clean << Qt::LeftToRight;
        QTest::newRow("skin board") << Where::Skin << Qt::LeftToRight;
        QTest::newRow("coach") << Where::Coach << Qt::RightToLeft;
        QTest::newRow("statistics") << Where::Statistics << Qt::RightToLeft;
        QTest::newRow("problems") << Where::Problems << Qt::RightToLeft;
        QTest::newRow("help") << Where::Help << Qt::RightToLeft;
    }
    void ourOwnWindowsMirrorAndTheDesignedOnesDoNot() {
        QFETCH(Where, where);
        QFETCH(Qt::LayoutDirection, direction);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        ProgramFolder folder;
        QWidget& window = openWindow(folder, where);
        QCOMPARE(window.layoutDirection(), direction);
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls)
            QVERIFY2(control->layoutDirection() == direction, qPrintable(control->objectName()));
        window.close();
    }

    // Mirrored means laid out from the right: the Statistics board filter's label stands to the
    // right of its list, and the window speaks Hebrew.
    void statisticsReadsFromTheRight() {
        ProgramFolder folder;
        QWidget& statistics = openWindow(folder, Where::Statistics);
        QCOMPARE(statistics.windowTitle(), QStringLiteral("הסטטיסטיקה של Brix"));
        auto* filter = statistics.findChild<QComboBox*>(QStringLiteral("boardFilter"));
        QVERIFY(filter);
        QLabel* label = nullptr;
        for (QLabel* l : statistics.findChildren<QLabel*>())
            if (l->buddy() == filter) label = l;
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("&לוח:"));
        const auto left = [&](QWidget* w) { return w->mapTo(&statistics, QPoint(0, 0)).x(); };
        QVERIFY2(left(label) > left(filter), qPrintable(QStringLiteral("%1 %2").arg(left(label)).arg(left(filter))));
        statistics.close();
    }

    // The About box is a window of the program's own, even over a board.
    void theAboutBoxMirrorsOverABoard() {
        ProgramFolder folder;
        QWidget& board = openWindow(folder, Where::Clean);
        BoxAnswerer boxes;
        Qt::LayoutDirection seen = Qt::LayoutDirectionAuto;
        boxes.then(BoxAnswerer::checkThen([&](QWidget* box) { seen = box->layoutDirection(); },
                                          BoxAnswerer::press(QMessageBox::Ok)));
        folder.forms().help().showAbout(&board);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("אודות Brix"));
        QCOMPARE(seen, Qt::RightToLeft);
    }

    // A left-to-right language after Hebrew lays the windows out from the left again.
    void aLeftToRightLanguageTurnsTheWindowsBack() {
        speak(languageFor(QStringLiteral("de")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        ProgramFolder folder;
        QCOMPARE(openWindow(folder, Where::Help).layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(RightToLeftTest)
#include "right_to_left_test.moc"
