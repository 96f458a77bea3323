// SPDX-License-Identifier: GPL-3.0-or-later
// The command line (Qt's QCommandLineParser) and the choice between the program folder, the per-user folder and a folder for one run.
#include "windows/program/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "analysis/solved_table.h"
#include "places/places.h"
#include "skins/shared_skins.h"
#include "windows/help/about.h"
#include "windows/controls/boxes.h"
#include "windows/program/language.h"

#ifndef BRIX_DESKTOP_ID
#define BRIX_DESKTOP_ID "org.example.brix"
#endif
#ifndef BRIX_ICONS_FROM_EXE
#define BRIX_ICONS_FROM_EXE "../share/icons/hicolor"
#endif
#ifndef BRIX_DATA_FROM_EXE
#define BRIX_DATA_FROM_EXE "../share/brix"
#endif

namespace brix {
namespace {

// The exit code of a command line the program does not take, as command-line tools use it.
constexpr int kUsageError = 2;

void describe(QCommandLineParser& parser) {
    //: brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.
    parser.setApplicationDescription(QCoreApplication::translate(
        "brix",
        "Brix: peg solitaire on the 33-hole cross board.\n\n"
        "Brix keeps its best score and skin listing beside the program when that folder can be\n"
        "written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),\n"
        "whose Skins folder takes the player's own skins. F1 in any window opens Brix Help.\n"
        "Licence: GPL-3.0-or-later."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The option's name is the same in every language; its value's name is what the text calls it.
    //: brix --help: the --lang option's value, as the option's text below names it.
    const QString code = QCoreApplication::translate("brix", "CODE");
    //: brix --help: what --lang does; %1 is the value's name, translated above.
    parser.addOption(QCommandLineOption(QStringLiteral("lang"),
                                        QCoreApplication::translate("brix", "Speak the language %1 (de, fr, pt_BR, ...) for this run "
                                                                            "instead of the system's.")
                                            .arg(code),
                                        code));
}

// Qt's own options, which QGuiApplication and QApplication take out of the arguments: those
// followed by a value, and those standing alone. Either may be written with one dash or two.
const QStringList kQtOptionsWithValue{
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("qwindowicon"),
    QStringLiteral("icon"), QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("name"),
    QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger")};
const QStringList kQtFlags{QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("widgetcount"),
                           QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};

}  // namespace

QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--")) {  // what follows is no option
            kept << arguments.mid(i);
            break;
        }
        if (i == 0 || !arg.startsWith(QLatin1Char('-'))) {
            kept << arg;
            continue;
        }
        QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        if (valueAttached) name.truncate(equals);
        if (kQtOptionsWithValue.contains(name)) {
            if (!valueAttached) ++i;  // the value follows as the next argument
        } else if (!(kQtFlags.contains(name) && !valueAttached)) {
            kept << arg;
        }
    }
    return kept;
}

std::optional<int> answerCommandLine(int argc, char** argv, QString* language) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty()) arguments << QStringLiteral("brix");
    arguments = withoutQtOptions(arguments);
    // A first reading says whether there is anything to answer, and in which language: most
    // starts answer nothing and go on without loading any translation here.
    QCommandLineParser first;
    describe(first);
    const bool parsed = first.parse(arguments);
    const QString asked = first.value(QStringLiteral("lang"));
    const bool goodLanguage = !first.isSet(QStringLiteral("lang")) || isLanguageCode(asked);
    if (parsed && first.positionalArguments().isEmpty() && goodLanguage && !first.isSet(QStringLiteral("version")) &&
        !first.isSet(QStringLiteral("help")) && !first.isSet(QStringLiteral("help-all"))) {
        if (language) *language = asked;
        return std::nullopt;
    }

    // The answer is in the language of the run (the system's, where the code asked for is no
    // code), Qt's words in it included; a core application needs no display.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        app.emplace(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("brix"));
        QCoreApplication::setApplicationVersion(programVersion());
    }
    speak(languageFor(goodLanguage ? asked : QString()));
    QCommandLineParser parser;
    describe(parser);
    QString refusal;
    if (!parser.parse(arguments))
        refusal = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        refusal = QCoreApplication::translate("brix", "Brix takes no arguments: %1").arg(parser.positionalArguments().join(QLatin1Char(' ')));
    else if (!goodLanguage)
        refusal = QCoreApplication::translate("brix", "Brix takes a language code such as de or pt_BR, not '%1'.").arg(asked);
    if (!refusal.isEmpty()) {
        //: After a command line brix does not take; the command itself stays as it is.
        const QString tryHelp = QCoreApplication::translate("brix", "Try '%1'.").arg(QStringLiteral("brix --help"));
        std::fprintf(stderr, "%s\n%s\n", qPrintable(refusal), qPrintable(tryHelp));
        return kUsageError;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs(qPrintable(versionText()), stdout);
        return EXIT_SUCCESS;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        // Qt's own options are listed only by process(), which prints the help and ends the program.
        parser.process(arguments);
        return EXIT_SUCCESS;
    }
    std::fputs(qPrintable(parser.helpText()), stdout);
    return EXIT_SUCCESS;
}

