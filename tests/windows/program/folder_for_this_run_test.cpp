// SPDX-License-Identifier: GPL-3.0-or-later
// An installed Brix without a folder of the player's own: a folder for the run, said once in a box, the installed skins offered.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "places/places.h"
#include "skins/shared_skins.h"
#include "tests/support/window_test_support.h"
#include "windows/program/startup.h"

using namespace brix;
using namespace brix::test;
namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString& folder) { return fs::path(QFile::encodeName(folder).toStdString()); }

// Makes any missing parent folders, then opening the file for writing creates it empty; the
// temporary QFile closes it again at the end of the statement.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    QFile(QFile::decodeName(file.c_str())).open(QIODevice::WriteOnly);
}

// Lists hidden entries too, leaving out only . and .., so an empty list means nothing at all was
// written in the folder.
QStringList entriesOf(const fs::path& folder) {
    return QDir(QFile::decodeName(folder.c_str())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

// All test functions share one QTemporaryDir, so files made by one test stay in place for the
// next; init only recomputes the paths and remakes what is missing.
class FolderForThisRunTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    // exe stands for the program's folder, installed for its data folder holding two skins, and
    // temporaryBase for where a folder for the run may be made.
    fs::path exe, installed, temporaryBase;

private slots:
    // Runs before each test; create_directories and touch do nothing harmful when the paths
    // already exist from an earlier test.
    void init() {
        exe = pathOf(root.filePath(QStringLiteral("usr/games")));
        installed = pathOf(root.filePath(QStringLiteral("usr/share/brix")));
        temporaryBase = pathOf(root.filePath(QStringLiteral("tmp")));
        fs::create_directories(exe);
        fs::create_directories(temporaryBase);
        touch(installed / "Skins" / "Walnut" / "SkinData.txt");
        touch(installed / "Skins" / "Slate" / "SkinData.txt");
    }
    // Undoes the shared skins folder set by the first test so that it cannot reach the test after
    // it.
    void cleanup() { skins::setSharedSkinsFolder(std::nullopt); }

    void everyGameIsPlayableAndTheInstalledSkinsOfferedButNothingIsWrittenBesideTheProgram() {
        const fs::path refused = pathOf(root.filePath(QStringLiteral("home-file/.local/share/brix")));
        touch(pathOf(root.filePath(QStringLiteral("home-file"))));
        fs::path folder;
        {
            // The inner block makes FolderForThisRun go out of scope before the check that its
            // folder is gone.
            const FolderForThisRun files(places::choosePlaces(exe, installed, true, refused, temporaryBase));
            folder = files.places().folder;
            // The run's folder is made directly inside the temporary base.
            QCOMPARE(folder.parent_path(), temporaryBase);

            // One Ok is queued for the single information box; every later box needs its own
            // queued answer.
            BoxAnswerer boxes;
            boxes.then(BoxAnswerer::press(QMessageBox::Ok));
            tellAboutAFolderForThisRun(files.places());
            QCOMPARE(boxes.seen().size(), 1);
            const SeenBox& told = boxes.seen().first();
            QCOMPARE(told.kind, QStringLiteral("message"));
            QCOMPARE(told.title, QStringLiteral("Brix"));
            QCOMPARE(told.icon, QMessageBox::Information);
            QCOMPARE(told.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY2(told.text.contains(QFile::decodeName(refused.c_str())), qPrintable(told.text));
            QVERIFY2(told.text.contains(QFile::decodeName(folder.c_str())), qPrintable(told.text));
            QVERIFY2(told.text.contains(QStringLiteral("will not be kept")), qPrintable(told.text));
            QVERIFY2(told.text.contains(QStringLiteral("journal of this run's games, which Statistics shows, will not be "
                                                       "kept either")),
                     qPrintable(told.text));

            // Without this the menu would not see the installed Skins folder, because nothing is
            // written beside the program or into the run's folder.
            skins::setSharedSkinsFolder(files.places().sharedSkins);
            Forms forms(folder);
            frmMenu& menu = forms.menu();
            menu.show();
            // QTRY_VERIFY polls until the list is enabled or the default timeout runs out.
            QTRY_VERIFY(menu.SkinsList->isEnabled());
            QStringList offered;
            for (int i = 0; i < menu.SkinsList->count(); ++i) offered << menu.SkinsList->itemText(i);
            // Slate is listed before Walnut even though Walnut was made first in init.
            QCOMPARE(offered, (QStringList{"Slate", "Walnut"}));
            // A new folder has no best score yet, so the menu shows the default.
            QCOMPARE(menu.bestscore->text(), QStringLiteral("Nobody Scored 32"));

            // Clear Score and a recorded game write into the folder for this run.
            boxes.then(BoxAnswerer::press(QMessageBox::Yes));
            // Command3 takes the Yes that was just queued; Command1 then takes the typed name for
            // the record.
            clickControl(menu.Command3);
            boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
            clickControl(menu.Command1);
            QPointer<frmBoard1> board = forms.cleanBoardIfOpen();
            QVERIFY(board);
            clickHoles(*board, kShortGame);
            QTRY_VERIFY(board.isNull());
            QCOMPARE(menu.bestscore->text(), QStringLiteral("Ann Scored 26"));
            QFile record(QFile::decodeName((folder / "bestscore.ini").c_str()));
            QVERIFY(record.open(QIODevice::ReadOnly));
            // The record is stored as the name, "Scored", the %~% separator and the peg count,
            // with a CRLF line ending.
            QCOMPARE(record.readAll(), QByteArray("Ann Scored %~%26\r\n"));
            // Three boxes: the information box, the Clear Score question and the name box.
            QCOMPARE(boxes.seen().size(), 3);
            QCOMPARE(entriesOf(exe), QStringList());
        }
        QVERIFY(!fs::exists(folder));  // gone with the run
        QCOMPARE(entriesOf(exe), QStringList());
    }

    void withNoFolderAtAllTheBoxSaysNoScoreIsKept() {
        // The temporary base is a plain file, so no folder can be made for the run.
        touch(pathOf(root.filePath(QStringLiteral("not-a-folder"))));
        const places::Places chosen = places::choosePlaces(exe, installed, false, std::nullopt,
                                                           pathOf(root.filePath(QStringLiteral("not-a-folder"))));
        // With no folder at all, the places are still marked temporary, and that is what makes the
        // box appear.
        QVERIFY(chosen.temporary);
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        tellAboutAFolderForThisRun(chosen);
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY2(boxes.seen().first().text.contains(QStringLiteral("no score is kept")), qPrintable(boxes.seen().first().text));
        QVERIFY2(boxes.seen().first().text.contains(QStringLiteral("No journal of games is kept either.")),
                 qPrintable(boxes.seen().first().text));
        QVERIFY2(boxes.seen().first().text.contains(QStringLiteral("neither XDG_DATA_HOME nor HOME")),
                 qPrintable(boxes.seen().first().text));
        QCOMPARE(entriesOf(exe), QStringList());

        // A program folder or a per-user folder gets no box at all.
        tellAboutAFolderForThisRun(places::choosePlaces(exe, installed, false, pathOf(root.filePath("user")), temporaryBase));
        // The count stays at 1, so this call showed no box.
        QCOMPARE(boxes.seen().size(), 1);
    }
};

QTEST_MAIN(FolderForThisRunTest)
#include "folder_for_this_run_test.moc"
