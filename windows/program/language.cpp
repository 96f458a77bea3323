// SPDX-License-Identifier: GPL-3.0-or-later
// Loads Brix's own translation and Qt's shipped one for the language this run speaks.
#include "windows/program/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace brix {
namespace {

#ifndef BRIX_DATA_FROM_EXE
#define BRIX_DATA_FROM_EXE "../share/brix"
#endif

// The copy of Brix's translations built into the program, and the list of partial ones.
const QString kBuiltInFolder = QStringLiteral(":/i18n");
const QString kPartialList = QStringLiteral(":/i18n/partial.txt");

// The translators speak() installed, so that a second call takes them out first.
QPointer<QTranslator> ownTranslator;
QPointer<QTranslator> qtTranslator;

void uninstall(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace

bool isLanguageCode(const QString& code) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}([_-][A-Za-z]{2})?$"));
    return pattern.match(code).hasMatch();
}

QLocale languageFor(const QString& asked) {
    return asked.isEmpty() ? QLocale::system() : QLocale(QString(asked).replace(QLatin1Char('-'), QLatin1Char('_')));
}

QStringList translationFolders(const QString& builtIn) {
    const QString exe = QCoreApplication::applicationDirPath();
    return {exe + QStringLiteral("/translations"),
            QDir::cleanPath(exe + QStringLiteral("/" BRIX_DATA_FROM_EXE "/translations")), builtIn};
}

QString translatedFile(const QLocale& locale, const QString& stem, const QString& suffix, const QStringList& folders) {
    for (const QString& folder : folders)
        for (QString language : locale.uiLanguages()) {
            language.replace(QLatin1Char('-'), QLatin1Char('_'));
            const QString file = QStringLiteral("%1/%2_%3%4").arg(folder, stem, language, suffix);
            if (QFileInfo(file).isFile()) return file;
        }
    return {};
}

Spoken speak(const QLocale& locale) {
    // The direction the program started with (Qt's -reverse turns it), which a left-to-right
    // language keeps.
    static const Qt::LayoutDirection asStarted = QGuiApplication::layoutDirection();
    uninstall(ownTranslator);
    uninstall(qtTranslator);
    QLocale::setDefault(locale);
    Spoken spoken;
    // The windows mirror only when their texts are in a right-to-left language: English texts
    // in a mirrored window would read worse than in the one they were laid out for. Set before
    // the translators go in, so that Qt does not guess it from its own translation.
    const auto layOut = [](Qt::LayoutDirection direction) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setLayoutDirection(direction);
    };
    // The source texts are English: nothing to load, and nothing to slow the start down.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        layOut(asStarted);
        return spoken;
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    // QTranslator tries the locale's UI languages in turn (pt_BR, then pt, ...) in each folder.
    bool loaded = false;
    for (const QString& folder : translationFolders(kBuiltInFolder))
        if ((loaded = own->load(locale, QStringLiteral("brix"), QStringLiteral("_"), folder))) break;
    layOut(loaded && locale.textDirection() == Qt::RightToLeft ? Qt::RightToLeft : asStarted);
    if (loaded && QCoreApplication::installTranslator(own)) {
        ownTranslator = own;
        spoken.own = true;
    } else {
        delete own;
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt)) {
        qtTranslator = qt;
        spoken.qt = true;
    } else {
        delete qt;
    }
    return spoken;
}

QStringList translatedLanguages() {
    const QStringList partial = partialLanguages();
    QStringList codes;
    const QStringList files = QDir(kBuiltInFolder).entryList({QStringLiteral("brix_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString code = file.mid(5, file.size() - 5 - 3);
        if (!partial.contains(code)) codes << code;
    }
    return codes;
}

QStringList partialLanguages() {
    QFile list(kPartialList);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList codes;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty()) codes << line;
    }
    return codes;
}

}  // namespace brix
