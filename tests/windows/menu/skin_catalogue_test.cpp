// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's skin side in temporary program folders: the skin check, the listing, the skin list, and loading a picked skin.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "skins/catalogue.h"
#include "tests/support/window_test_support.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"

using namespace brix;
using namespace brix::test;

namespace {

// The text and title of the box the tick shows when it finds no skins. Three tests compare against
// them.
const QString kNoSkinsText =
    QStringLiteral("No skins in 'Skins' folder. Unable to load. Please put skins in the 'Skins' folder first.");
const QString kNoSkinsTitle = QStringLiteral("ERROR: No Skins In 'Skins' Folder");

// The parent folders are made first, so a file inside a skin folder that does not exist yet can
// still be written. Truncate makes sure a longer old content is fully replaced.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write(content);
}

// A missing file reads as "<missing>", unlike an empty file's empty array, so tests can tell the
// two apart.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A whole 8-bit run-length coded bitmap of one grey, as small as such a file gets.
QByteArray runLengthBitmap(int width, int height) {
    // A run's count is a single byte, so each row is written as runs of at most 255 pixels of
    // colour index 1. For example, a row 345 pixels wide becomes (255,1) then (90,1), and the loop
    // stops when left reaches -165.
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            pixels.append(static_cast<char>(std::min(left, 255)));
            pixels.append('\x01');
        }
        // Rows end with 00 00, and the last row ends with 00 01; these are the run-length codes
        // for end of line and end of bitmap.
        pixels.append(y + 1 < height ? QByteArray("\x00\x00", 2) : QByteArray("\x00\x01", 2));
    }
    QByteArray b("BM");
    const auto put32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(static_cast<char>(v >> (8 * i))); };
    const auto put16 = [&b](quint16 v) { for (int i = 0; i < 2; ++i) b.append(static_cast<char>(v >> (8 * i))); };
    // The pixels start after the 14-byte file header, the 40-byte info header and 256 four-byte
    // palette entries, that is at byte 1078.
    const quint32 pixelsAt = 14 + 40 + 256 * 4;
    // The file header holds the total size, two zero reserved fields and the pixel offset, each as
    // little-endian bytes written by put32.
    put32(pixelsAt + static_cast<quint32>(pixels.size())); put32(0); put32(pixelsAt);
    // The info header holds its own size 40, the width, a positive height (rows stored bottom-up),
    // one plane and 8 bits per pixel.
    put32(40); put32(static_cast<quint32>(width)); put32(static_cast<quint32>(height)); put16(1); put16(8);
    // A compression field of 1 marks 8-bit run-length coding. The image size is the coded byte
    // count, and all 256 palette colours are declared.
    put32(1); put32(static_cast<quint32>(pixels.size())); put32(2835); put32(2835); put32(256); put32(0);
    // Each palette entry has equal blue, green and red bytes, so it is grey. For example, i = 2
    // gives 0x020202.
    for (int i = 0; i < 256; ++i) put32(static_cast<quint32>(i * 0x010101));
    return b + pixels;
}

// Runs f while no file of this process may grow past `bytes`, even as the superuser: writes
// past it fail instead of raising a signal.
template <typename F>
decltype(auto) withFileSizeLimit(rlim_t bytes, F f) {
    // With SIGXFSZ ignored, a write past the limit fails as an ordinary write error instead of
    // ending the process, so the code under test sees the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    // RLIMIT_FSIZE applies to the whole process, including root. The old limit is saved and put
    // back after f, so only writes made while f runs are limited; a later skin-timer tick writes
    // without the limit.
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    // decltype(auto) keeps f's exact return type, so a lambda that returns frmMenu& gives back
    // that reference and not a copy.
    decltype(auto) result = f();
    setrlimit(RLIMIT_FSIZE, &old);
    return result;
}

// The combo box entries in display order.
QStringList items(const QComboBox& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names << list.itemText(i);
    return names;
}

