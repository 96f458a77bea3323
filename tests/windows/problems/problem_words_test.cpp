// SPDX-License-Identifier: GPL-3.0-or-later
// The problems' words in the player's language: English as the engine says it, and every shipped name, description, refusal and picture fault through translation.
#include <QtTest>

#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/problems.h"
#include "tests/support/marking_translator.h"
#include "windows/problems/problem_words.h"

using namespace brix;
using brix::test::MarkingTranslator;

namespace {

QString english(const std::string& s) { return QString::fromStdString(s); }

bool marked(const QString& s) { return s.startsWith(QStringLiteral("⟦")) && !test::hasUnmarkedWords(s); }

const analysis::Goal kGoals[] = {analysis::Goal::anywhere(), analysis::Goal::in(centreHole()),
                                 analysis::Goal::in(*holeFromName("E6"))};

const analysis::Refusal kRefusals[] = {
    analysis::Refusal::NoPeg,      analysis::Refusal::AlreadyReached,   analysis::Refusal::NoJump,
    analysis::Refusal::NoSinglePegOfClass, analysis::Refusal::HoleOfOtherClass, analysis::Refusal::NoPegOnEvenSteps,
    analysis::Refusal::TooLight,   analysis::Refusal::NoWayFound};

// Texts that are no position, one for each way of being wrong and of saying the character.
const char* const kBadPositions[] = {
    "   \n ",
    "..................................",
    "oooooooooooooooxoooooooooooooooo.",
    "oooooooooooooooéoooooooooooooooo.",
    "ooooooooooooooo\toooooooooooooooo.",
    "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo",
    "  ooo/  ooo/oooooooo/ooo.ooo/ooooooo/  ooo/  ooo",
    "  ooo/ xooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo",
    "  ooo/  ooo/ooooooo/ooo ooo/ooooooo/  ooo/  ooo",
    "  ooo/  ooo/ooooooo/ooo\rooo/ooooooo/  ooo/  ooo",
    "  .../  .../......./......./......./  .../  ...",
};

}  // namespace

class ProblemWordsTest : public QObject {
    Q_OBJECT
private slots:
    // Without a translation every shipped problem reads as the engine's list spells it.
    void inEnglishEveryShippedProblemReadsAsTheEngineSpellsIt() {
        for (const analysis::Problem& p : analysis::shippedProblems()) {
            QCOMPARE(problemName(p), english(p.name));
            QCOMPARE(problemDescription(p), english(p.description));
            QCOMPARE(goalWords(p.goal), english(analysis::goalText(p.goal)));
        }
        for (int d = 0; d < analysis::kDifficultyCount; ++d) {
            const auto difficulty = static_cast<analysis::Difficulty>(d);
            QCOMPARE(difficultyWords(difficulty), english(std::string(analysis::difficultyName(difficulty))));
        }
    }

    // A shipped problem whose name never reaches the translators (a new shape left out of the
    // window's list of names) shows here.
    void everyShippedProblemsNameAndDescriptionGoThroughTranslation() {
        MarkingTranslator marking;
        for (const analysis::Problem& p : analysis::shippedProblems()) {
            QVERIFY2(marked(problemName(p)), qPrintable(problemName(p)));
            QVERIFY2(marked(problemDescription(p)), qPrintable(problemDescription(p)));
        }
        for (int d = 0; d < analysis::kDifficultyCount; ++d)
            QVERIFY(marked(difficultyWords(static_cast<analysis::Difficulty>(d))));
    }

    // The player's own problem keeps the name the window gave it, and has no description.
    void aProblemOfThePlayersOwnKeepsItsName() {
        MarkingTranslator marking;
        analysis::Problem own;
        own.id = "own";
        own.name = "Mein Problem";
        QCOMPARE(problemName(own), QStringLiteral("Mein Problem"));
        QVERIFY(problemDescription(own).isEmpty());
    }

    void everyRefusalReadsAsTheEngineSaysItAndGoesThroughTranslation() {
        for (const analysis::Goal goal : kGoals)
            for (const analysis::Refusal why : kRefusals) {
                const QString said = refusalWords(why, goal);
                QCOMPARE(said, english(analysis::refusalText(why, goal)));
                QVERIFY(!said.isEmpty());
                MarkingTranslator marking;
                QVERIFY2(marked(refusalWords(why, goal)), qPrintable(refusalWords(why, goal)));
            }
        QVERIFY(refusalWords(analysis::Refusal::None, kGoals[1]).isEmpty());
    }

    // The engine's checks give the kinds the words are built from.
    void theChecksGiveTheKindOfRefusal() {
        QCOMPARE(analysis::checkProblem(analysis::centreOnly(), analysis::Goal::in(centreHole())).why,
                 analysis::Refusal::AlreadyReached);
        QCOMPARE(analysis::checkProblem(startingPegs(), analysis::Goal::in(*holeFromName("C4"))).why,
                 analysis::Refusal::HoleOfOtherClass);
        const analysis::ProblemCheck soluble = analysis::checkProblem(startingPegs(), analysis::Goal::in(centreHole()));
        QCOMPARE(soluble.why, analysis::Refusal::None);
        QVERIFY(soluble.reason.empty());
    }

    void everyFaultOfATypedPositionReadsAsTheEngineSaysItAndGoesThroughTranslation() {
        QSet<int> kinds;
        for (const char* text : kBadPositions) {
            for (const bool picture : {false, true}) {
                const analysis::ParsedPosition parsed =
                    picture ? analysis::parsePositionPicture(text) : analysis::parsePosition(text);
                QVERIFY2(!parsed.ok, text);
                kinds << static_cast<int>(parsed.why.kind);
                QCOMPARE(positionErrorWords(parsed.why), english(parsed.error));
                MarkingTranslator marking;
                const QString said = positionErrorWords(parsed.why);
                QVERIFY2(marked(said), qPrintable(said));
            }
        }
        // The texts above reach every kind of fault.
        QCOMPARE(kinds.size(), static_cast<int>(analysis::PositionError::Kind::HoleCharacter));
    }
};

QTEST_MAIN(ProblemWordsTest)
#include "problem_words_test.moc"
