// Starts the program: the application object, its title and the menu window.
#include "windows/program.h"

#include <QApplication>
#include <QLabel>

namespace brix {

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brix"));
    QLabel placeholder(QStringLiteral("Brix"));
    placeholder.show();
    return QApplication::exec();
}

}  // namespace brix
