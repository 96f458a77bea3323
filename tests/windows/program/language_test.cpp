// SPDX-License-Identifier: GPL-3.0-or-later
// The language a run speaks: nothing loaded for English or C, Qt's own buttons in the language asked for, codes checked.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "windows/program/language.h"

using namespace brix;

namespace {

QString cancelButtonText() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brix"), QStringLiteral("?"), QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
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
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
