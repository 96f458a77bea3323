// The end of a game on either board: the score settled, the board closed, the menu back.
#pragma once

#include <QString>
#include <QWidget>

#include "rules/game.h"

namespace brix {

class Forms;

// Runs from the recount on; the caller has already stopped its Checker. Recounts the pegs
// into Count_text, compares them with the stored best count, asks for the player's name (or
// says the best score stands), writes the new record and puts it on the menu, then closes
// the board window and shows the menu. A record that cannot be written leaves the old file
// as it was, is reported in a box, and the menu shows what the file still holds.
void RunGameEnd(QWidget& boardWindow, BoardView& board, Forms& forms);

// Texts of the game end's boxes.
inline const QString kNamePrompt = QStringLiteral("No more moves! You beat or tied the Best Score What is your name?");
inline const QString kNameTitle = QStringLiteral("No Moves Left!");
inline const QString kNotBeatenText = QStringLiteral("No more moves! Sorry you did not beat the High Score. Try Again");
inline const QString kNotBeatenTitle = QStringLiteral("No More Moves");
inline const QString kScoreNotSavedText = QStringLiteral(
    "Your score could not be saved to bestscore.ini in the program folder, which cannot be written. "
    "The best score stays as it was.");

// The title of a box that has none of its own.
inline const QString kAppTitle = QStringLiteral("Brix");

}  // namespace brix
