#pragma once
// Runs jobs on a few helper threads (one less than the cores, at most three,
// kept in a pool between uses) and the calling thread. Helpers take the jobs
// in the order they were added, as soon as they are added; awaitAll() has the
// caller run whatever no helper has taken yet, so every job gets done even when
// no helper ever runs, and two callers on a busy machine never wait for each
// other's threads. Each thread is a lane (the caller 0, the helpers from 1): a
// job learns its lane to use per-thread scratch state.

#include <functional>
#include <memory>

namespace fdu {

class OrderedJobs {
public:
    using Job = std::function<void(int lane)>;

    OrderedJobs();
    ~OrderedJobs(); // waits for the jobs under way; jobs not yet taken are dropped
    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;

    static int lanes();

    void add(Job job);
    // Returns once every job added has run; rethrows the first exception of them.
    void awaitAll();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_; // shared with the helpers, which may run after this object is gone
};

} // namespace fdu
