// SPDX-License-Identifier: GPL-3.0-or-later
// The problems' words through translation, built from what the engine's problem list and checks say of a problem.
#include "windows/problems/problem_words.h"

#include <QCoreApplication>
#include <iterator>
#include <string_view>

namespace brix {
namespace {

// The classic shapes' names as the engine's list spells them, for lupdate to find. A shape
// that is missing here shows its English name in every language.
const char* const kShapeNames[] = {
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Cross"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Plus"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Fireplace"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Arrow"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Pyramid"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Octagon"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Diamond"),
    QT_TRANSLATE_NOOP("brix::ProblemNames", "Double arrow"),
};

const char* const kDifficulties[] = {
    QT_TRANSLATE_NOOP("brix::ProblemWords", "Easy"),
    QT_TRANSLATE_NOOP("brix::ProblemWords", "Medium"),
    QT_TRANSLATE_NOOP("brix::ProblemWords", "Hard"),
};
static_assert(std::size(kDifficulties) == analysis::kDifficultyCount);

QString names(const char* text) { return QCoreApplication::translate("brix::ProblemNames", text); }
QString words(const char* text) { return QCoreApplication::translate("brix::ProblemWords", text); }

QString hole(Hole h) {
    const std::string_view name = holeName(h);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool shipped(const analysis::Problem& problem) { return analysis::findProblem(problem.id) != nullptr; }

}  // namespace

QString goalWords(analysis::Goal goal) {
    return goal.isAnywhere() ? words(QT_TRANSLATE_NOOP("brix::ProblemWords", "one peg anywhere"))
                             : words(QT_TRANSLATE_NOOP("brix::ProblemWords", "one peg in %1")).arg(hole(goal.hole));
}

QString problemName(const analysis::Problem& problem) {
    if (shipped(problem)) switch (problem.family) {
        case analysis::Problem::Family::Shape:
            for (const char* name : kShapeNames)
                if (problem.name == name) return names(name);
            break;
        case analysis::Problem::Family::Complement:
            //: A problem's name: one hole empty at the start (%1), and the last peg to end in it.
            return QCoreApplication::translate("brix::ProblemNames", "Complement %1").arg(hole(problem.vacancy));
        case analysis::Problem::Family::Vacancy:
            //: A problem's name: the hole empty at the start (%1), and the hole of the last peg (%2).
            return QCoreApplication::translate("brix::ProblemNames", "%1 to %2")
                .arg(hole(problem.vacancy), hole(problem.goal.hole));
        }
    return QString::fromStdString(problem.name);
}

QString problemDescription(const analysis::Problem& problem) {
    if (!shipped(problem)) return QString();
    const QString goal = goalWords(problem.goal);
    if (problem.family == analysis::Problem::Family::Shape)
        //: %1 is the shape's name, %2 the goal ("one peg in D4").
        return QCoreApplication::translate("brix::ProblemWords", "The classic %1 shape; finish with %2.")
            .arg(problemName(problem), goal);
    // The one empty hole in the centre, and the last peg there: the game the menu starts.
    if (problem.start == startingPegs() && problem.goal == analysis::Goal::in(centreHole()))
        return QCoreApplication::translate("brix::ProblemWords", "The standard game, as the menu starts it: every hole "
                                                                 "but %1 starts with a peg; finish with %2.")
            .arg(hole(problem.vacancy), goal);
    return QCoreApplication::translate("brix::ProblemWords", "Every hole but %1 starts with a peg; finish with %2.")
        .arg(hole(problem.vacancy), goal);
}

QString difficultyWords(analysis::Difficulty difficulty) {
    return words(kDifficulties[static_cast<std::size_t>(difficulty)]);
}

QString refusalWords(analysis::Refusal why, analysis::Goal goal) {
    using analysis::Refusal;
    const QString at = goal.isAnywhere() ? QString() : hole(goal.hole);
    switch (why) {
    case Refusal::None: return QString();
    case Refusal::NoPeg: return words(QT_TRANSLATE_NOOP("brix::ProblemWords", "The board has no peg."));
    case Refusal::AlreadyReached:
        return words(QT_TRANSLATE_NOOP("brix::ProblemWords", "The start is already the goal: there is nothing to play."));
    case Refusal::NoJump:
        //: %1 is the goal ("one peg in D4").
        return QCoreApplication::translate("brix::ProblemWords", "No jump is possible, and the board is not %1.")
            .arg(goalWords(goal));
    case Refusal::NoSinglePegOfClass:
        return words(QT_TRANSLATE_NOOP("brix::ProblemWords",
                                       "At least two pegs always remain: no jump changes the position class (which of "
                                       "the board's diagonal lines, taken three apart, hold an odd number of pegs), and "
                                       "no single peg has this start's class."));
    case Refusal::HoleOfOtherClass:
        return QCoreApplication::translate("brix::ProblemWords",
                                           "One peg can never end in %1: no jump changes the position class (which of "
                                           "the board's diagonal lines, taken three apart, hold an odd number of pegs), "
                                           "and a peg in %1 is of another class than this start.")
            .arg(at);
    case Refusal::NoPegOnEvenSteps:
        return QCoreApplication::translate("brix::ProblemWords",
                                           "No peg stands an even number of steps from %1 both across and up, and no "
                                           "jump ever puts one there again, so no peg can land in %1.")
            .arg(at);
    case Refusal::TooLight:
        return QCoreApplication::translate("brix::ProblemWords",
                                           "The pegs stand too far from %1: weighing each peg 0.618 to the power of its "
                                           "steps from %1, no jump makes the total grow, and this start weighs less "
                                           "than one peg in %1.")
            .arg(at);
    case Refusal::NoWayFound:
        //: %1 is the goal ("one peg in D4").
        return QCoreApplication::translate("brix::ProblemWords",
                                           "The engine tried every way of playing this start: none ends with %1.")
            .arg(goalWords(goal));
    }
    return QString();
}

QString positionErrorWords(const analysis::PositionError& e) {
    using Kind = analysis::PositionError::Kind;
    using Found = analysis::PositionError::Found;
    QString found;
    switch (e.found) {
    case Found::Space: found = words(QT_TRANSLATE_NOOP("brix::ProblemWords", "a space")); break;
    case Found::Tab: found = words(QT_TRANSLATE_NOOP("brix::ProblemWords", "a tab")); break;
    case Found::Byte:
        //: A character that cannot be shown, by its value: "byte 0x0d".
        found = QCoreApplication::translate("brix::ProblemWords", "byte 0x%1")
                    .arg(static_cast<unsigned char>(e.character.empty() ? 0 : e.character[0]), 2, 16, QLatin1Char('0'));
        break;
    case Found::Character: found = QStringLiteral("'%1'").arg(QString::fromStdString(e.character)); break;
    }
    const QString column = QString(QLatin1Char(e.column));
    const QString at = e.hole >= 0 ? hole(e.hole) : QString();
    switch (e.kind) {
    case Kind::None: return QString();
    case Kind::Empty: return words(QT_TRANSLATE_NOOP("brix::ProblemWords", "the position is empty"));
    case Kind::NoPeg: return words(QT_TRANSLATE_NOOP("brix::ProblemWords", "the position has no peg"));
    case Kind::LineLength:
        return QCoreApplication::translate("brix::ProblemWords",
                                           "a position line has %1 characters, one per hole from A1 to G3, but this "
                                           "one has %2")
            .arg(kHoleCount)
            .arg(e.count);
    case Kind::LineCharacter:
        //: %3 is the character found: "'x'", "a space", "a tab" or "byte 0x0d".
        return QCoreApplication::translate("brix::ProblemWords",
                                           "character %1 (hole %2) is %3; use 'o' for a peg and '.' for an empty hole")
            .arg(QString::number(e.at), at, found);
    case Kind::PictureRows:
        return QCoreApplication::translate("brix::ProblemWords", "a board picture has %1 rows, row 7 first, but this "
                                                                 "one has %2")
            .arg(kGridSize)
            .arg(e.count);
    case Kind::RowTooWide:
        return QCoreApplication::translate("brix::ProblemWords", "row %1 of the picture is wider than the %2 columns A to G")
            .arg(e.row)
            .arg(kGridSize);
    case Kind::OffBoard:
        //: %3 is the character found: "'x'", "a tab" or "byte 0x0d".
        return QCoreApplication::translate("brix::ProblemWords",
                                           "row %1 of the picture, column %2 is off the board and must be a space, not %3")
            .arg(QString::number(e.row), column, found);
    case Kind::HoleCharacter:
        //: %4 is the character found: "'x'", "a space", "a tab" or "byte 0x0d".
        return QCoreApplication::translate("brix::ProblemWords", "row %1 of the picture, column %2 (hole %3) is %4; use "
                                                                 "'o' for a peg and '.' for an empty hole")
            .arg(QString::number(e.row), column, at, found);
    }
    return QString();
}

}  // namespace brix
