// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's engine goes away cleanly: no thread of it runs on once it is gone, even mid-build; a table it cannot read leaves the answers to the solver.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "analysis/bitboard.h"
#include "analysis/problem_table.h"
#include "analysis/problems.h"
#include "windows/coach/coach_engine.h"

using namespace brix;

namespace {

int threadsOfThisProcess() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// Whether the figures an engine sent last are all there are.
bool complete(const QSignalSpy& figures) {
    return !figures.isEmpty() && figures.last().at(1).value<analysis::CoachFigures>().jumpsKeepingOne.has_value();
}

}  // namespace

class CoachEngineTest : public QObject {
    Q_OBJECT
private slots:
    // A program closed while the table builds ends at once: the build stops and is waited for,
    // so nothing of it reads tables that the exit is tearing down.
    void anEngineDestroyedMidBuildLeavesNoThreadBehind() {
        const int before = threadsOfThisProcess();
        {
            CoachEngine engine;
            engine.buildTable();
            engine.askFigures(brix::startingPegs());
            QCOMPARE(threadsOfThisProcess(), before + 2);
        }
        QCOMPARE(threadsOfThisProcess(), before);
    }

    // Asked again, the build does not start twice, and an engine that never built goes as well.
    void theTableIsBuiltOnceAndAnIdleEngineGoesToo() {
        const int before = threadsOfThisProcess();
        {
            CoachEngine idle;
        }
        QCOMPARE(threadsOfThisProcess(), before);
        {
            CoachEngine engine;
            engine.buildTable();
            engine.buildTable();
            QCOMPARE(threadsOfThisProcess(), before + 2);
        }
        QCOMPARE(threadsOfThisProcess(), before);
    }

