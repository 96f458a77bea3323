// SPDX-License-Identifier: GPL-3.0-or-later
// The language a run speaks: nothing loaded for English or C, Qt's own buttons in the language asked for, codes checked, which catalogue wins, the command line's answers in it.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>
#include <unistd.h>

#include "tests/support/marked_translation.h"
#include "windows/help/help_window.h"
#include "windows/program/language.h"
#include "windows/program/startup.h"

using namespace brix;
using namespace brix::test;

namespace {

// What answerCommandLine gives for the arguments after the program's name: its exit code (-1
// when the program would go on) and what it wrote to standard output and standard error.
struct Answered {
    int code = -1;
    QString out;
    QString err;
};

// The standard streams go to a file while `run` runs, and come back after.
QString capture(FILE* stream, const std::function<void()>& run) {
    QTemporaryFile file;
    if (!file.open()) qFatal("no temporary file");
    std::fflush(stream);
    const int saved = dup(fileno(stream));
    dup2(file.handle(), fileno(stream));
    run();
    std::fflush(stream);
    dup2(saved, fileno(stream));
    close(saved);
    file.seek(0);
    return QString::fromLocal8Bit(file.readAll());
}

Answered answer(const QStringList& arguments) {
    QList<QByteArray> bytes{QByteArrayLiteral("brix")};
    for (const QString& a : arguments) bytes << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    Answered a;
    a.err = capture(stderr, [&] {
        a.out = capture(stdout, [&] {
            const std::optional<int> code = answerCommandLine(static_cast<int>(bytes.size()), argv.data());
            a.code = code.value_or(-1);
        });
    });
    return a;
}

QString cancelButtonText() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brix"), QStringLiteral("?"), QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// What the test's copy of itself is started with: it speaks German and says what it found.
constexpr const char* kSpeakGerman = "--speak-german";

int speakGermanAndSay() {
    const Spoken spoken = speak(languageFor(QStringLiteral("de")));
    std::printf("own=%d\ntitle=%s\nguide=%s\n", spoken.own ? 1 : 0,
                qPrintable(QCoreApplication::translate("brix::Help", "Brix Help")), qPrintable(HelpWindow::guideFile()));
    return 0;
}

void put(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    if (!QFile::copy(from, to)) qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(to));
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { speak(QLocale::c()); }

