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

// Makes the application speak the locale's language from now on: Brix's translation (built
// into the program) and Qt's shipped one, where present. English, and the C and POSIX
// locales, load nothing at all: the source texts are the English ones. Calling it again
// replaces the translations it installed before.
Spoken speak(const QLocale& locale);

// The languages Brix's own texts are translated into (codes as in the file names: de, pt_BR).
QStringList translatedLanguages();

}  // namespace brix
