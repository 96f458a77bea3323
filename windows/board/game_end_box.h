// SPDX-License-Identifier: GPL-3.0-or-later
// The game end's boxes: the name box, and the texts of every box the game end shows.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "windows/controls/boxes.h"

namespace brix {

// The name box: the typed name; OK on an empty field and Cancel both give the empty name.
QString askName(QWidget& parent);

// Texts of the game end's boxes, in English; the boxes show them through shownText.
inline const QString kNamePrompt =
    QStringLiteral(QT_TRANSLATE_NOOP("brix::BoardWindow", "No more moves! You beat or tied the Best Score What is your name?"));
inline const QString kNameTitle = QStringLiteral(QT_TRANSLATE_NOOP("brix::BoardWindow", "No Moves Left!"));
inline const QString kNotBeatenText =
    QStringLiteral(QT_TRANSLATE_NOOP("brix::BoardWindow", "No more moves! Sorry you did not beat the High Score. Try Again"));
inline const QString kNotBeatenTitle = QStringLiteral(QT_TRANSLATE_NOOP("brix::BoardWindow", "No More Moves"));
inline const QString kScoreNotSavedText = QStringLiteral(QT_TRANSLATE_NOOP(
    "brix::BoardWindow",
    "Your score could not be saved to bestscore.ini in the program folder, which cannot be written. "
    "The best score stays as it was."));

// One of the texts above in the player's language.
QString shownText(const QString& text);

}  // namespace brix
