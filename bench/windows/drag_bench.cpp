// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a pointer move during a peg's drag to the board's new picture, on both boards at twice their size.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "windows/board/board_window.h"
#include "windows/board/frmBoard1.h"
#include "windows/program/forms.h"

namespace {

// Paint events a widget gets: the benchmark counts that each step was drawn.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) {
        if (widget) widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// One drag of the clean board's D2 peg, held over the board while the pointer wanders: each
// step is a move handed to the window as the window system hands it, then the repaint it asked
// for, as the event loop runs it. The figures are each step's time to its picture.
void BM_DragAtTwiceTheSize(benchmark::State& state) {
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QDir(folder.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    brix::Forms forms(folder.path().toStdString());
    forms.startCleanGame();
    brix::BoardWindow& board = forms.cleanBoard();
    if (!QTest::qWaitForWindowExposed(&board)) {
        state.SkipWithError("the clean board did not come up");
        return;
    }
    board.setZoom(2.0);
    QWidget* d2 = board.findChild<QWidget*>(QStringLiteral("D2"));
    if (!d2) {
        state.SkipWithError("no hole D2");
        return;
    }
    const QPoint from = d2->mapTo(&board, d2->rect().center());
    std::vector<double> ms;
    PaintCount painted(board.findChild<QWidget*>(QStringLiteral("dragLayer")));
    QTest::mousePress(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
    int i = 0;
    for (auto _ : state) {
        const QPoint at = from + QPoint((i * 7) % 160 - 80, (i * 5) % 120 - 60);
        ++i;
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseMove(board.windowHandle(), at);
        QCoreApplication::sendPostedEvents(board.windowHandle(), QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    QTest::mouseRelease(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
    board.setZoom(1.0);
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters["max_ms"] = ms.back();
    }
    state.counters["painted"] = painted.count;
    board.close();
}
BENCHMARK(BM_DragAtTwiceTheSize)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