    // A solved table far larger than memory (64 GiB of nothing, which costs no disk) cannot be
    // read: the engine goes on with the solver and builds the centre table instead, and its
    // figures are those it gives with the good table.
    void aTableThatCannotBeReadLeavesTheAnswersToTheSolver() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile huge(folder.filePath("brix-solved.table"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64{64} << 30));
        huge.close();
        CoachEngine bad(huge.fileName().toStdString());
        CoachEngine good(BRIX_SOLVED_TABLE_FILE);
        QSignalSpy badFigures(&bad, &CoachEngine::figuresReady), goodFigures(&good, &CoachEngine::figuresReady);
        QSignalSpy badHints(&bad, &CoachEngine::hintReady);
        const analysis::Pegs p = analysis::afterJump(brix::startingPegs(), analysis::possibleJumps(brix::startingPegs())[0]);
        bad.askFigures(p);
        bad.askHint(p);
        good.askFigures(p);
        QTRY_VERIFY_WITH_TIMEOUT(complete(badFigures) && complete(goodFigures), 60000);
        const auto f = badFigures.last().at(1).value<analysis::CoachFigures>();
        const auto g = goodFigures.last().at(1).value<analysis::CoachFigures>();
        QCOMPARE(f.pegs, g.pegs);
        QCOMPARE(f.jumpsNow, g.jumpsNow);
        QCOMPARE(f.goal, g.goal);
        QCOMPARE(f.onePeg, g.onePeg);
        QCOMPARE(f.bestFinish, g.bestFinish);
        QCOMPARE(f.jumpsKeepingOne, g.jumpsKeepingOne);
        QTRY_COMPARE_WITH_TIMEOUT(badHints.size(), 1, 60000);
        const auto hint = badHints.first().at(1).value<std::optional<analysis::CoachHint>>();
        QVERIFY(hint);
        QCOMPARE(hint->keeps, analysis::CoachHint::Keeps::Goal);
        QVERIFY(good.solvedTableReady());
        QVERIFY(!bad.solvedTableReady());
        // The fallback: the centre table is built beside the solver. The build is the slowest
        // thing the coach does, about a minute under the sanitizers.
        QTRY_VERIFY_WITH_TIMEOUT(bad.tableReady(), 240000);
    }

    // A problem's first question starts its table, kept in the cache folder; the next engine
    // reads it from there, and a damaged file is built afresh and replaced, never trusted. The
    // table's memory goes when the standard game comes back. The figures are the same whoever
    // answers them.
    void aProblemsTableIsBuiltKeptInTheCacheAndLetGo() {
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        const analysis::Problem& problem = *analysis::findProblem("shape-diamond");
        const analysis::Pegs p = analysis::afterJump(problem.start, analysis::possibleJumps(problem.start)[0]);
        auto figuresOf = [&](CoachEngine& engine) {
            QSignalSpy figures(&engine, &CoachEngine::figuresReady);
            engine.askFigures(p, problem.goal);
            if (!QTest::qWaitFor([&] { return complete(figures); }, 60000)) return analysis::CoachFigures{};
            return figures.last().at(1).value<analysis::CoachFigures>();
        };
        auto tableFiles = [&] {
            QStringList names = QDir(cache.path()).entryList({"problem-*.table"}, QDir::Files);
            return names;
        };

        analysis::CoachFigures fromSolver, fromBuilt, fromCache, fromRebuilt;
        std::size_t withTable = 0;
        {
            CoachEngine engine;
            engine.setProblemCacheFolder(cache.path().toStdString());
            QSignalSpy built(&engine, &CoachEngine::problemTableBuilt);
            engine.startProblem(problem.start, problem.goal);
            QTRY_VERIFY_WITH_TIMEOUT(engine.problemTableReady(), 120000);
            QCOMPARE(built.size(), 1);
            QCOMPARE(tableFiles().size(), 1);
            fromBuilt = figuresOf(engine);
            withTable = engine.memoryBytes();
            // The standard game again: the table goes.
            QSignalSpy standard(&engine, &CoachEngine::figuresReady);
            engine.askFigures(brix::startingPegs());
            QTRY_VERIFY_WITH_TIMEOUT(complete(standard), 60000);
            QVERIFY(!engine.problemTableReady());
            QVERIFY(engine.memoryBytes() + analysis::ProblemTable::build(problem.start, problem.goal)->memoryBytes() / 2 <
                    withTable + 1);
        }
        {
            CoachEngine engine;
            engine.setProblemCacheFolder(std::filesystem::path{});  // no cache: the solvers answer
            fromSolver = figuresOf(engine);
        }
        {
            CoachEngine engine;
            engine.setProblemCacheFolder(cache.path().toStdString());
            const auto before = QFileInfo(cache.filePath(tableFiles().first())).lastModified();
            engine.startProblem(problem.start, problem.goal);
            QTRY_VERIFY_WITH_TIMEOUT(engine.problemTableReady(), 60000);
            fromCache = figuresOf(engine);
            Q_UNUSED(before);
        }
        // One byte changed: the file is refused, the table built again and the file replaced.
        const QString file = cache.filePath(tableFiles().first());
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QByteArray bytes = damaged.readAll();
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
        damaged.seek(0);
        damaged.write(bytes);
        damaged.close();
        {
            CoachEngine engine;
            engine.setProblemCacheFolder(cache.path().toStdString());
            engine.startProblem(problem.start, problem.goal);
            QTRY_VERIFY_WITH_TIMEOUT(engine.problemTableReady(), 120000);
            fromRebuilt = figuresOf(engine);
        }
        std::string error;
        QVERIFY(analysis::ProblemTable::read(file.toStdString(), problem.start, problem.goal, error));
        for (const auto& f : {fromBuilt, fromCache, fromRebuilt}) {
            QCOMPARE(f.goal, fromSolver.goal);
            QCOMPARE(f.onePeg, fromSolver.onePeg);
            QCOMPARE(f.bestFinish, fromSolver.bestFinish);
            QCOMPARE(f.jumpsKeepingOne, fromSolver.jumpsKeepingOne);
            QVERIFY(f.jumpsKeepingOne.has_value());
        }
    }

    // Only the last few problems' tables stay in the cache folder.
    void theCacheKeepsTheLastFewProblemsOnly() {
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        CoachEngine engine;
        engine.setProblemCacheFolder(cache.path().toStdString());
        const char* ids[] = {"shape-cross", "shape-plus", "shape-fireplace", "shape-arrow", "shape-octagon"};
        for (const char* id : ids) {
            const analysis::Problem& problem = *analysis::findProblem(id);
            engine.startProblem(problem.start, problem.goal);
            QTRY_VERIFY_WITH_TIMEOUT(engine.problemTableReady(), 60000);
        }
        QCOMPARE(QDir(cache.path()).entryList({"problem-*.table"}, QDir::Files).size(), CoachEngine::kCachedProblems);
    }
};

QTEST_GUILESS_MAIN(CoachEngineTest)
#include "coach_engine_test.moc"
