// Memory of the largest list: bytes the database holds after a load (counted by
// this program's operator new and, for Qt's own malloc'd buffers, by the C
// heap), and the peak RSS of `fdutool dump` on the same file.
#include "LargeList.h"
#include "RatioSummary.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"

#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// This is the net of counted minus uncounted, in usable bytes. It is atomic so that allocations
// from any thread add up correctly.
std::atomic<long long> liveBytes{0};

void* counted(size_t size)
{
    // A zero-size request still asks malloc for one byte, so the result is never null, and the
    // null check means only a real failure.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // The usable size includes the allocator's rounding, and uncounted subtracts that same figure,
    // so each new/delete pair nets zero.
    liveBytes += (long long)malloc_usable_size(p);
    return p;
}

void uncounted(void* p)
{
    // Deleting null changes nothing and subtracts nothing.
    if (!p)
        return;
    liveBytes -= (long long)malloc_usable_size(p);
    std::free(p);
}

} // namespace

// Replacing the global operators sends every C++ allocation in this program through the counter,
// including the ones made inside Qt.
void* operator new(size_t size)
{
    return counted(size);
}
void* operator new[](size_t size)
{
    return counted(size);
}
// The nothrow forms turn the bad_alloc thrown by counted into a null return.
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept
{
    uncounted(p);
}
void operator delete[](void* p) noexcept
{
    uncounted(p);
}
// The sized forms ignore the size and use the pointer's usable size, which keeps them consistent
// with counted.
void operator delete(void* p, size_t) noexcept
{
    uncounted(p);
}
void operator delete[](void* p, size_t) noexcept
{
    uncounted(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    uncounted(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    uncounted(p);
}

namespace {

constexpr int Services = 8000;
constexpr double MiB = 1024.0 * 1024.0;
constexpr double DatabaseTarget = 10 * MiB;

// These are file-scope so that main can print them after the runner returns. dumpPeakRss stays at
// -1 if the dump is never measured or fails.
double newBytesHeld = 0;
double heapBytesHeld = 0;
double dumpPeakRss = -1;

// Both counts of what a loaded database holds, the file object gone.
void BM_DatabaseBytes(benchmark::State& state)
{
    const QByteArray image = bench::largeListImage(Services);
    for (auto _ : state) {
        const long long newBefore = liveBytes;
        const size_t heapBefore = mallinfo2().uordblks;
        auto db = std::make_unique<dm::TDM_7xx>();
        {
            fdu::CFdu file(*db);
            if (!file.LoadImage(image).ok())
                state.SkipWithError("the large list does not load");
        }
        newBytesHeld = double(liveBytes - newBefore);
        // uordblks is the malloc heap in use, which also catches buffers allocated with malloc
        // that bypass operator new.
        heapBytesHeld = double(mallinfo2().uordblks - heapBefore);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["new_MiB"] = newBytesHeld / MiB;
    state.counters["heap_MiB"] = heapBytesHeld / MiB;
}
BENCHMARK(BM_DatabaseBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak RSS in KiB of `fdutool dump FILE` with its output thrown away; -1 on failure.
long peakRssOfDump(const QString& path)
{
    const QByteArray file = path.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        // In the child, stdout goes to /dev/null. _exit(127) runs only if execl fails, and it
        // skips the atexit handlers and stdio flushes inherited from the parent.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execl(CE_FDUTOOL, "fdutool", "dump", file.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0)
        return -1;
    int status = 0;
    rusage usage{};
    // wait4 returns the child's resource usage. A failed wait, a death by signal or a nonzero exit
    // code all yield -1.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void BM_DumpPeakRss(benchmark::State& state)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bench::largeListImage(Services)) < 0 || !file.flush()) {
        state.SkipWithError("cannot write the list file");
        return;
    }
    for (auto _ : state)
        dumpPeakRss = double(peakRssOfDump(file.fileName()));
    if (dumpPeakRss < 0)
        state.SkipWithError("fdutool dump failed");
    state.counters["peak_RSS_MiB"] = dumpPeakRss / 1024.0;
}
BENCHMARK(BM_DumpPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const int rc = bench::runWithRatios(argc, argv, {});
    // The larger of the two counts is the one judged against the 10 MiB target.
    const double held = std::max(newBytesHeld, heapBytesHeld);
    std::printf("\n%-44s %10.2f MiB (operator new %.2f, C heap %.2f), target %.0f MiB  %s\n",
                "database of the large list", held / MiB, newBytesHeld / MiB, heapBytesHeld / MiB, DatabaseTarget / MiB,
                held <= DatabaseTarget ? "ok" : "MISSED");
    std::printf("%-44s %10.2f MiB\n", "peak RSS of fdutool dump", dumpPeakRss / 1024.0);
    return rc;
}
