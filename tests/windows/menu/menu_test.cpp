// SPDX-License-Identifier: GPL-3.0-or-later
// The menu window as a user meets it: layout, focus, best score, "Clear Score", help box, web labels, closing.
#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>
#include <QUrl>

#include "tests/support/marking_translator.h"
#include "tests/support/window_test_support.h"
#include "windows/board/game_end_box.h"
#include "windows/program/program.h"

using namespace brix;
using namespace brix::test;

namespace {

// The best-score record the tests expect after a reset: a name, the %~% separator, a number and a
// CRLF. Rows below compare it byte for byte with the file and expect it shown as "Nobody Scored
// 32", with the separator and the line end gone.
const QByteArray kReset("Nobody Scored %~%32\r\n");

// Stands in for the default browser.
class Browser : public QObject {
    Q_OBJECT
public:
    // Every URL given to open, in the order the clicks came, so a test can compare the whole
    // sequence in one check.
    QList<QUrl> opened;
public slots:
    // Registered through QDesktopServices::setUrlHandler under the slot name "open", so it has to
    // stay a slot that takes a const QUrl&.
    void open(const QUrl& url) { opened << url; }
};

// Creates or truncates the file with a few bytes, only so that its existence can be checked
// afterwards. A file that cannot be opened stops the run through qFatal, so a later existence
// check cannot pass or fail for the wrong reason.
void touch(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write("x\r\n");
}

}  // namespace

// Each test starts its own menu in the ProgramFolder made by init and dropped by cleanup, so files
// one test writes, such as bestscore.ini, never reach the next.
class MenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