// The skin timer's one tick is over, with any box it showed answered: the tick stops the timer
// before its box, and the box holds the tick until it is answered.
bool tickDone(const frmMenu& menu) { return !menu.SkinTimer->isActive() && !QApplication::activeModalWidget(); }

// The menu started, and its one skin-timer tick waited for.
frmMenu& startAndWaitForTheTick(ProgramFolder& folder) {
    frmMenu& menu = folder.startMenu();
    // qWaitFor processes events until its default timeout. If the tick never finishes, the run
    // stops here instead of handing back a menu whose skin state is unsettled.
    if (!QTest::qWaitFor([&] { return tickDone(menu); })) qFatal("the skin timer never ticked");
    return menu;
}

// Waits as long as a skin-timer tick started when the menu showed would have taken to come: a
// timer of the same interval started now times out after it.
void waitPastATick(const frmMenu& menu) {
    // This is a precise single-shot timer with the skin timer's interval, started after startMenu.
    // It fires no sooner than a tick started when the menu was shown, and QTRY_VERIFY processes
    // events until then, so such a tick has had its chance to run.
    QTimer sentinel;
    sentinel.setSingleShot(true);
    sentinel.setTimerType(Qt::PreciseTimer);
    QSignalSpy past(&sentinel, &QTimer::timeout);
    sentinel.start(menu.SkinTimer->interval());
    QTRY_VERIFY(!past.isEmpty());
}

// A menu whose skin check has run, then given a hand-made listing for its one tick.
frmMenu& tickOnListing(ProgramFolder& folder, const QByteArray& listing) {
    frmMenu& menu = folder.startMenu();
    // The menu's own tick is stopped so it cannot run. The listing is then written after the start
    // check, which may have rewritten SkinsList.txt, and the slot is called directly so the tick
    // reads exactly this listing.
    menu.SkinTimer->stop();
    writeFile(folder.file(QStringLiteral("SkinsList.txt")), listing);
    menu.SkinTimer_Timer();
    return menu;
}

}  // namespace

