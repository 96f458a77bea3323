// SPDX-License-Identifier: GPL-3.0-or-later
// Brix Help and About Brix as a player reaches them: F1 on every window, the right-click menus, and what the guide says.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "tests/support/window_test_support.h"
#include "journal/journal.h"
#include "windows/problems/problems_window.h"
#include "windows/statistics/statistics_window.h"
#include "rules/board.h"
#include "skins/catalogue.h"
#include "windows/help/about.h"
#include "windows/coach/coach_window.h"
#include "windows/help/help_window.h"
#include "windows/problems/problems_window.h"
#include "windows/statistics/statistics_window.h"
#include "windows/board/keyboard_cursor.h"
#include "windows/program/language.h"

using namespace brix;
using namespace brix::test;

namespace {

enum class Where { Menu, Clean, Skin, Coach, Statistics, Problems, Help };

// The window as the player opens it, shown and active.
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
    if (!QTest::qWaitForWindowExposed(window)) qFatal("the window did not come up");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qFatal("the window did not become the active window");
    return *window;
}

// A right-click where the player makes it: on the window, through the window system.
QMenu* rightClick(QWidget& window, QPoint at, const QString& menuName) {
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    QMenu* menu = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        menu = window.findChild<QMenu*>(menuName);
        return menu && menu->isVisible();
    });
    return shown ? menu : nullptr;
}

// A point of the window whose control has no right-click menu of its own.
QPoint plainSpot(QWidget& window, Where where) {
    if (where == Where::Menu) {
        const auto* title = window.findChild<QWidget*>(QStringLiteral("Label1"));
        return title->geometry().center();
    }
    auto& board = static_cast<BoardWindow&>(window);
    const QWidget* hole = board.holeControl(test::hole(QStringLiteral("D4")));
    return hole->mapTo(&window, hole->rect().center());
}

QString menuNameOf(Where where) {
    switch (where) {
        case Where::Menu: return QStringLiteral("menuWindowMenu");
        case Where::Coach: return QStringLiteral("coachMenu");
        case Where::Statistics: return QStringLiteral("statisticsMenu");
        case Where::Problems: return QStringLiteral("problemsWindowMenu");
        case Where::Help: return QStringLiteral("helpWindowMenu");
        case Where::Clean:
        case Where::Skin: break;
    }
    return QStringLiteral("boardMenu");
}

// The middle of a control of the window, in the window's own coordinates.
QPoint middleOf(QWidget& window, const char* control) {
    auto* c = window.findChild<QWidget*>(QLatin1String(control));
    if (!c) qFatal("no control %s", control);
    return c->mapTo(&window, c->rect().center());
}

QStringList actionNames(const QMenu& menu) {
    QStringList names;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator()) names << a->objectName();
    return names;
}

}  // namespace

