// SPDX-License-Identifier: GPL-3.0-or-later
// The first exception of a group of threads, kept until they have all been joined.
#include "analysis/on_threads.h"

namespace brix::analysis::detail {

void FirstFailure::keep(std::atomic<bool>& abandon) noexcept {
    abandon.store(true, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    if (!failed_) failed_ = std::current_exception();
}

void FirstFailure::rethrow() const {
    if (failed_) std::rethrow_exception(failed_);
}

}  // namespace brix::analysis::detail
