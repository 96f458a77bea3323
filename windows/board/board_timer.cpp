// SPDX-License-Identifier: GPL-3.0-or-later
// The board timer: its QTimer runs only while the timer is enabled and awake.
#include "windows/board/board_timer.h"

#include <QPointer>

namespace brix {

BoardTimer::BoardTimer(QObject* parent, const char* name, int interval, std::function<void()> tick)
    : QObject(parent), tick_(std::move(tick)) {
    setObjectName(QString::fromLatin1(name));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &BoardTimer::fire);
}

void BoardTimer::start() {
    enabled_ = true;
    timer_.start();
}

void BoardTimer::stop() {
    enabled_ = false;
    timer_.stop();
}

void BoardTimer::sleep() { timer_.stop(); }

void BoardTimer::wake() {
    if (enabled_ && !timer_.isActive()) timer_.start();
}

void BoardTimer::fire() {
    // A tick may run the game end, whose boxes can close the window and delete it with its timers.
    QPointer<BoardTimer> self(this);
    tick_();
    if (self) emit timeout();
}

}  // namespace brix
