#pragma once
// Packs the sections of one image on a few threads while the writers are still
// making the later ones. The caller adds each section as its writer finishes;
// helper threads (one less than the cores, at most three) pack them in the
// order added, and finish() has the caller pack whatever no helper has taken,
// so the work gets done even when no helper ever runs. The packed bytes are
// those a single SectionPacker gives: the threads change when, never what.

#include <QByteArray>

#include <memory>
#include <thread>
#include <vector>

namespace fdu {

class SectionPackQueue {
public:
    SectionPackQueue();
    ~SectionPackQueue(); // stops and joins the helpers; packing left undone is dropped
    SectionPackQueue(const SectionPackQueue&) = delete;
    SectionPackQueue& operator=(const SectionPackQueue&) = delete;

    // Queues `plain` for packing; its place in the result is the number of sections added before it.
    void add(const QByteArray& plain);
    // A section whose packed bytes are already known takes its place without being packed again.
    void addPacked(const QByteArray& packed);
    // The packed bytes of every section added, in order. Throws std::bad_alloc when
    // a section could not be packed for want of memory.
    std::vector<QByteArray> finish();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::vector<std::jthread> helpers_;
};

} // namespace fdu