void nameDesktopEntry() {
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIX_DESKTOP_ID));
    const QDir icons(QCoreApplication::applicationDirPath() + QStringLiteral("/" BRIX_ICONS_FROM_EXE));
    QIcon installed;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = icons.filePath(QStringLiteral("%1x%1/apps/brix.png").arg(size));
        if (QFileInfo(file).isFile()) installed.addFile(file, QSize(size, size));
    }
    if (!installed.isNull()) QApplication::setWindowIcon(installed);
}

places::Places placesForThisRun() {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const std::filesystem::path exe(QFile::encodeName(exeFolder).toStdString());
    places::Places chosen =
        places::choosePlaces(exe, (exe / BRIX_DATA_FROM_EXE).lexically_normal(), QFileInfo(exeFolder).isWritable(),
                             places::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    skins::setSharedSkinsFolder(chosen.sharedSkins);
    return chosen;
}

void tellAboutAFolderForThisRun(const places::Places& places, QWidget* parent) {
    if (!places.temporary) return;
    const auto shown = [](const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); };
    const QString why = places.refusedUserFolder
                            ? QCoreApplication::translate("brix", "%1 cannot be made or written").arg(shown(*places.refusedUserFolder))
                            : QCoreApplication::translate("brix", "neither XDG_DATA_HOME nor HOME names an absolute folder");
    std::error_code ec;
    const QString text =
        std::filesystem::is_directory(places.folder, ec)
            ? QCoreApplication::translate("brix", "Brix cannot keep its files in a folder of your own: %1.\n\nFor this run they are kept "
                             "in %2, which is removed when Brix ends: a best score set now will not be kept.")
                      .arg(why, shown(places.folder)) +
                  QLatin1Char(' ') +
                  QCoreApplication::translate("brix", "The journal of this run's games, which Statistics shows, will not be kept either.")
            : QCoreApplication::translate("brix", "Brix cannot keep its files in a folder of your own: %1, and no folder for this run "
                             "could be made either.\n\nEvery game plays as ever, but no score is kept and no skin is "
                             "offered.")
                      .arg(why) +
                  QLatin1Char(' ') + QCoreApplication::translate("brix", "No journal of games is kept either.");
    tell(parent, QMessageBox::Information, kAppTitle, text);
}

FolderForThisRun::~FolderForThisRun() {
    std::error_code ec;
    if (places_.temporary && std::filesystem::is_directory(places_.folder, ec))
        std::filesystem::remove_all(places_.folder, ec);
}

std::filesystem::path solvedTableFile() {
    const std::filesystem::path exe(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    for (const std::filesystem::path& folder : {exe, (exe / BRIX_DATA_FROM_EXE).lexically_normal()}) {
        const std::filesystem::path file = folder / analysis::SolvedTable::kFileName;
        if (QFileInfo(QFile::decodeName(file.string().c_str())).isFile()) return file;
    }
    return {};
}

}  // namespace brix
