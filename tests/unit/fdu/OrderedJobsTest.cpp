// Jobs shared between helper threads and the caller: each runs once, awaitAll
// returns only after all ran and passes on what one threw, and a queue given up
// early waits for the jobs under way (they use the caller's data) but runs no
// others.
#include "fdu/OrderedJobs.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using fdu::OrderedJobs;
using namespace std::chrono_literals;

TEST(OrderedJobs, EachJobRunsOnceOnAKnownLane)
{
    constexpr size_t Count = 300;
    std::vector<std::atomic<int>> runs(Count);
    std::vector<size_t> squares(Count);
    std::atomic<bool> laneOutOfRange{false};
    {
        OrderedJobs jobs;
        for (size_t k = 0; k < Count; ++k) {
            jobs.add([&, k](int lane) {
                laneOutOfRange = laneOutOfRange || lane < 0 || lane >= OrderedJobs::lanes();
                ++runs[k];
                squares[k] = k * k;
            });
            if (k == Count / 2)
                std::this_thread::sleep_for(5ms); // the helpers take some while jobs are still being added
        }
        jobs.awaitAll();
        for (size_t k = 0; k < Count; ++k)
            EXPECT_EQ(squares[k], k * k) << "job " << k << " seen done by the caller";
    }
    for (size_t k = 0; k < Count; ++k)
        EXPECT_EQ(runs[k], 1) << "job " << k;
    EXPECT_FALSE(laneOutOfRange);
}

TEST(OrderedJobs, AwaitAllPassesOnWhatAJobThrew)
{
    OrderedJobs jobs;
    std::atomic<int> done{0};
    for (int k = 0; k < 8; ++k)
        jobs.add([&, k](int) {
            if (k == 3)
                throw std::runtime_error("job 3");
            ++done;
        });
    EXPECT_THROW(jobs.awaitAll(), std::runtime_error);
    EXPECT_EQ(done, 7) << "the others still ran";
}

TEST(OrderedJobs, GivenUpEarlyItFinishesTheJobsUnderWayAndDropsTheRest)
{
    if (OrderedJobs::lanes() < 2)
        GTEST_SKIP() << "no helper threads on this machine: every job runs in awaitAll, none is under way early";
    std::atomic<int> started{0}, finished{0};
    {
        OrderedJobs jobs;
        for (int k = 0; k < 1000; ++k)
            jobs.add([&](int) {
                ++started;
                std::this_thread::sleep_for(200us);
                ++finished;
            });
        std::this_thread::sleep_for(2ms);
    }
    const int atEnd = started;
    EXPECT_EQ(finished, atEnd) << "a job under way ends before the queue is gone";
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(started, atEnd) << "no job starts once the queue is gone";
    EXPECT_LT(atEnd, 1000);
}
