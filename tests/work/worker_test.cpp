// SPDX-License-Identifier: GPL-3.0-or-later
// The worker thread: jobs in order, the newest replacing the stale, a long job stopped through its token, and no hang at the end.
#include "work/worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace brix::work {
namespace {

using namespace std::chrono_literals;

// Far more than any of these waits needs on a machine with both cores busy.
constexpr auto kBound = 30s;

// Runs `body` on a thread of its own and ends the whole test program when it is not done in
// time, so a worker that never stops shows as a failure instead of a stuck run.
template <class Body>
void within(Body body) {
    auto done = std::async(std::launch::async, std::move(body));
    if (done.wait_for(kBound) != std::future_status::ready) {
        std::fprintf(stderr, "the worker did not stop within %lld s\n", static_cast<long long>(kBound.count()));
        std::_Exit(1);
    }
    done.get();
}

// A flag one thread raises and another waits for, with the bound.
class Signal {
public:
    void raise() { promise_.set_value(); }
    bool raised() const { return future_.wait_for(kBound) == std::future_status::ready; }
    bool raisedAlready() const { return future_.wait_for(0s) == std::future_status::ready; }

private:
    std::promise<void> promise_;
    std::shared_future<void> future_ = promise_.get_future().share();
};

// What the jobs did, in order, read once the worker is done.
struct Log {
    std::mutex mutex;
    std::vector<std::string> entries;
    void add(std::string s) {
        std::lock_guard lock(mutex);
        entries.push_back(std::move(s));
    }
    std::vector<std::string> read() {
        std::lock_guard lock(mutex);
        return entries;
    }
};

// A job that holds the worker until it is let go (or asked to stop): jobs posted meanwhile queue.
Task holding(Signal& started, Signal& release, Log& log, std::string name) {
    return [&started, &release, &log, name](std::stop_token stop) {
        started.raise();
        while (!release.raisedAlready() && !stop.stop_requested()) std::this_thread::yield();
        log.add(stop.stop_requested() ? name + " stopped" : name);
    };
}

Task logging(Log& log, std::string name) {
    return [&log, name](std::stop_token) { log.add(name); };
}

TEST(Worker, RunsJobsOneAtATimeInTheOrderTheyCameWithAJobPutFirstAhead) {
    Log log;
    Signal started, release;
    Worker<> worker;
    worker.post(holding(started, release, log, "hold"));
    ASSERT_TRUE(started.raised());
    worker.post(logging(log, "a"));
    worker.post(logging(log, "b"));
    worker.postFirst(logging(log, "first"));
    release.raise();
    within([&] { worker.finish(); });
    EXPECT_EQ(log.read(), (std::vector<std::string>{"hold", "first", "a", "b"}));
}

// Stopped with a job running and others queued: the running job is told through its token and
// ends, the queued ones never run, and stop() returns with the thread joined.
TEST(Worker, StopEndsTheRunningJobThroughItsTokenAndRunsNoneOfTheQueued) {
    Log log;
    Signal started, never;
    Worker<> worker;
    worker.post(holding(started, never, log, "long"));
    ASSERT_TRUE(started.raised());
    for (const char* name : {"q1", "q2", "q3"}) worker.post(logging(log, name));
    within([&] { worker.stop(); });
    EXPECT_EQ(log.read(), (std::vector<std::string>{"long stopped"}));
    worker.post(logging(log, "after"));  // dropped: the thread is gone
    EXPECT_EQ(log.read(), (std::vector<std::string>{"long stopped"}));
}

// The destructor is the stop: a worker going away with a job running and jobs queued, on a
// thread other than the one that started the job, neither hangs nor runs the queued jobs.
TEST(Worker, GoingAwayFromAnotherThreadWithJobsInFlightDoesNotHang) {
    Log log;
    Signal started, never;
    auto worker = std::make_unique<Worker<>>();
    worker->post(holding(started, never, log, "long"));
    worker->postAt(Worker<>::Clock::now() + 1h, logging(log, "later"));
    worker->post(logging(log, "queued"));
    ASSERT_TRUE(started.raised());
    within([&] { worker.reset(); });
    EXPECT_EQ(log.read(), (std::vector<std::string>{"long stopped"}));
}

// cancel() stops the running job it picks and drops the queued ones it picks; the worker goes
// on with the rest and with what comes after.
TEST(Worker, CancelStopsThePickedRunningJobAndTheWorkerGoesOn) {
    struct Job {
        std::string name;
        Signal* started = nullptr;
    };
    Log log;
    Signal started;
    Worker<Job> worker([&log](const Job& job, std::stop_token stop) {
        if (job.started) {
            job.started->raise();
            while (!stop.stop_requested()) std::this_thread::yield();
            log.add(job.name + " stopped");
            return;
        }
        log.add(job.name);
    });
    worker.post({"old check", &started});
    ASSERT_TRUE(started.raised());
    worker.post({"old queued"});
    worker.post({"keep"});
    worker.cancel([](const Job& j) { return j.name.starts_with("old"); });
    worker.post({"new"});
    within([&] { worker.finish(); });
    EXPECT_EQ(log.read(), (std::vector<std::string>{"old check stopped", "keep", "new"}));
}

// A cancel that does not pick the running job leaves it to finish its work.
TEST(Worker, CancelLeavesARunningJobItDoesNotPick) {
    Log log;
    Signal started, release;
    Worker<> worker;
    worker.post(holding(started, release, log, "running"));
    ASSERT_TRUE(started.raised());
    worker.cancel([](const Task&) { return false; });
    release.raise();
    within([&] { worker.finish(); });
    EXPECT_EQ(log.read(), (std::vector<std::string>{"running"}));
}

// The newest question replaces the queued ones it makes pointless, and only those.
TEST(Worker, ANewJobReplacesTheQueuedJobsItPicks) {
    struct Job {
        char kind;  // 'f' for figures, 'm' for marks
        int position;
    };
    Log log;
    Signal started, release;
    Worker<Job> worker([&](const Job& job, std::stop_token stop) {
        if (job.kind == 'h') {
            started.raise();
            while (!release.raisedAlready() && !stop.stop_requested()) std::this_thread::yield();
        }
        log.add(std::string(1, job.kind) + std::to_string(job.position));
    });
    worker.post({'h', 0});
    ASSERT_TRUE(started.raised());
    auto figuresFor = [&](int position) {
        worker.post({'f', position}, [position](const Job& j) { return j.kind == 'f' && j.position != position; });
    };
    auto marks = [&](int position) { worker.post({'m', position}, [](const Job& j) { return j.kind == 'm'; }); };
    figuresFor(1);
    marks(1);
    figuresFor(2);
    figuresFor(2);  // the same question again stays
    marks(2);
    figuresFor(3);
    worker.post({'f', 9}, Worker<Job>::every);
    worker.post({'f', 4}, {});
    release.raise();
    within([&] { worker.finish(); });
    // The running job is never replaced: only a cancel stops it.
    EXPECT_EQ(log.read(), (std::vector<std::string>{"h0", "f9", "f4"}));
}

TEST(Worker, ReplacingKeepsTheJobsItDoesNotPick) {
    struct Job {
        char kind;
        int position;
    };
    Log log;
    Signal started, release;
    Worker<Job> worker([&](const Job& job, std::stop_token) {
        if (job.kind == 'h') {
            started.raise();
            while (!release.raisedAlready()) std::this_thread::yield();
        }
        log.add(std::string(1, job.kind) + std::to_string(job.position));
    });
    worker.post({'h', 0});
    ASSERT_TRUE(started.raised());
    auto figuresFor = [&](int position) {
        worker.post({'f', position}, [position](const Job& j) { return j.kind == 'f' && j.position != position; });
    };
    auto marks = [&](int position) { worker.post({'m', position}, [](const Job& j) { return j.kind == 'm'; }); };
    figuresFor(1);
    marks(1);
    figuresFor(2);
    figuresFor(2);
    marks(2);
    release.raise();
    within([&] { worker.finish(); });
    EXPECT_EQ(log.read(), (std::vector<std::string>{"h0", "f2", "f2", "m2"}));
}

// A job given a time waits for it, and the jobs due sooner pass it.
TEST(Worker, AJobGivenATimeWaitsForItWhileJobsDueSoonerPassIt) {
    Log log;
    const auto when = Worker<>::Clock::now() + 300ms;
    std::promise<Worker<>::Clock::time_point> ran;
    Signal now;
    Worker<> worker;
    worker.postAt(when, [&](std::stop_token) {
        const auto at = Worker<>::Clock::now();
        log.add("timed");
        ran.set_value(at);
    });
    worker.post([&](std::stop_token) {
        log.add("now");
        now.raise();
    });
    ASSERT_TRUE(now.raised());
    auto timed = ran.get_future();
    ASSERT_EQ(timed.wait_for(kBound), std::future_status::ready);
    EXPECT_GE(timed.get(), when);
    EXPECT_EQ(log.read(), (std::vector<std::string>{"now", "timed"}));
}

// finish() runs what is queued at once, even a job whose time has not come, and posts after it
// are dropped.
TEST(Worker, FinishRunsEveryQueuedJobWithoutWaitingForItsTime) {
    Log log;
    Signal started, release;
    Worker<> worker;
    worker.post(holding(started, release, log, "hold"));
    ASSERT_TRUE(started.raised());
    worker.postAt(Worker<>::Clock::now() + 1h, logging(log, "in an hour"));
    worker.post(logging(log, "now"));
    release.raise();
    within([&] { worker.finish(); });
    worker.post(logging(log, "after"));
    // Whether "now" ran before finish() was called or after it, both ran, and nothing after.
    auto ran = log.read();
    ASSERT_EQ(ran.size(), 3u);
    std::sort(ran.begin() + 1, ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"hold", "in an hour", "now"}));
}

// A worker with nothing to do goes away at once, and one given nothing at all too.
TEST(Worker, AnIdleWorkerGoesAwayAtOnce) {
    within([] { Worker<> idle; });
    within([] {
        Worker<> waiting;
        waiting.postAt(Worker<>::Clock::now() + 1h, [](std::stop_token) { std::abort(); });
    });
}

}  // namespace
}  // namespace brix::work
