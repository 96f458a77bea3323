// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's engine goes away cleanly: no thread of it runs on once it is gone, even mid-build.
#include <QCoreApplication>
#include <QtTest>
#include <filesystem>

#include "analysis/bitboard.h"
#include "windows/coach/coach_engine.h"

using namespace brix;

namespace {

int threadsOfThisProcess() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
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
            engine.askFigures(analysis::standardStart());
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
};

QTEST_GUILESS_MAIN(CoachEngineTest)
#include "coach_engine_test.moc"
