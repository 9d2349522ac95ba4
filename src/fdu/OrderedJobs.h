#pragma once
// Runs numbered jobs on a few helper threads (one less than the cores, at most
// three) and the calling thread. Helpers take the jobs in the order they were
// added; await(k) runs job k on the caller when no helper has taken it yet, so
// every job gets done even when no helper ever runs, and two callers on a busy
// machine never wait for each other's threads. Each thread is a lane (the caller
// 0, the helpers from 1): a job learns its lane to use per-thread scratch state.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fdu {

class OrderedJobs {
public:
    using Job = std::function<void(int lane)>;

    // Helpers run at most `lookahead` jobs past the last one awaited: it bounds the
    // results held at once when each job makes a large one.
    explicit OrderedJobs(size_t lookahead = std::numeric_limits<size_t>::max());
    ~OrderedJobs(); // helpers finish the job they are on; jobs not yet taken are dropped
    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;

    static int lanes();

    // Queues `job`; returns its number (the count of jobs added before it).
    size_t add(Job job);
    // Returns once job k has run; rethrows what it threw.
    void await(size_t k);
    // Returns once every job added has run; rethrows the first exception of them.
    void awaitAll();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::vector<std::jthread> helpers_;
};

} // namespace fdu