// Each test makes its own local ProgramFolder, and the looping tests make one per pass, so no pass
// sees another's files.
class SkinCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void twoSkinsAndAFileGiveTheTwoSkinsSortedAndEnableTheSkinControls() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("marble"));
        writeFile(folder.file(QStringLiteral("Skins/notes.txt")), "not a skin");
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "Stale\r\n");
        // The old script is longer than the new one, so the exact comparison below shows that
        // RunCheck.bat is replaced whole.
        writeFile(folder.file(QStringLiteral("RunCheck.bat")), "an old script that is longer than the new one ......");
        BoxAnswerer boxes;

        frmMenu& menu = startAndWaitForTheTick(folder);
        const QByteArray programFolder = QByteArray::fromStdString(folder.path().string());
        // The script lists Skins into SkinsList.txt using backslash paths and the program folder
        // as quoted text, compared byte for byte.
        QCOMPARE(readFile(folder.file(QStringLiteral("RunCheck.bat"))),
                 "echo off\r\ndir \"" + programFolder + "\\Skins\"/B /P > \"" + programFolder + "\\SkinsList.txt\"\r\n");
        // The stale listing is replaced by the entries of Skins, sorted ignoring case, each ending
        // in CRLF. The file notes.txt is listed here too.
        QCOMPARE(readFile(folder.file(QStringLiteral("SkinsList.txt"))), QByteArray("marble\r\nnotes.txt\r\nWood\r\n"));
        // Splitting the listing at its line ends leaves an empty last entry after the final CRLF.
        QCOMPARE(menu.TextList, (QStringList{"marble", "notes.txt", "Wood", ""}));
        // Only the two skin folders are offered; notes.txt is in the listing but is not a skin.
        QCOMPARE(items(*menu.SkinsList), (QStringList{"marble", "Wood"}));
        QCOMPARE(menu.SkinsList->currentText(), QString());  // nothing picked yet
        QVERIFY(menu.SkinsList->isEnabled());
        QVERIFY(menu.Command4->isEnabled());
        QVERIFY(!menu.SkinTimer->isActive());
        QVERIFY(boxes.seen().isEmpty());
        // Only the two files the check writes are new in the folder.
        QCOMPARE(folder.entries().filter(QStringLiteral(".tmp")), QStringList());
    }

    // Wood holds only pegred.bmp and Marble holds nothing, so neither is offered. The listing is
    // not empty, so the skin controls still come on, and playing with nothing picked reports that
    // no skin was selected.
    void foldersWithoutSkinDataOfferNothingAndPlayingThenSaysNoSkinWasSelected() {
        ProgramFolder folder;
        QDir().mkpath(folder.file(QStringLiteral("Skins/Wood")));
        QDir().mkpath(folder.file(QStringLiteral("Skins/Marble")));
        writeFile(folder.file(QStringLiteral("Skins/Wood/pegred.bmp")), "x");
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;

        frmMenu& menu = startAndWaitForTheTick(folder);
        QVERIFY(menu.SkinsList->isEnabled());
        QVERIFY(menu.Command4->isEnabled());
        QCOMPARE(menu.SkinsList->count(), 0);
        QVERIFY(boxes.seen().isEmpty());

        menu.Command4->click();
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text, QStringLiteral("No Skin was selected."));
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("Something Is Wrong"));
        QCOMPARE(boxes.seen()[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!folder.forms().skinBoardIfOpen());
        QVERIFY(menu.isVisible());
    }

    void anEmptyOrMissingSkinsFolderSaysThereAreNoSkins() {
        // One pass has no Skins folder and one has an empty one. Either way the old listing is
        // emptied and the no-skins box shown.
        for (bool makeFolder : {false, true}) {
            ProgramFolder folder;
            if (makeFolder) QDir().mkpath(folder.file(QStringLiteral("Skins")));
            writeFile(folder.file(QStringLiteral("SkinsList.txt")), "Old\r\n");
            BoxAnswerer boxes;

            frmMenu& menu = startAndWaitForTheTick(folder);
            QCOMPARE(readFile(folder.file(QStringLiteral("SkinsList.txt"))), QByteArray());
            QCOMPARE(boxes.seen().size(), 1);
            QCOMPARE(boxes.seen()[0].text, kNoSkinsText);
            QCOMPARE(boxes.seen()[0].title, kNoSkinsTitle);
            QCOMPARE(boxes.seen()[0].icon, QMessageBox::NoIcon);
            QCOMPARE(boxes.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(!menu.SkinsList->isEnabled());
            QVERIFY(!menu.Command4->isEnabled());
        }
    }

    void oneNameWithoutALineEndIsListedButTheSkinControlsStayOff() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;

        // A last name with no line end is still added to the list. The controls stay off and the
        // no-skins box is shown; QTRY_COMPARE processes events until the box has been recorded.
        frmMenu& menu = tickOnListing(folder, "Wood");
        QCOMPARE(items(*menu.SkinsList), QStringList{"Wood"});
        QVERIFY(!menu.SkinsList->isEnabled());
        QVERIFY(!menu.Command4->isEnabled());
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text, kNoSkinsText);
    }

    void aMissingListingSaysSoAndLeavesTheSkinsOffForTheRun() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        BoxAnswerer boxes;

        // With no SkinsList.txt at start, the start check reports this during startMenu and the
        // timer is never started. After a tick's time has passed there is still no second box and
        // neither file has been created.
        frmMenu& menu = folder.startMenu();
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text, QStringLiteral("Something Is Wrong. No SkinList was found."));
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("Something Is Wrong"));
        QCOMPARE(boxes.seen()[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!menu.SkinTimer->isActive());
        waitPastATick(menu);
        QVERIFY(!menu.SkinsList->isEnabled());
        QVERIFY(!menu.Command4->isEnabled());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("RunCheck.bat"))));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("SkinsList.txt"))));
        QCOMPARE(boxes.seen().size(), 1);
    }

    void aListingGoneBeforeTheTickSaysThereAreNoSkinsAndIsCreatedEmpty() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;

        frmMenu& menu = folder.startMenu();
        // The listing exists when the menu starts but is removed before the tick runs. The tick
        // then says there are no skins and leaves an empty listing behind.
        menu.SkinTimer->stop();
        QVERIFY(QFile::remove(folder.file(QStringLiteral("SkinsList.txt"))));
        menu.SkinTimer_Timer();
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text, kNoSkinsText);
        QVERIFY(!menu.Command4->isEnabled());
        QCOMPARE(readFile(folder.file(QStringLiteral("SkinsList.txt"))), QByteArray());
    }

    void aListingThatCannotBeWrittenLeavesTheOldOneForTheSkinTimer() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        // A long entry makes the new listing longer than the script, so a size limit that
        // lets the script through stops the listing.
        writeFile(folder.file(QStringLiteral("Skins/") + QString(200, QLatin1Char('n'))), "not a skin");
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "Wood\r\n");
        // runCheckScript gives the exact bytes the check writes for this folder, so its size is a
        // limit that lets the script through.
        const std::string script = skins::runCheckScript(folder.path().string());
        BoxAnswerer boxes;

        frmMenu& menu = withFileSizeLimit(script.size(), [&]() -> frmMenu& { return folder.startMenu(); });

        QCOMPARE(readFile(folder.file(QStringLiteral("RunCheck.bat"))), QByteArray::fromStdString(script));
        // The tick is still pending when the limit is lifted. It reads the old listing "Wood\r\n",
        // so the 200-character name, which only the new listing would hold, is never offered.
        QVERIFY(menu.SkinTimer->isActive());
        QTRY_VERIFY(!menu.SkinTimer->isActive());
        QCOMPARE(readFile(folder.file(QStringLiteral("SkinsList.txt"))), QByteArray("Wood\r\n"));
        QCOMPARE(items(*menu.SkinsList), QStringList{"Wood"});
        QVERIFY(menu.Command4->isEnabled());
        QVERIFY(boxes.seen().isEmpty());
        // No .tmp file is left after the refused write.
        QCOMPARE(folder.entries().filter(QStringLiteral(".tmp")), QStringList());
    }

    void aScriptThatCannotBeWrittenDoesNotHideTheSkins() {
        // A folder in the script's place cannot be replaced by a file; the listing is still
        // made and the skins offered, without a word, as the script is not needed for them.
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        // A non-empty folder now sits where the script would be written.
        QDir().mkpath(folder.file(QStringLiteral("RunCheck.bat/inside")));
        BoxAnswerer boxes;

        frmMenu& menu = startAndWaitForTheTick(folder);
        QCOMPARE(readFile(folder.file(QStringLiteral("SkinsList.txt"))), QByteArray("Wood\r\n"));
        QCOMPARE(items(*menu.SkinsList), QStringList{"Wood"});
        QVERIFY(menu.SkinsList->isEnabled());
        QVERIFY(menu.Command4->isEnabled());
        QVERIFY(boxes.seen().isEmpty());
    }

    void neitherScriptNorListingWrittenSaysSoOnceAndOffersTheOldListing() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Marble"));
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "Wood\r\n");
        BoxAnswerer boxes;

        // No file of this process may grow, even as the superuser: both writes fail.
        frmMenu& menu = withFileSizeLimit(0, [&]() -> frmMenu& { return folder.startMenu(); });

        // With both writes refused at start, exactly one warning is shown, before the tick runs.
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text,
                 QStringLiteral("The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt "
                                "can be written in the program folder. The skins of the last listing are offered."));
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("Something Is Wrong"));
        QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QTRY_VERIFY(tickDone(menu));
        // Only Wood is offered, not Marble, because the listing was never rewritten. The second
        // count check shows that the tick added no box of its own.
        QCOMPARE(items(*menu.SkinsList), QStringList{"Wood"});
        QVERIFY(menu.Command4->isEnabled());
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(folder.entries().filter(QStringLiteral(".tmp")), QStringList());
    }

    void aSkinWhoseFolderNameIsNotUtf8LoadsFromTheNameTheFileSystemGave() {
        // "Café" in Latin-1: the text the list shows cannot be turned back into these bytes.
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Cafe"));
        const std::string latin1 = "Caf\xE9";
        // The folder is renamed through std::filesystem so its name on disk keeps these exact
        // bytes.
        std::filesystem::rename(folder.path() / "Skins" / "Cafe", folder.path() / "Skins" / latin1);
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;

        frmMenu& menu = startAndWaitForTheTick(folder);
        // The list shows the name as fromLocal8Bit decodes those bytes; the skin must still load
        // from the name the file system gave.
        QCOMPARE(items(*menu.SkinsList), QStringList{QString::fromLocal8Bit(latin1.data())});
        menu.SkinsList->setCurrentIndex(0);
        menu.Command4->click();
        QVERIFY2(boxes.seen().isEmpty(), qPrintable(boxes.seen().isEmpty() ? QString() : boxes.seen()[0].text));
        frmBoardTemplate* board = folder.forms().skinBoardIfOpen();
        QVERIFY(board);
        // The board opened with its starting holes: A1 holds a peg and D4 is empty.
        QCOMPARE(holeState(*board, QStringLiteral("A1")), QStringLiteral("Peg"));
        QCOMPARE(holeState(*board, QStringLiteral("D4")), QStringLiteral("Empty"));
    }

    void aListingCannotMakeTheMenuLookOutsideSkins() {
        ProgramFolder folder;
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        // Three places outside the skin folders get a SkinData.txt, so these entries are not kept
        // off the list just because their skin data is missing.
        writeFile(folder.file(QStringLiteral("Skins/SkinData.txt")), "");   // what an empty line points at
        writeFile(folder.file(QStringLiteral("Outside/SkinData.txt")), "");  // beside Skins
        writeFile(folder.file(QStringLiteral("SkinData.txt")), "");          // in the program folder
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;

        // The listing names the parent folder, paths beside Skins in both slash styles, the
        // current folder, an empty line and an absolute path. Only Wood is offered, with no box
        // shown.
        frmMenu& menu = tickOnListing(folder, "..\r\n../Outside\r\n..\\Outside\r\n.\r\n\r\nWood\r\n/tmp\r\n");
        QCOMPARE(items(*menu.SkinsList), QStringList{"Wood"});
        QVERIFY(menu.Command4->isEnabled());
        QVERIFY(boxes.seen().isEmpty());
    }

    void theSkinBoardIsTouchedOnlyWhenEveryFileOfTheSkinIsAGoodPicture() {
        struct Case {
            const char* what;
            const char* file;
            std::function<void(const QString& path)> spoil;
            QString reason;
        };
        // A bitmap header that claims 5000 x 5000 pixels and holds no pixels at all.
        QByteArray huge("BM");
        // The header fields are written in host byte order. The file size and the pixel offset are
        // both 54, so the header claims 5000 x 5000 pixels at 24 bits with nothing after it.
        const auto put32 = [&huge](qint32 v) { huge.append(reinterpret_cast<const char*>(&v), 4); };
        const auto put16 = [&huge](qint16 v) { huge.append(reinterpret_cast<const char*>(&v), 2); };
        put32(54); put32(0); put32(54);
        put32(40); put32(5000); put32(5000); put16(1); put16(24); put32(0); put32(0); put32(2835); put32(2835);
        put32(0); put32(0);

        const Case cases[] = {
            {"missing", "pegred.bmp", [](const QString& p) { QFile::remove(p); },
             QStringLiteral("is missing or cannot be read")},
            {"a folder", "ar.bmp", [](const QString& p) { QFile::remove(p); QDir().mkpath(p); },
             QStringLiteral("is missing or cannot be read")},
            {"corrupt", "border.bmp", [](const QString& p) { writeFile(p, "this is no bitmap at all"); },
             QStringLiteral("is not a picture that can be read")},
            {"cut inside its header", "nbr7.bmp", [](const QString& p) { writeFile(p, readFile(p).left(20)); },
             QStringLiteral("is not a picture that can be read")},
            {"absurdly large", "background.bmp", [&huge](const QString& p) { writeFile(p, huge); },
             QStringLiteral("is too large (5000 x 5000 pixels; a skin bitmap may have at most 1024 x 1024)")},
        };
        // Each case spoils one file of Wood after the tick, so Wood is already offered. Playing it
        // must then show exactly one warning naming that file and the reason, open no board, and
        // leave Wood picked with the button still on.
        for (const Case& c : cases) {
            ProgramFolder folder;
            writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
            writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
            BoxAnswerer boxes;
            frmMenu& menu = startAndWaitForTheTick(folder);
            c.spoil(folder.file(QStringLiteral("Skins/Wood/") + QString::fromLatin1(c.file)));

            menu.SkinsList->setCurrentIndex(0);
            menu.Command4->click();
            QVERIFY2(boxes.seen().size() == 1, c.what);
            QCOMPARE(boxes.seen()[0].text, QStringLiteral("The skin 'Wood' cannot be loaded: its file '%1' %2.")
                                                .arg(QString::fromLatin1(c.file), c.reason));
            QCOMPARE(boxes.seen()[0].title, QStringLiteral("Something Is Wrong"));
            QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
            QCOMPARE(boxes.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY2(!folder.forms().skinBoardIfOpen(), c.what);
            QVERIFY(menu.isVisible());
            QCOMPARE(menu.SkinsList->currentText(), QStringLiteral("Wood"));
            QVERIFY(menu.Command4->isEnabled());
        }
    }

    void skinFilesThatPromiseMoreThanTheyHoldOrTooMuchAreRefusedBeforeDecoding() {
        struct Case {
            const char* what;
            QStringList files;  // spoiled alike, in load order; the last one is named
            std::function<QByteArray(const QByteArray& original)> spoil;
            std::function<QString(const QByteArray& original)> reason;
        };
        // A JPEG start followed by 600 filler bytes, written under a .bmp name.
        const auto jpeg = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00", 14) + QByteArray(600, 'j');
        const Case cases[] = {
            {"cut to a fifth", {"background.bmp"},
             [](const QByteArray& b) { return b.left(b.size() / 5); },
             [](const QByteArray& b) {
                 // The size the header declares is the original's full length. For example, an
                 // original of 1000 bytes cut to 200 gives "is cut short (200 bytes where its
                 // header needs 1000)".
                 return QStringLiteral("is cut short (%1 bytes where its header needs %2)").arg(b.size() / 5).arg(b.size());
             }},
            {"a JPEG renamed", {"pegred.bmp"}, [&jpeg](const QByteArray&) { return jpeg; },
             [](const QByteArray&) { return QStringLiteral("is not a picture that can be read"); }},
            {"290 bytes claiming 4096 x 4096 coded pixels", {"exit.bmp"},
             [](const QByteArray&) { return runLengthBitmap(4096, 4096).left(290); },
             [](const QByteArray&) {
                 // These 290 bytes hold the 54 header bytes and only part of the palette, yet the
                 // reason given is the size, not the cut.
                 return QStringLiteral("is too large (4096 x 4096 pixels; a skin bitmap may have at most 1024 x 1024)");
             }},
            {"five whole pictures of a million pixels",
             {"pegblue.bmp", "pegempty.bmp", "pegred.bmp", "background.bmp", "border.bmp"},
             [](const QByteArray&) { return runLengthBitmap(1000, 1000); },
             [](const QByteArray&) {
                 // Each 1000 x 1000 picture is under the 1024 x 1024 a single file may have, but
                 // the five together make the 5000000 in the message.
                 return QStringLiteral("makes the skin too large (5000000 pixels in all; a skin may have at most 4194304)");
             }},
        };
        for (const Case& c : cases) {
            ProgramFolder folder;
            writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
            writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
            BoxAnswerer boxes;
            frmMenu& menu = startAndWaitForTheTick(folder);
            QByteArray original;
            for (const QString& file : c.files) {
                const QString path = folder.file(QStringLiteral("Skins/Wood/") + file);
                // When the loop ends, original holds the bytes of the last file spoiled, which is
                // the file the reason is built from.
                original = readFile(path);
                writeFile(path, c.spoil(original));
            }

            menu.SkinsList->setCurrentIndex(0);
            menu.Command4->click();
            QVERIFY2(boxes.seen().size() == 1, c.what);
            QCOMPARE(boxes.seen()[0].text, QStringLiteral("The skin 'Wood' cannot be loaded: its file '%1' %2.")
                                                .arg(c.files.last(), c.reason(original)));
            QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
            QVERIFY2(!folder.forms().skinBoardIfOpen(), c.what);
            QVERIFY(menu.isVisible());
        }
        // A run-length coded picture that is whole loads like any other.
        ProgramFolder folder;
        // A whole run-length coded 345 x 345 background loads without any box, so run-length
        // coding itself is not what the cases above refuse.
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeFile(folder.file(QStringLiteral("Skins/Wood/background.bmp")), runLengthBitmap(345, 345));
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;
        frmMenu& menu = startAndWaitForTheTick(folder);
        menu.SkinsList->setCurrentIndex(0);
        menu.Command4->click();
        QVERIFY2(boxes.seen().isEmpty(), qPrintable(boxes.seen().isEmpty() ? QString() : boxes.seen()[0].text));
        QVERIFY(folder.forms().skinBoardIfOpen());
    }

    void theSameSkinPlayedTwiceLoadsEveryFileAgain() {
        ProgramFolder folder;
        folder.setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
        writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
        writeFile(folder.file(QStringLiteral("SkinsList.txt")), "");
        BoxAnswerer boxes;
        frmMenu& menu = startAndWaitForTheTick(folder);
        menu.SkinsList->setCurrentIndex(0);
        menu.Command4->click();
        frmBoardTemplate* first = folder.forms().skinBoardIfOpen();
        QVERIFY(first);
        // Giving focus to the exit control closes the board. QTRY_VERIFY then waits until the
        // board is gone before the next game.
        first->TransPicBox3_GotFocus();  // the exit button
        QTRY_VERIFY(!folder.forms().skinBoardIfOpen());

        // The skin changed on disk in between: the second game shows the new bitmap.
        QImage bigger(30, 30, QImage::Format_RGB32);
        bigger.fill(Qt::darkRed);
        // pegred.bmp is replaced on disk with a 30 x 30 picture between the two games.
        QVERIFY(bigger.save(folder.file(QStringLiteral("Skins/Wood/pegred.bmp")), "BMP"));
        menu.Command4->click();
        frmBoardTemplate* second = folder.forms().skinBoardIfOpen();
        QVERIFY(second);
        // The hole has the new bitmap's 30 x 30 size, so the second game read the file again
        // rather than reusing the first game's picture.
        QCOMPARE(second->Holes[0]->size(), QSize(30, 30));
        QCOMPARE(holeState(*second, QStringLiteral("A1")), QStringLiteral("Peg"));
        QCOMPARE(holeState(*second, QStringLiteral("D4")), QStringLiteral("Empty"));
        QVERIFY(boxes.seen().isEmpty());
    }
};

QTEST_MAIN(SkinCatalogueTest)
#include "skin_catalogue_test.moc"
