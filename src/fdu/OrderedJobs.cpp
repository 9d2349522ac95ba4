#include "fdu/OrderedJobs.h"

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace fdu {

struct OrderedJobs::Shared {
    struct Entry {
        Job job;
        bool done = false;
        std::exception_ptr failure;
    };

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by mutex, like every member below.
    std::vector<Entry> entries;
    size_t next = 0; // first job no thread has taken
    int running = 0; // jobs started and not yet done
    bool closing = false;

    // Takes the next job and runs it outside the lock; false when there is none.
    bool runNext(std::unique_lock<std::mutex>& lock, int lane)
    {
        if (next == entries.size())
            return false;
        const size_t k = next++;
        Job job = std::move(entries[k].job);
        ++running;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(lane);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        entries[k].failure = failure;
        entries[k].done = true;
        --running;
        changed.notify_all();
        return true;
    }

    void help(int lane)
    {
        std::unique_lock lock(mutex);
        while (!closing)
            if (!runNext(lock, lane))
                changed.wait(lock);
    }
};

namespace {

// Threads kept between uses: starting and joining threads for every save
// costs more than the work they share on a busy machine.
QThreadPool& helperThreads()
{
    struct HelperPool : QThreadPool {
        HelperPool() { setMaxThreadCount(std::max(1, OrderedJobs::lanes() - 1)); }
    };
    static HelperPool pool;
    return pool;
}

} // namespace

OrderedJobs::OrderedJobs() : shared_(std::make_shared<Shared>())
{
    for (int lane = 1; lane < lanes(); ++lane)
        helperThreads().start([shared = shared_, lane] { shared->help(lane); });
}

// Only the jobs under way are waited for: a helper still waiting for work, or
// not yet started, finds the queue closed whenever it gets to run.
OrderedJobs::~OrderedJobs()
{
    std::unique_lock lock(shared_->mutex);
    shared_->closing = true;
    shared_->changed.notify_all();
    shared_->changed.wait(lock, [&] { return shared_->running == 0; });
}

int OrderedJobs::lanes()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void OrderedJobs::add(Job job)
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->entries.push_back({std::move(job), false, {}});
    }
    shared_->changed.notify_one();
}

void OrderedJobs::awaitAll()
{
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    while (s.runNext(lock, 0)) {}
    s.changed.wait(lock, [&] { return s.running == 0; });
    for (const Shared::Entry& entry : s.entries)
        if (entry.failure)
            std::rethrow_exception(entry.failure);
}

} // namespace fdu
