#include "OrderedJobs.h"

#include <algorithm>

namespace fdu {

struct OrderedJobs::Shared {
    enum class State { Waiting, Running, Done };
    struct Entry {
        Job job;
        State state = State::Waiting;
        std::exception_ptr failure;
    };
    explicit Shared(size_t ahead) : lookahead(ahead) {}

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by mutex, like every member below.
    std::vector<Entry> entries;
    size_t next = 0;    // first job no thread has taken
    size_t awaited = 0; // highest job a caller has asked for
    bool closing = false;
    const size_t lookahead;

    bool helperMayTake() const { return next < entries.size() && (next <= awaited || next - awaited <= lookahead); }

    // Runs job k (already marked Running) outside the lock.
    void run(std::unique_lock<std::mutex>& lock, size_t k, int lane)
    {
        Job job = std::move(entries[k].job);
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(lane);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        entries[k].failure = failure;
        entries[k].state = State::Done;
        changed.notify_all();
    }

    void help(int lane)
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return closing || helperMayTake(); });
            if (closing)
                return;
            const size_t k = next++;
            entries[k].state = State::Running;
            run(lock, k, lane);
        }
    }

    void await(std::unique_lock<std::mutex>& lock, size_t k)
    {
        awaited = std::max(awaited, k);
        changed.notify_all();
        // Jobs before k that no helper has taken run here first, so the order holds.
        while (next <= k) {
            const size_t j = next++;
            entries[j].state = State::Running;
            run(lock, j, 0);
        }
        changed.wait(lock, [&] { return entries[k].state == State::Done; });
        if (entries[k].failure)
            std::rethrow_exception(entries[k].failure);
    }
};

OrderedJobs::OrderedJobs(size_t lookahead) : shared_(std::make_shared<Shared>(lookahead))
{
    for (int lane = 1; lane < lanes(); ++lane)
        helpers_.emplace_back([shared = shared_, lane] { shared->help(lane); });
}

OrderedJobs::~OrderedJobs()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->closing = true;
    }
    shared_->changed.notify_all();
    // The helpers join here.
}

int OrderedJobs::lanes()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

size_t OrderedJobs::add(Job job)
{
    size_t k = 0;
    {
        const std::lock_guard lock(shared_->mutex);
        k = shared_->entries.size();
        shared_->entries.push_back({std::move(job), Shared::State::Waiting, {}});
    }
    shared_->changed.notify_all();
    return k;
}

void OrderedJobs::await(size_t k)
{
    std::unique_lock lock(shared_->mutex);
    shared_->await(lock, k);
}

void OrderedJobs::awaitAll()
{
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    const size_t count = s.entries.size();
    if (count == 0)
        return;
    s.awaited = count - 1;
    s.changed.notify_all();
    // The caller takes whatever job is next rather than waiting on one a helper runs.
    while (s.next < count) {
        const size_t k = s.next++;
        s.entries[k].state = Shared::State::Running;
        s.run(lock, k, 0);
    }
    s.changed.wait(lock, [&] {
        return std::all_of(s.entries.begin(), s.entries.end(),
                           [](const Shared::Entry& e) { return e.state == Shared::State::Done; });
    });
    for (const Shared::Entry& entry : s.entries)
        if (entry.failure)
            std::rethrow_exception(entry.failure);
}

} // namespace fdu