private slots:
    // Qt Test calls this once, before any test function, so the shared application setup is in
    // place before any window is made.
    void initTestCase() { setUpApplication(); }
    // Qt Test calls init before every test function and before every data row, so each row also
    // gets a fresh folder.
    void init() { folder = std::make_unique<ProgramFolder>(); }
    void cleanup() { folder.reset(); }

    void theWindowIsAFixedBoxWithOnlyACloseButtonAtItsPlace() {
        frmMenu& menu = folder->startMenu();
        QCOMPARE(menu.windowTitle(), QStringLiteral("Brix Menu"));
        QCOMPARE(menu.geometry(), QRect(614, 159, 345, 386));  // client area at 9210, 2385 twips
        // Equal minimum and maximum sizes keep the window from being resized. Together with the
        // missing minimize and maximize hints checked below, this makes the fixed box with only a
        // close button.
        QCOMPARE(menu.minimumSize(), QSize(345, 386));
        QCOMPARE(menu.maximumSize(), QSize(345, 386));
        const Qt::WindowFlags flags = menu.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(menu.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!menu.windowIcon().isNull());
    }

    // One row per control, found by object name. A null QString() in the text column skips the
    // text check, while an empty "" still checks that property("text") reads as empty.
    void eachControlIsAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");  // null: not checked here
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Play Clean Style") << "Command1" << QRect(52, 72, 241, 41) << "Play Clean Style"
                                          << "Play The Boring Clean Version" << 12.0 << true;
        // The skin list and Play Skin Style start disabled. In the skin tests they are only
        // enabled after the skin timer's tick has found skins.
        QTest::newRow("skin list") << "SkinsList" << QRect(52, 144, 241, 21) << "" << "Select A Skin To Play" << 8.0
                                   << false;
        QTest::newRow("Play Skin Style") << "Command4" << QRect(52, 168, 241, 41) << "Play Skin Style"
                                         << "Make Sure To First Select A Skin" << 12.0 << false;
        QTest::newRow("Download Some Skins At") << "Label7" << QRect(52, 224, 241, 17) << "Download Some Skins At" << ""
                                                << 9.75 << true;
        QTest::newRow("forum page") << "Label6" << QRect(24, 240, 301, 17) << QString::fromLatin1(kForumAddress)
                                    << QString::fromLatin1(kForumAddress) << 9.75 << true;
        // The credit line's text is not fixed here; only its being non-empty is checked, in the
        // next test.
        QTest::newRow("credit line") << "Label3" << QRect(52, 272, 241, 17) << QString() << "" << 9.75 << true;
        QTest::newRow("web site") << "Label4" << QRect(92, 288, 161, 17) << QString::fromLatin1(kWebSiteAddress)
                                  << QString::fromLatin1(kWebSiteAddress) << 9.75 << true;
        QTest::newRow("Best Score") << "Label2" << QRect(16, 312, 97, 33) << "Best Score"
                                    << "Click If Scores don't Show" << 13.5 << true;
        QTest::newRow("Clear Score") << "Command3" << QRect(216, 312, 113, 25) << "Clear Score" << "Reset The Score"
                                     << 12.0 << true;
        QTest::newRow("best score box") << "bestscore" << QRect(16, 344, 313, 28) << QString() << "" << 12.0 << false;
    }
    // The family compared is the one the control asks for, not the font actually drawn. Point
    // sizes such as 9.75 and 13.5 are compared exactly as doubles.
    void eachControlIsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(double, pointSize);
        QFETCH(bool, enabled);
        frmMenu& menu = folder->startMenu();
        // findChild searches all descendants by objectName, so each name in the data column has to
        // match a control's objectName. A missing control fails with its name through QVERIFY2
        // instead of dereferencing null.
        auto* control = menu.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        if (!text.isNull()) QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(control->toolTip(), toolTip);
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pointSizeF(), pointSize);
        QCOMPARE(control->isEnabled(), enabled);
        // isVisible is true only when the control and all its ancestors are shown, so startMenu
        // must already have shown the menu.
        QVERIFY(control->isVisible());
    }

    void theTitleAndTheOtherControlsAreAsDesigned() {
        frmMenu& menu = folder->startMenu();
        QCOMPARE(menu.Label1->text(), QStringLiteral("Brix"));
        QCOMPARE(menu.Label1->pos(), QPoint(132, 16));
        // Comparing size with sizeHint checks that the title is sized to its text, whatever
        // substitute font the platform draws it in.
        QCOMPARE(menu.Label1->size(), menu.Label1->sizeHint());  // sized to its text
        QCOMPARE(menu.Label1->font().family(), QStringLiteral("Microsoft Sans Serif"));
        QCOMPARE(menu.Label1->font().pointSizeF(), 26.25);
        QVERIFY(menu.Label1->font().bold());
        // QFontInfo reports the family actually used, which has to be one of these two
        // substitutes. The failure message prints the family that was found.
        const QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        QVERIFY2(standIns.contains(QFontInfo(menu.Label1->font()).family()), qPrintable(QFontInfo(menu.Label1->font()).family()));
        QVERIFY(standIns.contains(QFontInfo(menu.Command1->font()).family()));

        QVERIFY(!menu.Label3->text().isEmpty());
        QCOMPARE(menu.Label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(menu.Label7->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(menu.bestscore->isReadOnly());
        QCOMPARE(menu.bestscore->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!menu.SkinsList->isEditable());
        // The timer is not running once the menu has started in this folder.
        QCOMPARE(menu.SkinTimer->interval(), 100);
        QVERIFY(!menu.SkinTimer->isActive());
        // No button is a default button, so Return goes to the focused button. The Return test
        // below relies on this.
        QVERIFY(!menu.Command1->isDefault() && !menu.Command3->isDefault() && !menu.Command4->isDefault());
    }

    void focusStartsOnClearScoreAndTabMovesToPlayCleanStyle() {
        frmMenu& menu = folder->startMenu();
        // The focus widget is only reported for the active window, so the test waits for
        // activation before reading it.
        QApplication::setActiveWindow(&menu);
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(QApplication::focusWidget(), menu.Command3);
        // Tab from Clear Score reaches Play Clean Style, and Tab from there returns to Clear
        // Score. The labels and the disabled skin controls are never part of the cycle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu.Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu.Command3);
    }

    // Clear Score has focus at start, so Return presses it. Answering No means the seeded file
    // does not change, and the one box seen must be the reset question.
    void enterRightAfterStartAsksWhetherToResetTheScores() {
        folder->setBestScore(QByteArray("Bob Scored %~%5\r\n"));
        frmMenu& menu = folder->startMenu();
        QApplication::setActiveWindow(&menu);
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::No));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().first().title, QStringLiteral("Are You Sure?"));
    }

    void startingTheMenuShowsTheBestScore_data() {
        // A std::optional column lets a row mean no file at all (nullopt), as opposed to an empty
        // file ("").
        QTest::addColumn<std::optional<QByteArray>>("file");
        QTest::addColumn<QString>("shown");
        using File = std::optional<QByteArray>;
        QTest::newRow("the reset record") << File(kReset) << "Nobody Scored 32";
        QTest::newRow("a player's record") << File("Bob Scored %~%5\r\n") << "Bob Scored 5";
        QTest::newRow("only the first line") << File("Bob Scored %~%5\r\nAnn Scored %~%1\r\n") << "Bob Scored 5";
        // Only the text before the first line end is shown. For example, "Bob Scored %~%5\rjunk"
        // is cut at the CR, so "junk" never appears.
        QTest::newRow("a lone CR ends the line") << File("Bob Scored %~%5\rjunk") << "Bob Scored 5";
        // Every %~% is removed, not only the first. For example, "a%~%b Scored %~%3" loses both
        // separators and shows "ab Scored 3".
        QTest::newRow("every separator dropped") << File("a%~%b Scored %~%3\r\n") << "ab Scored 3";
        QTest::newRow("a line without separator as it is") << File("just text\r\n") << "just text";
        QTest::newRow("a file of %~% shows nothing") << File("%~%\r\n") << "";
        QTest::newRow("an empty file shows nothing") << File("") << "";
        QTest::newRow("no file shows nothing") << File() << "";
    }
    void startingTheMenuShowsTheBestScore() {
        QFETCH(std::optional<QByteArray>, file);
        QFETCH(QString, shown);
        // The file is written before startMenu, because the menu reads it when it starts.
        folder->setBestScore(file);
        frmMenu& menu = folder->startMenu();
        QCOMPARE(menu.bestscore->text(), shown);
    }

    void clearScoreAsksAndResetsOnlyOnYes_data() {
        QTest::addColumn<std::optional<QByteArray>>("fileBefore");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<std::optional<QByteArray>>("fileAfter");
        QTest::addColumn<QString>("shownAfter");
        using File = std::optional<QByteArray>;
        // This record has a second line, so the No row checks that the whole file, not just its
        // first line, is left as it was.
        const File bob("Bob Scored %~%5\r\nsecond\r\n");
        QTest::newRow("Yes resets a player's record") << bob << true << File(kReset) << "Nobody Scored 32";
        QTest::newRow("No keeps it") << bob << false << bob << "Bob Scored 5";
        // Yes writes the reset record even when no file existed before.
        QTest::newRow("Yes on a missing file makes it") << File() << true << File(kReset) << "Nobody Scored 32";
        QTest::newRow("No on a missing file makes nothing") << File() << false << File() << "";
    }
    void clearScoreAsksAndResetsOnlyOnYes() {
        QFETCH(std::optional<QByteArray>, fileBefore);
        QFETCH(bool, yes);
        QFETCH(std::optional<QByteArray>, fileAfter);
        QFETCH(QString, shownAfter);
        folder->setBestScore(fileBefore);
        frmMenu& menu = folder->startMenu();
        BoxAnswerer boxes;
        // The answer is queued before the click. The question box is modal, so the click only
        // returns once the box has been answered.
        boxes.then(BoxAnswerer::press(yes ? QMessageBox::Yes : QMessageBox::No));
        clickControl(menu.Command3);

        QCOMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        QCOMPARE(box.kind, QStringLiteral("message"));
        QCOMPARE(box.title, QStringLiteral("Are You Sure?"));
        QCOMPARE(box.text, QStringLiteral("Are You Sure You Want To Reset The Scores?"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(folder->bestScore(), fileAfter);
        QCOMPARE(menu.bestscore->text(), shownAfter);
    }

    // There are two ways to refuse the write: a folder without write permission, or FileWritesFail
    // for every write. The second still works when the tests run as root, where permissions do not
    // stop writes.
    void clearScoreThatCannotWriteSaysSoAndChangesNothing_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only program folder") << true;
        QTest::newRow("every file write refused") << false;
    }
    void clearScoreThatCannotWriteSaysSoAndChangesNothing() {
        QFETCH(bool, readOnlyFolder);
        const QByteArray bob("Bob Scored %~%5\r\n");
        folder->setBestScore(bob);
        frmMenu& menu = folder->startMenu();
        const QString path = QString::fromStdString(folder->path().string());
        // makeFolderReadOnly returns false when this user can still write in the folder, and the
        // row is then skipped.
        if (readOnlyFolder && !makeFolderReadOnly(path))
            QSKIP("this user can write into a read-only folder (root); the refused-write row covers the case");

        std::unique_ptr<FileWritesFail> refuse;
        BoxAnswerer boxes;
        // FileWritesFail is only made inside the first box's check, after the question is up and
        // before Yes is pressed. Starting the menu and showing the question are therefore
        // unaffected, and only the reset's own write is refused.
        boxes.then(BoxAnswerer::checkThen(
            [&](QWidget*) {
                if (!readOnlyFolder) refuse = std::make_unique<FileWritesFail>();
            },
            BoxAnswerer::press(QMessageBox::Yes)));
        boxes.then(BoxAnswerer::checkThen([&](QWidget*) { refuse.reset(); }, BoxAnswerer::press(QMessageBox::Ok)));
        clickControl(menu.Command3);
        refuse.reset();

        // The boxes come in order: the question first, then the warning at index 1.
        QCOMPARE(boxes.seen().size(), 2);
        const SeenBox& failed = boxes.seen().at(1);
        QCOMPARE(failed.title, QStringLiteral("Brix"));
        QCOMPARE(failed.icon, QMessageBox::Warning);
        QVERIFY2(failed.text.contains(QStringLiteral("could not be reset")), qPrintable(failed.text));
        QCOMPARE(failed.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        makeFolderWritable(path);
        QCOMPARE(folder->bestScore(), std::optional<QByteArray>(bob));
        // The folder holds only bestscore.ini, so the refused reset left no partial or extra file
        // behind.
        QCOMPARE(folder->entries(), QStringList{QStringLiteral("bestscore.ini")});
        QCOMPARE(menu.bestscore->text(), QStringLiteral("Bob Scored 5"));
    }

    // Label2 behaves like a button. Its box explains the %~% line, and neither the file nor the
    // shown score changes when it is clicked.
    void clickingBestScoreShowsTheHelpBoxAndNothingElse() {
        folder->setBestScore(kReset);
        frmMenu& menu = folder->startMenu();
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        clickControl(menu.Label2);
        QCOMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        QCOMPARE(box.title, QStringLiteral("Brix"));
        QCOMPARE(box.text, QStringLiteral("If the Scores are not saved then place a text file called bestscore.ini with "
                                          "%~% on the first line at the folder location of this program."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(folder->bestScore(), std::optional<QByteArray>(kReset));
        QCOMPARE(menu.bestscore->text(), QStringLiteral("Nobody Scored 32"));
    }

    void theWebLabelsOpenTheirAddressesWithoutAMessage() {
        frmMenu& menu = folder->startMenu();
        Browser browser;
        // The handler for https replaces the desktop browser, so clicks are recorded instead of
        // opening anything. It is removed right after the clicks, before any check that could end
        // the test early and leave it registered.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        BoxAnswerer boxes;
        clickControl(menu.Label4);
        clickControl(menu.Label6);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(browser.opened,
                 (QList<QUrl>{QUrl(QString::fromLatin1(kWebSiteAddress)), QUrl(QString::fromLatin1(kForumAddress))}));
        // No answers were queued on the BoxAnswerer, and none were needed: neither label shows a
        // box.
        QCOMPARE(boxes.seen().size(), 0);
        for (QLabel* label : {static_cast<QLabel*>(menu.Label4), static_cast<QLabel*>(menu.Label6)}) {
            QCOMPARE(label->cursor().shape(), Qt::CrossCursor);
            // The whole address is readable on its label.
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        }
    }

    // addSorted inserts each name in its place, ignoring case, and case-equal names keep their
    // arrival order. This is why "Marble" stays before "marble".
    void theSkinListKeepsItsNamesSortedIgnoringCase() {
        frmMenu& menu = folder->startMenu();
        for (const char* name : {"wood", "Marble", "apple", "Zebra", "marble"})
            menu.SkinsList->addSorted(QString::fromLatin1(name));
        QStringList items;
        for (int i = 0; i < menu.SkinsList->count(); ++i) items << menu.SkinsList->itemText(i);
        QCOMPARE(items, (QStringList{"apple", "Marble", "marble", "wood", "Zebra"}));

        // Many names in every order, with runs of names equal but for case: the list is the
        // stable sort of the arrivals, so equal names stay in the order they came.
        const QStringList words{"b", "B", "a", "A", "ab", "aB", "Ab", "c", "b", "", "ba", "BA", "a"};
        for (const QString& order : {QStringLiteral("sorted"), QStringLiteral("reversed"), QStringLiteral("mixed")}) {
            QStringList arrivals;
            // Each arrival is a word picked at index (i*7 + i/13) % 13, with i % 3 appended. For
            // example, i = 14 gives (98 + 1) % 13 = 8, so words[8] "b" plus "2" makes "b2". The
            // empty word gives bare "0", "1" or "2".
            for (int i = 0; i < 200; ++i) arrivals << words[(i * 7 + i / 13) % words.size()] + QString::number(i % 3);
            const auto ignoringCase = [](const QString& x, const QString& y) {
                return QString::compare(x, y, Qt::CaseInsensitive) < 0;
            };
            // The "sorted" and "reversed" passes feed names already in order or in reverse order;
            // "mixed" keeps the generated order. Reversing also reverses the runs of case-equal
            // names, which stability then has to preserve.
            if (order == QStringLiteral("sorted")) std::stable_sort(arrivals.begin(), arrivals.end(), ignoringCase);
            if (order == QStringLiteral("reversed")) {
                std::stable_sort(arrivals.begin(), arrivals.end(), ignoringCase);
                std::reverse(arrivals.begin(), arrivals.end());
            }
            QStringList expected = arrivals;
            // The expected list is the stable sort of the arrivals, so names that differ only in
            // case stay in the order they arrived.
            std::stable_sort(expected.begin(), expected.end(), ignoringCase);
            // The list is cleared between passes, so each pass starts from an empty list.
            menu.SkinsList->clear();
            for (const QString& name : arrivals) menu.SkinsList->addSorted(name);
            QStringList listed;
            for (int i = 0; i < menu.SkinsList->count(); ++i) listed << menu.SkinsList->itemText(i);
            QCOMPARE(listed, expected);
        }
    }

    // Under a translation that marks every text, nothing the menu says comes out unmarked but
    // the program's name, the web addresses and the best score as its file has it.
    void everyTextThePlayerMeetsGoesThroughTranslation() {
        // The marking translator is installed for this scope and before startMenu, so every text
        // the menu sets goes through it. The texts collected below are the exempt ones handed to
        // BRIX_VERIFY_ALL_MARKED.
        MarkingTranslator marking;
        folder->setBestScore(kReset);
        frmMenu& menu = folder->startMenu();
        QStringList names;
        for (const char* name : {"Label1", "Label4", "Label6"})
            names << menu.findChild<QLabel*>(QString::fromLatin1(name))->text();
        names << menu.findChild<QLineEdit*>(QStringLiteral("bestscore"))->text();
        QCOMPARE(names.first(), QStringLiteral("Brix"));
        BRIX_VERIFY_ALL_MARKED(menu, names);
    }

    void closingTheMenuDeletesRunCheckAndKeepsTheSkinListing() {
        frmMenu& menu = folder->startMenu();
        // Both files are made after start, so they exist when close runs. Closing then removes
        // RunCheck.bat but leaves SkinsList.txt.
        touch(folder->file(QStringLiteral("RunCheck.bat")));
        touch(folder->file(QStringLiteral("SkinsList.txt")));
        QVERIFY(menu.close());
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("RunCheck.bat"))));
        QVERIFY(QFile::exists(folder->file(QStringLiteral("SkinsList.txt"))));
        // QTRY_VERIFY keeps processing events until the menu is gone, because that happens after
        // close has returned.
        QTRY_VERIFY(folder->forms().menuIfOpen() == nullptr);
    }

    void closingTheMenuEndsTheProgramButClosingABoardDoesNot() {
        frmMenu& menu = folder->startMenu();
        // Play Clean Style opens the clean board. The rest of the test runs inside the event loop
        // started by exec below.
        clickControl(menu.Command1);
        QPointer<frmBoard1> board = folder->forms().cleanBoardIfOpen();
        QVERIFY(board);
        // The board closes while the menu is hidden, then the player closes the menu.
        bool menuBackWhenBoardGone = false;
        bool menuClosedByPlayer = false;
        // The first callback closes the board and records whether the menu is showing again. The
        // second callback is posted from inside the first, so the menu is only closed after the
        // board's close has been handled.
        QTimer::singleShot(0, board.data(), [&] {
            board->close();
            menuBackWhenBoardGone = menu.isVisible();
            QTimer::singleShot(0, &menu, [&] {
                menuClosedByPlayer = true;
                menu.close();
            });
        });
        QTimer failSafe;
        failSafe.setSingleShot(true);
        // If the program never quits, the fail-safe ends the loop after 10 s with code 1. The exec
        // comparison then fails instead of the run hanging; 0 means closing the menu ended the
        // loop.
        connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failSafe.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(menuBackWhenBoardGone);
        QVERIFY(menuClosedByPlayer);  // the program was still running after the board closed
        QTRY_VERIFY(folder->forms().menuIfOpen() == nullptr);
    }

    void closingTheMenuClosesAnOpenBoardWithoutComingBack() {
        frmMenu& menu = folder->startMenu();
        // Both QPointers become null once their widget is deleted, so the checks below can tell
        // "hidden" from "gone" and wait for both to be deleted.
        QPointer<frmMenu> menuGuard(&menu);
        clickControl(menu.Command1);
        QPointer<frmBoard1> board = folder->forms().cleanBoardIfOpen();
        QVERIFY(board);
        QVERIFY(menu.close());
        QVERIFY(!board || !board->isVisible());
        QVERIFY(!menuGuard || !menuGuard->isVisible());
        QTRY_VERIFY(board.isNull());
        QTRY_VERIFY(menuGuard.isNull());
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs each private slot. The
// moc include is needed because classes in this .cpp declare Q_OBJECT.
QTEST_MAIN(MenuTest)
#include "menu_test.moc"
