#include "SectionPackQueue.h"

#include "SectionPacker.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <utility>

namespace fdu {

struct SectionPackQueue::Shared {
    struct Job {
        QByteArray plain;
        QByteArray packed;
        bool waiting = false; // still to be packed by some thread
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Job> jobs; // guarded by mutex, like every member below
    size_t next = 0;       // first job no thread has taken
    int packing = 0;       // jobs taken and not yet done
    bool closed = false;   // no more jobs will be added
    bool failed = false;   // a job ran out of memory

    // Takes the next job and packs it outside the lock; false when there is none.
    // `packer` is made on the first job, so a helper with nothing to do allocates nothing.
    bool packOne(std::unique_lock<std::mutex>& lock, std::optional<SectionPacker>& packer)
    {
        while (next < jobs.size() && !jobs[next].waiting)
            ++next;
        if (next == jobs.size())
            return false;
        const size_t k = next++;
        jobs[k].waiting = false;
        const QByteArray plain = std::exchange(jobs[k].plain, {});
        ++packing;
        lock.unlock();
        QByteArray packed;
        bool ok = true;
        try {
            if (!packer)
                packer.emplace();
            packed = packer->pack(plain);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
        lock.lock();
        jobs[k].packed = std::move(packed);
        failed = failed || !ok;
        --packing;
        changed.notify_all();
        return true;
    }

    void help(std::stop_token stop)
    {
        std::optional<SectionPacker> packer;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            if (!packOne(lock, packer)) {
                if (closed)
                    return;
                changed.wait(lock);
            }
        }
    }
};

namespace {

int helperCount()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return int(std::clamp(cores, 1u, 4u)) - 1;
}

} // namespace

SectionPackQueue::SectionPackQueue() : shared_(std::make_shared<Shared>())
{
    for (int i = 0; i < helperCount(); ++i)
        helpers_.emplace_back([shared = shared_](std::stop_token stop) { shared->help(stop); });
}

SectionPackQueue::~SectionPackQueue()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
        for (std::jthread& helper : helpers_)
            helper.request_stop();
    }
    shared_->changed.notify_all();
    // The jthreads join here, each after the job it is on.
}

void SectionPackQueue::add(const QByteArray& plain)
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back({plain, {}, true});
    }
    shared_->changed.notify_one();
}

void SectionPackQueue::addPacked(const QByteArray& packed)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back({{}, packed, false});
}

std::vector<QByteArray> SectionPackQueue::finish()
{
    Shared& s = *shared_;
    std::optional<SectionPacker> packer;
    std::unique_lock lock(s.mutex);
    s.closed = true;
    s.changed.notify_all();
    while (s.packOne(lock, packer)) {}
    s.changed.wait(lock, [&] { return s.packing == 0; });
    if (s.failed)
        throw std::bad_alloc();
    std::vector<QByteArray> packed;
    packed.reserve(s.jobs.size());
    for (Shared::Job& job : s.jobs)
        packed.push_back(std::move(job.packed));
    return packed;
}

} // namespace fdu
