// SPDX-License-Identifier: GPL-3.0-or-later
// The words about a problem in the player's language: its name, its description, its goal, its level and why it was refused.
#pragma once

#include <QString>

#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/problems.h"

namespace brix {

// "one peg in D4", "one peg anywhere".
QString goalWords(analysis::Goal goal);
// A shipped problem's name ("Cross", "Complement D4", "C1 to F3"); any other problem keeps the
// name it was given, which the window that made it gave in the player's language.
QString problemName(const analysis::Problem& problem);
// A shipped problem's sentence on its start and goal; empty for any other problem.
QString problemDescription(const analysis::Problem& problem);
// "Easy", "Medium", "Hard".
QString difficultyWords(analysis::Difficulty difficulty);
// Why a start cannot be played to the goal, as a sentence; empty for Refusal::None.
QString refusalWords(analysis::Refusal why, analysis::Goal goal);
// What is wrong with a typed-in position; empty for PositionError::Kind::None.
QString positionErrorWords(const analysis::PositionError& why);

}  // namespace brix
