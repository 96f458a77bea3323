// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one piece of work on several threads at once and brings what any of them throws back to the caller.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace brix::analysis::detail {

// The first exception of a group of threads. An exception left to escape a thread's function
// would end the program, so each thread's is caught and kept here until all have been joined.
class FirstFailure {
public:
    // Keeps the exception being handled, unless an earlier one is kept, and tells every thread
    // to give up. Call from a catch block.
    void keep(std::atomic<bool>& abandon) noexcept;
    // Throws the kept exception, if any.
    void rethrow() const;

private:
    std::mutex mutex_;
    std::exception_ptr failed_;
};

// Runs job(thread) for thread = 0 .. threads-1, number 0 on this thread, and returns once all
// have ended: no thread outlives the call. When one throws, `abandon` is set at once, and the
// first exception is thrown here after the others have ended. The job is meant to look at
// `abandon` between pieces of work and leave when it is set; it notes a stop there too (sets
// `abandon`) rather than throwing one, so the stop costs no unwinding on the threads and the
// caller decides after the join what the stop means.
template <class Job>
void onThreads(unsigned threads, std::atomic<bool>& abandon, Job&& job) {
    FirstFailure failure;
    auto run = [&](unsigned thread) {
        try {
            job(thread);
        } catch (...) {
            failure.keep(abandon);
        }
    };
    {
        std::vector<std::jthread> others;
        bool allStarted = true;
        try {
            others.reserve(threads > 0 ? threads - 1 : 0);
            for (unsigned t = 1; t < threads; ++t) others.emplace_back(run, t);
        } catch (...) {
            // A thread that could not start leaves its share undone: the others give up too.
            allStarted = false;
            failure.keep(abandon);
        }
        if (allStarted) run(0);
    }
    failure.rethrow();
}

}  // namespace brix::analysis::detail