Q_DECLARE_METATYPE(Where)

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheHelpOnEveryWindow_data() {
        QTest::addColumn<Where>("where");
        QTest::newRow("menu") << Where::Menu;
        QTest::newRow("clean board") << Where::Clean;
        QTest::newRow("skin board") << Where::Skin;
        QTest::newRow("coach") << Where::Coach;
    }
    void f1OpensTheHelpOnEveryWindow() {
        QFETCH(Where, where);
        ProgramFolder folder;
        QWidget& window = openWindow(folder, where);
        QVERIFY(!folder.forms().help().helpWindow());
        QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(focus, Qt::Key_F1);

        HelpWindow* help = folder.forms().help().helpWindow();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Brix Help"));
        auto* text = help->findChild<QTextBrowser*>(QStringLiteral("helpText"));
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Every key")));
        // F1 is no move of the game: a board's keyboard cursor stays hidden and the pegs stay.
        if (auto* board = qobject_cast<BoardWindow*>(&window)) {
            QVERIFY(!board->keyboardCursor()->isShown());
            QCOMPARE(holeState(*board, QStringLiteral("D4")), QStringLiteral("Empty"));
        }

        // Asked again, the same window comes to the front; closed, it goes for good.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_F1);
        QCOMPARE(folder.forms().help().helpWindow(), help);
        QPointer<HelpWindow> gone(help);
        help->close();
        QTRY_VERIFY(!gone);
    }

    void theRightClickMenusOfferHelpAndAbout_data() {
        QTest::addColumn<Where>("where");
        QTest::newRow("menu") << Where::Menu;
        QTest::newRow("clean board") << Where::Clean;
        QTest::newRow("skin board") << Where::Skin;
    }
    void theRightClickMenusOfferHelpAndAbout() {
        QFETCH(Where, where);
        ProgramFolder folder;
        QWidget& window = openWindow(folder, where);
        const QPoint spot = plainSpot(window, where);

        QMenu* menu = rightClick(window, spot, menuNameOf(where));
        QVERIFY(menu);
        const QStringList names = actionNames(*menu);
        // Help and About end the menu; a board's own entries stay before them.
        QVERIFY2(names.endsWith(QStringLiteral("actionAbout")) && names.size() >= 2 &&
                     names[names.size() - 2] == QStringLiteral("actionHelp"),
                 qPrintable(names.join(' ')));
        if (where != Where::Menu) QCOMPARE(names.first(), QStringLiteral("actionUndo"));
        auto* helpAction = menu->findChild<QAction*>(QStringLiteral("actionHelp"));
        QCOMPARE(helpAction->text(), QStringLiteral("Help\tF1"));
        QCOMPARE(menu->findChild<QAction*>(QStringLiteral("actionAbout"))->text(), QStringLiteral("About Brix"));
        helpAction->trigger();
        menu->close();
        QVERIFY(folder.forms().help().helpWindow());
        QTRY_VERIFY(folder.forms().help().helpWindow()->isVisible());
        folder.forms().help().helpWindow()->close();

        // About Brix, then Qt's own About box from its button.
        QString informative;
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::checkThen(
            [&](QWidget* box) { informative = static_cast<QMessageBox*>(box)->informativeText(); },
            [](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("aboutQt"))->click(); }));
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        menu = rightClick(window, spot, menuNameOf(where));
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
        menu->close();
        QTRY_COMPARE(boxes.seen().size(), 2);

        const SeenBox& about = boxes.seen()[0];
        QCOMPARE(about.kind, QStringLiteral("message"));
        QCOMPARE(about.title, QStringLiteral("About Brix"));
        QCOMPARE(about.parent, &window);
        QVERIFY(about.text.contains(QStringLiteral("Brix %1").arg(programVersion())));
        QVERIFY(about.text.contains(QStringLiteral("Peg solitaire on the 33-hole cross board")));
        QVERIFY(informative.contains(QStringLiteral("GPL-3.0-or-later")));
        QVERIFY(informative.contains(QStringLiteral("GNU General Public License, version 3")));
        QCOMPARE(about.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxes.seen()[1].title, QStringLiteral("About Qt"));
        QVERIFY(boxes.seen()[1].text.contains(QStringLiteral("Qt")));
    }

    // The windows beside the game have a right-click menu too, over their lists, charts and
    // text, ending with the same program entries; an entry opens its window.
    void theOtherWindowsMenusEndWithTheProgramEntries_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QString>("control");  // right-clicked over its middle
        QTest::newRow("coach") << Where::Coach << QStringLiteral("gameList");
        QTest::newRow("coach's figures") << Where::Coach << QStringLiteral("pegsLeft");
        QTest::newRow("statistics") << Where::Statistics << QStringLiteral("finishesChart");
        QTest::newRow("statistics' list") << Where::Statistics << QStringLiteral("gameList");
        QTest::newRow("problems") << Where::Problems << QStringLiteral("problemList");
        QTest::newRow("help") << Where::Help << QStringLiteral("helpText");
    }
    void theOtherWindowsMenusEndWithTheProgramEntries() {
        QFETCH(Where, where);
        QFETCH(QString, control);
        ProgramFolder folder;
        QWidget& window = openWindow(folder, where);
        QMenu* menu = rightClick(window, middleOf(window, qPrintable(control)), menuNameOf(where));
        QVERIFY(menu);
        const QStringList names = actionNames(*menu);
        const QStringList programEntries{QStringLiteral("actionStatistics"), QStringLiteral("actionProblems"),
                                         QStringLiteral("actionHelp"), QStringLiteral("actionAbout")};
        QVERIFY2(names.mid(names.size() - 4) == programEntries, qPrintable(names.join(' ')));
        // The help's text keeps its own entries, Copy first; the other windows have none of their own.
        if (where == Where::Help) QVERIFY2(names.size() > 4 && menu->actions().first()->text().contains(QStringLiteral("Copy")),
                                           qPrintable(names.join(' ')));
        else QCOMPARE(names.size(), 4);
        // The keys work on the boards only, so they are not shown here.
        QCOMPARE(menu->findChild<QAction*>(QStringLiteral("actionStatistics"))->text(), QStringLiteral("Statistics"));

        const bool toProblems = where == Where::Statistics;
        menu->findChild<QAction*>(toProblems ? QStringLiteral("actionProblems") : QStringLiteral("actionStatistics"))->trigger();
        menu->close();
        QWidget* opened = toProblems ? static_cast<QWidget*>(folder.forms().problemsIfMade())
                                     : static_cast<QWidget*>(folder.forms().statisticsIfOpen());
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
    }

    void theHelpClosesWithEscape() {
        ProgramFolder folder;
        QWidget& help = openWindow(folder, Where::Help);
        QPointer<QWidget> gone(&help);
        auto* text = help.findChild<QTextBrowser*>(QStringLiteral("helpText"));
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!gone);
    }

    // The menu window's menu comes up wherever the player right-clicks it, over its buttons,
    // the skin list and the best-score box too, none of which has a menu of its own.
    void theMenuWindowsMenuComesUpOverItsControls() {
        ProgramFolder folder;
        QWidget& menuWindow = openWindow(folder, Where::Menu);
        for (const char* name : {"Command1", "SkinsList", "bestscore", "Command3"}) {
            const auto* control = menuWindow.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control, name);
            QMenu* menu = rightClick(menuWindow, control->geometry().center(), QStringLiteral("menuWindowMenu"));
            QVERIFY2(menu, name);
            QCOMPARE(actionNames(*menu), QStringList({QStringLiteral("actionStatistics"), QStringLiteral("actionProblems"),
                                                      QStringLiteral("actionHelp"),
                                                      QStringLiteral("actionAbout")}));
            QPointer<QMenu> gone(menu);
            menu->close();
            QTRY_VERIFY(!gone);  // each right-click makes a menu afresh and lets it go
        }
    }

    // The guide's figures agree with the program: every key the boards' menu names, the skin
    // files with their sizes and the marker file, and the hole names drawn as the board stands.
    void theGuideAgreesWithTheProgram() {
        const QString html = HelpWindow::guideHtml();
        QTextDocument document;
        document.setHtml(html);
        const QString text = document.toPlainText();

        ProgramFolder folder;
        QWidget& board = openWindow(folder, Where::Clean);
        QMenu* menu = rightClick(board, plainSpot(board, Where::Clean), QStringLiteral("boardMenu"));
        QVERIFY(menu);
        for (const QAction* a : menu->actions()) {
            const QString key = a->text().section(QLatin1Char('\t'), 1);
            if (!key.isEmpty()) QVERIFY2(text.contains(key), qPrintable(key));
        }
        menu->close();
        for (const char* key : {"Ctrl+Y", "Escape", "Space", "Enter", "Tab", "Arrow keys"})
            QVERIFY2(text.contains(QLatin1String(key)), key);

        QVERIFY(text.contains(QStringLiteral("SkinData.txt")));
        QVERIFY(text.contains(QStringLiteral("these 23 pictures")));
        for (const std::string_view name : skins::skinFiles()) {
            const QString file = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            const QSize size = skinBitmapSize(file);
            const QString row = QStringLiteral("<code>%1</code></td><td>%2&nbsp;&times;&nbsp;%3</td>")
                                    .arg(file).arg(size.width()).arg(size.height());
            QVERIFY2(html.contains(row), qPrintable(row));
        }

        // The drawing of the hole names: seven lines from the top row down, three characters a column.
        const QRegularExpressionMatch pre =
            QRegularExpression(QStringLiteral("<pre>\\n(.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption)
                .match(html);
        QVERIFY(pre.hasMatch());
        const QStringList rows = pre.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), kGridSize);
        for (Hole h = 0; h < kHoleCount; ++h) {
            const GridPoint p = gridPoint(h);
            const QString drawn = rows[kGridSize - p.row].mid(2 + 3 * p.column, 2);
            QCOMPARE(drawn, QString::fromLatin1(holeName(h).data(), 2));
        }
        QVERIFY(text.contains(QStringLiteral("the left end of the middle row is A2")));
    }

    // The guide tells of the journal, Brix Statistics with its replay, continue and export, and
    // Brix Problems, in the words of their windows; the journal's file is among the player's
    // files; and every entry of its table of contents leads somewhere.
    void theGuideTellsOfTheJournalStatisticsAndProblems() {
        const QString html = HelpWindow::guideHtml();
        QTextDocument document;
        document.setHtml(html);
        const QString text = document.toPlainText();

        ProgramFolder folder;
        const QString journalFile = QString::fromStdString(journal::journalPath(folder.path()).filename().string());
        const qsizetype files = html.indexOf(QStringLiteral("name=\"files\""));
        QVERIFY(files > 0);
        QVERIFY2(html.indexOf(QStringLiteral("<code>%1</code>").arg(journalFile), files) > files, qPrintable(journalFile));

        StatisticsWindow statistics(journal::journalPath(folder.path()));
        QStringList words{QStringLiteral("Brix Statistics"), QStringLiteral("Continue Game")};
        for (const char* button : {"openGame", "exportGames"}) {
            auto* b = statistics.findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY2(b, button);
            words << b->text().remove(QLatin1Char('&'));
        }
        ProblemsWindow problems;
        words << problems.windowTitle() << QStringLiteral("Complement D4");
        for (const QGroupBox* box : problems.findChildren<QGroupBox*>()) words << box->title();
        for (const char* button : {"checkTyped"})
            words << problems.findChild<QPushButton*>(QString::fromLatin1(button))->text();
        for (const QString& word : words) QVERIFY2(text.contains(word), qPrintable(word));
        for (const char* topic : {"journal", "Statistics", "replay", "continue", "CSV", "standard game"})
            QVERIFY2(text.contains(QLatin1String(topic), Qt::CaseInsensitive), topic);

        const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const QString anchor = m.next().captured(1);
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)), qPrintable(anchor));
        }
        QVERIFY2(html.contains(QStringLiteral("href=\"#journal\"")), "no entry for the journal");
    }
    // Help shows the guide of the language the program speaks, whole, where there is one (the
    // test's own Esperanto guide), and else the English guide whole: never a guide put together
    // from two. Either has the program's figures filled in.
    void theGuideIsInTheLanguageSpokenWhereThereIsOne_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("saying");  // what only the guide meant says
        QTest::addColumn<QString>("notSaying");
        QTest::newRow("a language with a guide") << "eo" << "Gvidilo de Brix" << "Every key";
        QTest::newRow("its country's variant") << "eo_001" << "Gvidilo de Brix" << "Every key";
        QTest::newRow("a language without one") << "he" << "Every key" << "Gvidilo";
        QTest::newRow("English") << "en" << "Every key" << "Gvidilo";
    }
    void theGuideIsInTheLanguageSpokenWhereThereIsOne() {
        QFETCH(QString, language);
        QFETCH(QString, saying);
        QFETCH(QString, notSaying);
        speak(languageFor(language));
        const auto speakEnglishAgain = qScopeGuard([] { speak(QLocale::c()); });
        ProgramFolder folder;
        folder.startMenu();
        folder.forms().help().showHelp();
        HelpWindow* help = folder.forms().help().helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QString shown = help->findChild<QTextBrowser*>(QStringLiteral("helpText"))->toPlainText();
        QVERIFY2(shown.contains(saying), qPrintable(shown.left(200)));
        QVERIFY(!shown.contains(notSaying));
        QVERIFY(shown.contains(programVersion()));
        QVERIFY(!shown.contains(QLatin1Char('@')));
        help->close();
    }

    // Every guide the program holds has the English guide's placeholders, so a translated one
    // shows the same figures, and none is left unfilled.
    void everyGuideHasTheEnglishGuidesPlaceholders() {
        static const QRegularExpression placeholder(QStringLiteral("@[A-Z_]+@"));
        const auto placeholdersOf = [](const QString& file) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file));
            QStringList found;
            for (const auto& m : placeholder.globalMatch(QString::fromUtf8(f.readAll()))) found << m.captured();
            found.removeAll(QStringLiteral("@NAMES@"));  // the comment that tells of them
            found.sort();
            found.removeDuplicates();
            return found;
        };
        const QStringList english = placeholdersOf(QStringLiteral(":/help/brix_help.html"));
        QVERIFY(english.contains(QStringLiteral("@VERSION@")));
        const QStringList guides = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("brix_help_*.html")});
        QVERIFY(guides.contains(QStringLiteral("brix_help_eo.html")));
        for (const QString& guide : guides) {
            QCOMPARE(placeholdersOf(QStringLiteral(":/help/") + guide), english);
            speak(languageFor(guide.mid(10, guide.size() - 10 - 5)));
            QStringList left;
            for (const auto& m : placeholder.globalMatch(HelpWindow::guideHtml())) left << m.captured();
            speak(QLocale::c());
            left.removeAll(QStringLiteral("@NAMES@"));
            QVERIFY2(left.isEmpty(), qPrintable(guide + QLatin1Char(' ') + left.join(QLatin1Char(' '))));
        }
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
