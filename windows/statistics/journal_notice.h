// SPDX-License-Identifier: GPL-3.0-or-later
// The one box that tells the player the journal cannot be kept, and where its file is.
#pragma once

#include <QMessageBox>

#include "journal/journal.h"

namespace brix {

// The box for a journal problem: a warning titled "Brix Journal" with OK only, in front of
// every window and active. It does not block: the game goes on behind it. Object name "journalProblem".
QMessageBox* showJournalProblem(const journal::FaultReport& problem);

// The box's text in the player's language: in English, journal::faultText word for word.
QString journalProblemText(const journal::FaultReport& problem);

// A problem handler for the journal: the writer thread reports, and the box comes up on the
// windows' thread.
journal::Journal::FaultHandler journalProblemBox();

}  // namespace brix
