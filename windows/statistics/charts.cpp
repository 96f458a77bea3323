// SPDX-License-Identifier: GPL-3.0-or-later
// Bars of finishes by pegs left and the line of the last games' pegs left, sized from the font.
#include "windows/statistics/charts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace brix {
namespace {

const QColor kBar(0x2f, 0x6d, 0xb5);
const QColor kAxis(0x55, 0x55, 0x55);
const QColor kGrid(0xdd, 0xdd, 0xdd);

// A round step for an axis running up to `top`, giving at most about five marks.
int axisStep(int top) {
    for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000})
        if (top / step <= 5) return step;
    return 100000;
}

}  // namespace

FinishesChart::FinishesChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("finishesChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFinishes({});
}

void FinishesChart::setFinishes(const std::array<int, kHoleCount>& byPegs) {
    int most = 6;
    for (int n = 1; n < kHoleCount; ++n)
        if (byPegs[static_cast<std::size_t>(n)] > 0) most = std::max(most, n);
    bars_.clear();
    QStringList spoken;
    for (int n = 1; n <= most; ++n) {
        bars_.emplace_back(n, byPegs[static_cast<std::size_t>(n)]);
        if (bars_.back().second > 0) spoken << tr("%1 left: %2").arg(n).arg(bars_.back().second);
    }
    setAccessibleName(tr("Finished games by pegs left"));
    setAccessibleDescription(spoken.isEmpty() ? tr("no finished games") : spoken.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

// The room a chart's title needs, a character's width clear of each side.
static int titleRoom(const QFontMetrics& fm, const QString& title) {
    return fm.horizontalAdvance(title) + fm.averageCharWidth() * 2;
}

QString FinishesChart::title() { return tr("Finished games by pegs left"); }

QSize FinishesChart::minimumSizeHint() const {
    const QFontMetrics fm(font());
    // Past ten bars the labels thin out and the counts go where they fit, so more bars ask for no more width.
    const int bars = std::min(10, static_cast<int>(bars_.size()));
    // The title is drawn whole: a language with longer words widens the chart.
    return {std::max(fm.horizontalAdvance(QStringLiteral("00000")) + bars * fm.horizontalAdvance(QStringLiteral("000")),
                     titleRoom(fm, title())),
            fm.height() * 10};
}

void FinishesChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    int top = 1;
    for (const auto& [pegs, games] : bars_) top = std::max(top, games);
    const int step = axisStep(top);
    top = (top + step - 1) / step * step;

    // Room above the plot for the title and for the count over the tallest bar.
    const int left = fm.horizontalAdvance(QString::number(top)) + fm.averageCharWidth() * 2;
    const QRect plot(left, fm.height() * 3, width() - left - fm.averageCharWidth() * 2, height() - fm.height() * 6);
    p.setPen(kAxis);
    p.drawText(QRect(0, 0, width(), fm.height() * 3 / 2), Qt::AlignCenter, title());
    for (int v = 0; v <= top; v += step) {
        const int y = plot.bottom() - plot.height() * v / top;
        p.setPen(kGrid);
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(kAxis);
        p.drawText(QRect(0, y - fm.height() / 2, left - fm.averageCharWidth(), fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    const int slot = plot.width() / std::max<int>(1, static_cast<int>(bars_.size()));
    // With many bars in a narrow chart the pegs-left labels would run together: then only 1
    // and every second, fifth or tenth is labelled, and a count is written over its bar only
    // where it fits (a screen reader hears them all).
    const int labelRoom = fm.horizontalAdvance(QStringLiteral("00")) + fm.averageCharWidth();
    int every = 1;
    for (int k : {1, 2, 5, 10}) {
        every = k;
        if (slot * k >= labelRoom) break;
    }
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const auto [pegs, games] = bars_[i];
        const int x = plot.left() + static_cast<int>(i) * slot;
        const int h = plot.height() * games / top;
        const QRect bar(x + slot / 6, plot.bottom() - h, slot - slot / 3, h);
        p.fillRect(bar, kBar);
        p.setPen(kAxis);
        const QString count = QString::number(games);
        if (games > 0 && fm.horizontalAdvance(count) <= slot)
            p.drawText(QRect(x, bar.top() - fm.height(), slot, fm.height()), Qt::AlignCenter, count);
        if (pegs == 1 || pegs % every == 0)
            p.drawText(QRect(x + slot / 2 - labelRoom / 2, plot.bottom() + fm.height() / 4, labelRoom, fm.height()),
                       Qt::AlignCenter, QString::number(pegs));
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawText(QRect(plot.left(), plot.bottom() + fm.height() * 5 / 4, plot.width(), fm.height()), Qt::AlignCenter,
               tr("pegs left"));
}

RecentChart::RecentChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recentChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setPegsLeft({});
}

void RecentChart::setPegsLeft(std::vector<int> pegs) {
    pegs_ = std::move(pegs);
    QStringList spoken;
    for (int n : pegs_) spoken << QString::number(n);
    setAccessibleName(pegs_.size() == 1 ? tr("Pegs left in the last finished game")
                                        : tr("Pegs left in the last %1 finished games").arg(pegs_.size()));
    setAccessibleDescription(spoken.isEmpty() ? tr("no finished games") : spoken.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

QString RecentChart::title() const {
    return pegs_.empty()       ? tr("Pegs left over the last games: none finished yet")
           : pegs_.size() == 1 ? tr("Pegs left in the last finished game")
                               : tr("Pegs left over the last %1 finished games").arg(pegs_.size());
}

QSize RecentChart::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {std::max(fm.horizontalAdvance(QStringLiteral("0")) * 40, titleRoom(fm, title())), fm.height() * 9};
}

std::vector<int> RecentChart::axisTicks(int& axisTop) const {
    const QFontMetrics fm(font());
    int most = 6;
    for (int n : pegs_) most = std::max(most, n);
    // The step is the smallest round one whose labels stand well apart at this height. One
    // peg, the goal, is always labelled; from it the labels go up evenly (1, 3, 5 ... for a
    // step of 2), or, for the larger steps, on the round values from the step up, the first
    // of which is still most of a step from 1.
    const double room = plotArea(most).height();
    const double apart = fm.height() * 1.25;
    for (int step : {1, 2, 5, 10, 20, 50}) {
        const int first = step <= 2 ? 1 + step : step;
        const int top = step <= 2 ? 1 + (most - 1 + step - 1) / step * step : (most + step - 1) / step * step;
        const double perPeg = room / std::max(1, top - 1);
        if (perPeg * (first - 1) < apart || perPeg * step < apart) continue;
        axisTop = top;
        std::vector<int> ticks{1};
        for (int v = first; v <= top; v += step) ticks.push_back(v);
        return ticks;
    }
    // Too short for any step: the goal and the most pegs, or the goal alone.
    axisTop = most;
    if (room >= apart) return {1, most};
    return {1};
}

QRect RecentChart::plotArea(int axisTop) const {
    const QFontMetrics fm(font());
    const int left = fm.horizontalAdvance(QString::number(axisTop)) + fm.averageCharWidth() * 2;
    return {left, fm.height() * 2, width() - left - fm.averageCharWidth() * 2, height() - fm.height() * 5};
}

std::vector<RecentChart::AxisLabel> RecentChart::axisLabels() const {
    const QFontMetrics fm(font());
    int top = 0;
    const std::vector<int> ticks = axisTicks(top);
    const QRect plot = plotArea(top);
    std::vector<AxisLabel> labels;
    for (int v : ticks) {
        const int y = plot.top() + plot.height() * (v - 1) / std::max(1, top - 1);
        labels.push_back({v, QRect(0, y - fm.height() / 2, plot.left() - fm.averageCharWidth(), fm.height())});
    }
    return labels;
}

void RecentChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    int most = 0;
    axisTicks(most);
    const QRect plot = plotArea(most);
    p.setPen(kAxis);
    p.drawText(QRect(0, 0, width(), fm.height() * 3 / 2), Qt::AlignCenter, title());
    // One peg, the goal, at the top.
    auto yOf = [&](int pegs) { return plot.top() + plot.height() * (pegs - 1) / std::max(1, most - 1); };
    for (const AxisLabel& label : axisLabels()) {
        const int y = yOf(label.pegs);
        p.setPen(kGrid);
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(kAxis);
        p.drawText(label.place, Qt::AlignRight | Qt::AlignVCenter, QString::number(label.pegs));
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawText(QRect(plot.left(), plot.bottom() + fm.height() * 5 / 4, plot.width(), fm.height()), Qt::AlignCenter,
               tr("older  \u2192  newer"));
    if (pegs_.empty()) return;
    const double dx = pegs_.size() > 1 ? static_cast<double>(plot.width()) / static_cast<double>(pegs_.size() - 1) : 0.0;
    QPainterPath line;
    const double radius = std::max(2.0, fm.height() / 6.0);
    for (std::size_t i = 0; i < pegs_.size(); ++i) {
        const QPointF at(plot.left() + (pegs_.size() > 1 ? dx * static_cast<double>(i) : plot.width() / 2.0),
                         yOf(pegs_[i]));
        if (i == 0) line.moveTo(at);
        else line.lineTo(at);
    }
    p.setPen(QPen(kBar, std::max(1.5, fm.height() / 10.0)));
    p.drawPath(line);
    p.setBrush(kBar);
    for (int i = 0; i < line.elementCount(); ++i) p.drawEllipse(QPointF(line.elementAt(i).x, line.elementAt(i).y), radius, radius);
}

}  // namespace brix