    void aLanguageCodeIsLettersAndACountryOrItIsRefused_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("taken");
        QTest::newRow("language") << "de" << true;
        QTest::newRow("three letters") << "fil" << true;
        QTest::newRow("with a country") << "pt_BR" << true;
        QTest::newRow("with a dash") << "zh-CN" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a path") << "../../etc/passwd" << false;
        QTest::newRow("a folder in it") << "de/x" << false;
        QTest::newRow("with an encoding") << "de_DE.UTF-8" << false;
        QTest::newRow("capitals") << "DE" << false;
        QTest::newRow("one letter") << "d" << false;
    }
    void aLanguageCodeIsLettersAndACountryOrItIsRefused() {
        QFETCH(QString, code);
        QFETCH(bool, taken);
        QCOMPARE(isLanguageCode(code), taken);
    }

    void englishAndTheCLocaleLoadNothing_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    void englishAndTheCLocaleLoadNothing() {
        QFETCH(QLocale, locale);
        const Spoken spoken = speak(locale);
        QVERIFY(!spoken.own);
        QVERIFY(!spoken.qt);
        QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
    }

    void qtsOwnButtonsSpeakTheLanguageAskedForAndEnglishComesBack() {
        QVERIFY(speak(languageFor(QStringLiteral("de"))).qt);
        QCOMPARE(cancelButtonText(), QStringLiteral("Abbrechen"));
        // A second language replaces the first rather than stacking over it.
        QVERIFY(speak(languageFor(QStringLiteral("fr"))).qt);
        QCOMPARE(cancelButtonText(), QStringLiteral("Annuler"));
        speak(languageFor(QStringLiteral("en")));
        QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
    }

    void everyOfferedLanguageIsBuiltIntoTheProgram() {
        const QStringList built = translatedLanguages();
        for (const char* code : {"de", "fr", "es", "it", "nl", "pt_BR", "pl", "ru", "ja", "zh_CN"})
            QVERIFY2(built.contains(QLatin1String(code)), code);
    }

    // A partial catalogue is spoken but not offered as a translated language, so that nothing
    // expects it complete.
    void aPartialLanguageIsSpokenButNotCountedAsTranslated() {
        QVERIFY(partialLanguages().contains(QStringLiteral("he")));
        QVERIFY(!translatedLanguages().contains(QStringLiteral("he")));
        QVERIFY(!partialLanguages().contains(QStringLiteral("de")));
        QVERIFY(speak(languageFor(QStringLiteral("he"))).own);
    }

    // A copy of this test, laid out as an installed program (games/ beside share/brix/), speaks
    // German from the catalogue beside it when there is one, else from the installed data
    // folder's, else from the one built into it; the guide of the language comes from the same
    // places.
    void theCatalogueBesideTheProgramWinsThenTheInstalledOneThenTheBuiltInOne_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("guide");  // where the guide was taken from
        QTest::newRow("beside the program and installed") << true << true << "Hilfe von nebenan" << "games/translations/";
        QTest::newRow("installed only") << false << true << "Hilfe aus dem Datenordner" << "share/brix/translations/";
        QTest::newRow("built in only") << false << false << QString() << ":/help/";
    }
    void theCatalogueBesideTheProgramWinsThenTheInstalledOneThenTheBuiltInOne() {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, title);
        QFETCH(QString, guide);
        bool own = true;
        if (title.isEmpty()) {  // whatever the program's own German catalogue says, as this test finds it
            own = speak(languageFor(QStringLiteral("de"))).own;
            title = QCoreApplication::translate("brix::Help", "Brix Help");
            speak(QLocale::c());
        }
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString games = root.filePath(QStringLiteral("games"));
        const QString program = games + QStringLiteral("/language_test");
        put(QCoreApplication::applicationFilePath(), program);
        const QString besideFolder = games + QStringLiteral("/translations");
        const QString installedFolder = QDir::cleanPath(games + QStringLiteral("/" BRIX_DATA_FROM_EXE "/translations"));
        QVERIFY(installedFolder.startsWith(root.path()));
        const QString guideText = QStringLiteral("<html><body><p>Anleitung</p></body></html>");
        const auto placeInto = [&](const QString& folder, const char* catalogue) {
            put(QStringLiteral(BRIX_TEST_CATALOGUES "/") + QLatin1String(catalogue), folder + QStringLiteral("/brix_de.qm"));
            QFile g(folder + QStringLiteral("/brix_help_de.html"));
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(guideText.toUtf8());
        };
        if (beside) placeInto(besideFolder, "beside_de.qm");
        if (installed) placeInto(installedFolder, "installed_de.qm");

        QProcess copy;
        copy.start(program, {QLatin1String(kSpeakGerman)});
        QVERIFY(copy.waitForFinished(60000));
        const QString said = QString::fromUtf8(copy.readAllStandardOutput());
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 qPrintable(said + QString::fromUtf8(copy.readAllStandardError())));
        QVERIFY2(said.contains(QStringLiteral("own=%1\n").arg(own ? 1 : 0)), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("title=") + title + QLatin1Char('\n')), qPrintable(said));
        const QString guideFile = said.section(QStringLiteral("guide="), 1).trimmed();
        QVERIFY2(guide.startsWith(QLatin1Char(':')) ? guideFile.startsWith(guide)
                                                     : guideFile == root.filePath(guide + QStringLiteral("brix_help_de.html")),
                 qPrintable(guideFile));
    }

    // What the command line answers is said in the player's language, each sentence whole; the
    // option's name and the command to try stay as they are typed.
    void theCommandLinesAnswersAreInThePlayersLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString tryHelp = QStringLiteral("Try 'brix --help'.\n");
        QTest::newRow("stray") << QStringList{"stray", "words"} << 2 << ""
                               << marked("Brix takes no arguments: stray words\n") + marked(tryHelp);
        QTest::newRow("no code") << QStringList{"--lang", "../x"} << 2 << ""
                                 << marked("Brix takes a language code such as de or pt_BR, not '../x'.\n") + marked(tryHelp);
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << marked("Brix: peg solitaire on the 33-hole cross board.\n") << "";
        QTest::newRow("help names the value") << QStringList{"-h"} << 0
                                              << QString("--lang <%1>").arg(marked("CODE")) << "";
        QTest::newRow("help says what it does")
            << QStringList{"--help"} << 0 << marked("Speak the language %1 (de, fr, pt_BR, ...) for this run").arg(marked("CODE")) << "";
    }
    void theCommandLinesAnswersAreInThePlayersLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        MarkedTranslation language;
        const Answered a = answer(arguments);
        QCOMPARE(a.code, code);
        if (out.isEmpty()) QCOMPARE(a.out, QString());
        else QVERIFY2(a.out.contains(out), qPrintable(a.out));
        QCOMPARE(a.err, err);
    }

    // Without a translation the answers read as they always have.
    void theCommandLinesAnswersInEnglish() {
        const Answered stray = answer({QStringLiteral("stray")});
        QCOMPARE(stray.code, 2);
        QCOMPARE(stray.err, QStringLiteral("Brix takes no arguments: stray\nTry 'brix --help'.\n"));
        const Answered help = answer({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains(QStringLiteral("  --lang <CODE>  ")));
        QVERIFY(help.out.contains(QStringLiteral("Speak the language CODE (de, fr, pt_BR, ...) for this run")));
        QCOMPARE(answer({}).code, -1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kSpeakGerman) == 0) return speakGermanAndSay();
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "language_test.moc"
