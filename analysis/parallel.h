#pragma once
// Work shared out to threads, for calculations that each keep a state of their own.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zw {

// Runs work(k) for every k in [0, count) on up to `workers` threads (on the calling thread
// when one is enough), each worker with the work makeWork() gives it, made on the worker's
// own thread. Indices are taken in increasing order; once one has thrown no further index
// is started, and after every worker has ended the exception of the lowest index that
// threw leaves, so the outcome is that of doing the indices in turn.
template <typename MakeWork>
void eachInParallel(std::size_t count, unsigned workers, const MakeWork &makeWork)
{
    const std::size_t threads = std::min<std::size_t>(std::max(workers, 1u), count);
    if (threads <= 1) {
        if (count > 0) {
            auto work = makeWork();
            for (std::size_t k = 0; k < count; ++k)
                work(k);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex failureLock;
    std::size_t failedAt = count;
    std::exception_ptr failure;
    const auto failed = [&](std::size_t k) {
        const std::lock_guard lock(failureLock);
        if (k < failedAt) {
            failedAt = k;
            failure = std::current_exception();
        }
        stop = true;
    };
    {
        std::vector<std::jthread> pool;
        for (std::size_t t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                std::size_t k = next++;
                try {
                    auto work = makeWork();
                    for (; k < count && !stop; k = next++)
                        work(k);
                } catch (...) {
                    failed(k);
                }
            });
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zw
