// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the windows speak: the system's, or the one the command line asks for, with Qt's own texts in it too.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace brix {

// A language code as the command line takes it: two or three letters, then optionally a
// country (de, pt_BR, zh-CN). Anything else is refused before it reaches a file name.
bool isLanguageCode(const QString& code);

// The locale this run speaks: the one asked for, else the system's (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as on any Qt program).
QLocale languageFor(const QString& asked);

// What speak() found for a language.
struct Spoken {
    bool own = false;  // Brix's own texts in that language
    bool qt = false;   // Qt's own dialogs and standard buttons in that language
};

// Where Brix's translated files are looked for, the first folder that has one winning: the
// translations folder beside the program (a program folder, or a translator trying a new
// catalogue), the installed data folder's, and last the copy built into the program
// (`builtIn`, a resource folder).
QStringList translationFolders(const QString& builtIn);

// The file <stem>_<language><suffix> for the locale, from the first of the folders that holds
// one; the locale's languages are tried in turn (pt_BR, then pt). Empty when none holds one.
QString translatedFile(const QLocale& locale, const QString& stem, const QString& suffix, const QStringList& folders);

// Makes the application speak the locale's language from now on: Brix's translation (found
// as translationFolders() says) and Qt's shipped one, where present, and lays the windows out
// in the language's direction (right to left for Hebrew) when Brix's own texts are in it.
// English, and the C and POSIX locales, load nothing at all: the source texts are the English
// ones. Calling it again replaces the translations it installed before.
Spoken speak(const QLocale& locale);

// The languages Brix's own texts are wholly translated into (codes as in the file names: de,
// pt_BR): the catalogues built into the program but the partial ones.
QStringList translatedLanguages();

// The languages whose catalogues are built in but cover only part of the texts (the rest shows
// in English), as translations/partial.txt lists them; no check expects them complete.
QStringList partialLanguages();

}  // namespace brix
