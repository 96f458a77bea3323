// SPDX-License-Identifier: GPL-3.0-or-later
// A board's timer as the design has it (an enabled flag, an interval, a tick) that sleeps while its tick could change nothing.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace brix {

// The enabled flag and the interval are exactly as the board sets them; underneath, a QTimer
// is armed only while the timer is enabled and awake. After a tick that left the board as it
// was, the board puts the timer to sleep, and any change the tick reads wakes it again.
// Whatever is connected to `timeout` only hears the ticks that ran: it wakes nothing.
class BoardTimer : public QObject {
    Q_OBJECT
public:
    BoardTimer(QObject* parent, const char* name, int interval, std::function<void()> tick);

    // The designed Enabled flag: on with start(), off with stop(); asleep or not.
    void start();
    void stop();
    bool isActive() const { return enabled_; }
    int interval() const { return timer_.interval(); }
    Qt::TimerType timerType() const { return timer_.timerType(); }

    // After a tick that left the board as it was: no more ticks until wake().
    void sleep();
    // Something changed that the tick reads: ticks again, the next one a full interval from now.
    void wake();
    bool asleep() const { return enabled_ && !timer_.isActive(); }

signals:
    // A tick has run.
    void timeout();

private:
    void fire();

    QTimer timer_;
    std::function<void()> tick_;
    bool enabled_ = false;
};

}  // namespace brix
