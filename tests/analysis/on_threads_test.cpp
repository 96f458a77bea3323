// SPDX-License-Identifier: GPL-3.0-or-later
// Work shared out to threads: what one thread throws reaches the caller once all have ended, and a stop one thread notes ends every thread's work.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analysis/on_threads.h"

using brix::analysis::detail::onThreads;

namespace {

using Clock = std::chrono::steady_clock;
// Far longer than any thread waits under load; reaching it means a thread was never told to stop.
constexpr auto kPatience = std::chrono::seconds(60);

// What each thread of a run did.
struct Threads {
    explicit Threads(unsigned count) : started(count), ended(count), waitedOut(count) {}
    std::atomic<unsigned> running{0};
    std::vector<std::atomic<bool>> started, ended, waitedOut;

    // Counts this thread in and waits for the others, so every thread is at work when one fails.
    void arrive(unsigned thread, unsigned count) {
        started[thread] = true;
        ++running;
        const auto until = Clock::now() + kPatience;
        while (running.load() < count && Clock::now() < until) std::this_thread::yield();
    }
    // Works until told to give up, as a long pass does between its pieces.
    void workUntilAbandoned(unsigned thread, const std::atomic<bool>& abandon) {
        const auto until = Clock::now() + kPatience;
        while (!abandon.load(std::memory_order_relaxed)) {
            if (Clock::now() >= until) {
                waitedOut[thread] = true;
                break;
            }
            std::this_thread::yield();
        }
        // Still busy a little after the flag, so a caller that did not wait would see it unfinished.
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
        ended[thread] = true;
    }
};

struct FailCase {
    unsigned threads;
    unsigned thrower;
};

TEST(OnThreads, AnExceptionInOneThreadReachesTheCallerAfterTheOthersStopEarlyAndEnd) {
    for (const FailCase c : {FailCase{1, 0}, FailCase{2, 0}, FailCase{2, 1}, FailCase{4, 0}, FailCase{4, 3}}) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, thread " + std::to_string(c.thrower) + " throws");
        Threads seen(c.threads);
        std::atomic<bool> abandon{false};
        EXPECT_THROW(onThreads(c.threads, abandon,
                               [&](unsigned thread) {
                                   seen.arrive(thread, c.threads);
                                   if (thread == c.thrower) throw std::bad_alloc();
                                   seen.workUntilAbandoned(thread, abandon);
                               }),
                     std::bad_alloc);
        EXPECT_TRUE(abandon.load());
        for (unsigned t = 0; t < c.threads; ++t) {
            EXPECT_TRUE(seen.started[t].load()) << "thread " << t;
            if (t == c.thrower) continue;
            EXPECT_TRUE(seen.ended[t].load()) << "thread " << t << " still ran when the exception reached the caller";
            EXPECT_FALSE(seen.waitedOut[t].load()) << "thread " << t << " was not told to give up";
        }
    }
}

TEST(OnThreads, WhenEveryThreadThrowsOneExceptionReachesTheCaller) {
    constexpr unsigned kThreads = 4;
    Threads seen(kThreads);
    std::atomic<bool> abandon{false};
    try {
        onThreads(kThreads, abandon, [&](unsigned thread) {
            seen.arrive(thread, kThreads);
            throw std::runtime_error("thread " + std::to_string(thread));
        });
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("thread ", 0), 0u) << e.what();
    }
}

TEST(OnThreads, AStopOneThreadNotesEndsEveryThreadsWorkWithoutAnException) {
    constexpr unsigned kThreads = 3;
    Threads seen(kThreads);
    std::atomic<bool> abandon{false};
    EXPECT_NO_THROW(onThreads(kThreads, abandon, [&](unsigned thread) {
        seen.arrive(thread, kThreads);
        if (thread == 1) abandon.store(true, std::memory_order_relaxed);
        seen.workUntilAbandoned(thread, abandon);
    }));
    for (unsigned t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(seen.ended[t].load()) << "thread " << t;
        EXPECT_FALSE(seen.waitedOut[t].load()) << "thread " << t << " missed the stop";
    }
}

TEST(OnThreads, WithNothingThrownEveryThreadDoesItsShareOnce) {
    for (const unsigned threads : {1u, 2u, 5u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        std::vector<std::atomic<int>> runs(threads);
        std::atomic<bool> abandon{false};
        onThreads(threads, abandon, [&](unsigned thread) { ++runs[thread]; });
        for (unsigned t = 0; t < threads; ++t) EXPECT_EQ(runs[t].load(), 1) << "thread " << t;
        EXPECT_FALSE(abandon.load());
    }
}

}  // namespace
