// Starts the program: the application object, its title and icon, and the menu window.
#include "windows/program.h"

#include <QApplication>
#include <QFile>
#include <filesystem>

#include "windows/fonts.h"
#include "windows/forms.h"
#include "windows/frmMenu.h"
#include "windows/frmBoard1.h"
#include "windows/frmBoardTemplate.h"
#include "windows/pictures.h"

namespace brix {

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brix"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(programIcon());
    // A board closing while the menu is hidden must not end the program; the menu's own
    // close does.
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();

    Forms forms(std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
    forms.menu().show();
    return QApplication::exec();
}

}  // namespace brix
