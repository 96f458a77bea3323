// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window's two charts, drawn with QPainter in the widget's own font so they scale with it.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "rules/board.h"

namespace brix {

// Finished games by pegs left: one bar per count of pegs, from 1 to the most any finish left
// (at least 1 to 6), its number of games written above it.
class FinishesChart : public QWidget {
    Q_OBJECT
public:
    explicit FinishesChart(QWidget* parent = nullptr);
    void setFinishes(const std::array<int, kHoleCount>& byPegs);
    // The bars drawn, one per count of pegs shown: how many pegs, and how many games.
    const std::vector<std::pair<int, int>>& bars() const { return bars_; }
    QSize minimumSizeHint() const override;
    // The words over the chart.
    static QString title();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::pair<int, int>> bars_;
};

// Pegs left over the last finished games, oldest on the left; fewer pegs is higher.
class RecentChart : public QWidget {
    Q_OBJECT
public:
    explicit RecentChart(QWidget* parent = nullptr);
    void setPegsLeft(std::vector<int> pegs);
    const std::vector<int>& pegsLeft() const { return pegs_; }
    QSize minimumSizeHint() const override;
    // The words over the chart, which say how many games it shows.
    QString title() const;

    // The labels of the pegs-left axis at the chart's present size: each value and the
    // rectangle its text is drawn in.
    struct AxisLabel {
        int pegs;
        QRect place;
    };
    std::vector<AxisLabel> axisLabels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The area the line is drawn in, left of it the axis labels.
    QRect plotArea(int axisTop) const;
    // The highest value the axis shows, and its labels' values.
    std::vector<int> axisTicks(int& axisTop) const;

    std::vector<int> pegs_;
};

}  // namespace brix
