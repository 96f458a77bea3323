// SPDX-License-Identifier: GPL-3.0-or-later
// Loads Brix's own translation and Qt's shipped one for the language this run speaks.
#include "windows/program/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace brix {
namespace {

// Brix's translations are built into the program under this resource folder.
const QString kOwnFolder = QStringLiteral(":/i18n");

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

Spoken speak(const QLocale& locale) {
    uninstall(ownTranslator);
    uninstall(qtTranslator);
    QLocale::setDefault(locale);
    Spoken spoken;
    // The source texts are English: nothing to load, and nothing to slow the start down.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return spoken;
    auto* own = new QTranslator(QCoreApplication::instance());
    // QTranslator tries the locale's UI languages in turn (pt_BR, then pt, ...).
    if (own->load(locale, QStringLiteral("brix"), QStringLiteral("_"), kOwnFolder) && QCoreApplication::installTranslator(own)) {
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
    QStringList codes;
    const QStringList files = QDir(kOwnFolder).entryList({QStringLiteral("brix_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) codes << file.mid(5, file.size() - 5 - 3);
    return codes;
}

}  // namespace brix
