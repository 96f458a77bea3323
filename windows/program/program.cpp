// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the application object, its title and icon, and the menu window.
#include "windows/program/program.h"

#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "windows/controls/fonts.h"
#include "windows/program/forms.h"
#include "windows/menu/frmMenu.h"
#include "windows/controls/pictures.h"
#include "windows/program/startup.h"
#include "windows/program/language.h"

namespace brix {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Brix"));
    // Window titles stay exactly as set, without the application's name added to them.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(programIcon());
    // A board closing while the menu is hidden must not end the program; the menu's own
    // close does.
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
}

int runProgram(int argc, char** argv) {
    // Settled before the application object exists: that needs a display, and without one Qt
    // would abort before an unknown option could be refused.
    QString language;
    if (const auto answered = answerCommandLine(argc, argv, &language)) return *answered;
    QApplication app(argc, argv);
    setUpApplication();
    const QLocale locale = languageFor(language);
    if (!speak(locale).own && !language.isEmpty() && locale.language() != QLocale::English)
        std::fprintf(stderr, "Brix has no translation for %s; it speaks English.\n", qPrintable(language));
    nameDesktopEntry();
    // Declared before the windows, so that a folder for this run alone goes after them.
    const FolderForThisRun files(placesForThisRun());
    tellAboutAFolderForThisRun(files.places());
    // A write past the system's limit on file sizes fails as a full disk does, instead of
    // ending the program: the journal says so, and the game and the best score go on.
    std::signal(SIGXFSZ, SIG_IGN);
    // The coach reads its table when it is first asked something, never at start.
    Forms forms(files.places().folder, solvedTableFile());
    // Where not even a folder for this run could be made, no file can be kept, and the
    // player has been told so already.
    std::error_code ec;
    if (std::filesystem::is_directory(files.places().folder, ec))
        forms.keepJournalIn(journal::journalPath(files.places().folder));
    forms.menu().show();
    return QApplication::exec();
}

}  // namespace brix
