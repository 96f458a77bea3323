// SPDX-License-Identifier: GPL-3.0-or-later
// One thread that runs jobs in turn: the newest question stands in for older ones, and it stops and is joined with its owner.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

namespace brix::work {

// A job that is its own work.
using Task = std::function<void(std::stop_token)>;

// A thread of its own that runs the jobs handed to it one at a time, in the order they came
// (a job given a time waits for it; a job put first goes before the rest). Every job is given
// a stop token, which is asked to stop when the job is cancelled or the worker stops: a long
// job looks at it and returns early; a short one may ignore it. A job may not throw.
//
// The worker's owner stops it before the things its jobs touch go away: stop() (or the
// destructor) asks the running job to stop, drops the rest and joins the thread, so nothing
// runs after it returns. finish() instead runs what is queued, then joins. Both are called
// from the thread that owns the worker, never from one of its jobs.
template <class Job = Task>
class Worker {
public:
    using Clock = std::chrono::steady_clock;
    using Run = std::function<void(const Job&, std::stop_token)>;
    // Picks jobs, to drop them or to stop them.
    using Match = std::function<bool(const Job&)>;

    explicit Worker(Run run) : run_(std::move(run)) {
        thread_ = std::jthread([this](std::stop_token stop) { loop(stop); });
    }
    Worker()
        requires std::is_invocable_v<const Job&, std::stop_token>
        : Worker([](const Job& job, std::stop_token stop) { job(std::move(stop)); }) {}
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Every job, for `replacing` and cancel().
    static bool every(const Job&) { return true; }

    // Queues `job` behind the others. With `replacing`, the queued jobs it picks are dropped
    // first: the newest question stands in for those it makes pointless.
    void post(Job job, const Match& replacing = {}) { put(std::move(job), std::nullopt, false, replacing); }
    // The same for a job that starts no earlier than `when`; the jobs due before it pass it.
    void postAt(Clock::time_point when, Job job, const Match& replacing = {}) {
        put(std::move(job), when, false, replacing);
    }
    // Queues `job` ahead of every other.
    void postFirst(Job job) { put(std::move(job), std::nullopt, true, {}); }

    // Drops the queued jobs `stale` picks, and asks the running job to stop when it picks that
    // one too. The running job is not waited for.
    void cancel(const Match& stale) {
        std::lock_guard lock(mutex_);
        std::erase_if(queue_, [&](const Entry& e) { return stale(e.job); });
        if (running_ && stale(*running_)) runningStop_.request_stop();
    }

    // Asks the running job to stop, drops the queued ones and waits for the thread to end.
    // Jobs posted afterwards are dropped.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            queue_.clear();
            if (running_) runningStop_.request_stop();
        }
        end();
    }

    // Runs every queued job, due or not, in turn, then ends the thread and waits for it.
    // Jobs posted afterwards are dropped.
    void finish() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            finishing_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    struct Entry {
        Job job;
        std::optional<Clock::time_point> when;
    };

    void put(Job job, std::optional<Clock::time_point> when, bool first, const Match& replacing) {
        {
            std::lock_guard lock(mutex_);
            if (closed_) return;
            if (replacing) std::erase_if(queue_, [&](const Entry& e) { return replacing(e.job); });
            if (first) queue_.push_front({std::move(job), when});
            else queue_.push_back({std::move(job), when});
            ++posted_;
        }
        wake_.notify_all();
    }

    void end() {
        if (!thread_.joinable()) return;
        thread_.request_stop();  // wakes the thread where it waits
        thread_.join();
    }

    // The first job whose time has come, or the queue's end.
    auto nextDue(Clock::time_point now) {
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (finishing_ || !it->when || *it->when <= now) return it;
        return queue_.end();
    }

    void loop(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (stop.stop_requested()) return;
            const auto now = Clock::now();
            auto due = nextDue(now);
            if (due == queue_.end()) {
                if (finishing_) return;
                std::optional<Clock::time_point> soonest;
                for (const Entry& e : queue_)
                    if (!soonest || *e.when < *soonest) soonest = e.when;
                // Woken by a new job, by finish(), by stop() through the token, or when the
                // soonest job waiting for its time is due.
                auto changed = [this, seen = posted_] { return finishing_ || posted_ != seen; };
                if (soonest) wake_.wait_until(lock, stop, *soonest, changed);
                else wake_.wait(lock, stop, changed);
                continue;
            }
            running_.emplace(std::move(due->job));
            queue_.erase(due);
            runningStop_ = std::stop_source();
            const std::stop_token token = runningStop_.get_token();
            lock.unlock();
            run_(*running_, token);
            lock.lock();
            {
                // The job's leftovers go outside the lock, where nothing can look at them.
                [[maybe_unused]] Job done = std::move(*running_);
                running_.reset();
                lock.unlock();
            }
            lock.lock();
        }
    }

    const Run run_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Entry> queue_;
    std::optional<Job> running_;  // only read while it runs, by the job and by cancel()
    std::stop_source runningStop_;
    bool closed_ = false;     // stopping or finishing: no more jobs taken in
    bool finishing_ = false;  // running what is queued, then ending
    unsigned long posted_ = 0;  // jobs queued so far, for the thread to see a new one
    std::jthread thread_;     // last, so it starts when everything it uses stands
};

}  // namespace brix::work
