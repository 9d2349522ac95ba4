// Jobs shared between helper threads and the caller: each runs once, await
// returns only after its job ran and passes on what it threw, helpers stay
// within their lookahead, and a queue given up early neither hangs nor runs
// jobs after it is gone.
#include "OrderedJobs.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using fdu::OrderedJobs;

TEST(OrderedJobs, EachJobRunsOnceAndAwaitSeesItsWork)
{
    constexpr size_t Count = 300;
    for (const size_t lookahead : {size_t(0), size_t(2), std::numeric_limits<size_t>::max()}) {
        std::vector<std::atomic<int>> runs(Count);
        std::vector<size_t> squares(Count);
        std::atomic<size_t> lastAwaited{0};
        std::atomic<long> furthestAhead{0};
        {
            OrderedJobs jobs(lookahead);
            for (size_t k = 0; k < Count; ++k)
                jobs.add([&, k](int lane) {
                    ASSERT_GE(lane, 0);
                    ASSERT_LT(lane, OrderedJobs::lanes());
                    ++runs[k];
                    squares[k] = k * k;
                    long ahead = long(k) - long(lastAwaited.load());
                    for (long seen = furthestAhead; ahead > seen && !furthestAhead.compare_exchange_weak(seen, ahead);)
                        ;
                });
            // Time for the helpers to run as far ahead as they may.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            for (size_t k = 0; k < Count; ++k) {
                lastAwaited = k;
                jobs.await(k);
                EXPECT_EQ(squares[k], k * k) << "lookahead " << lookahead << ", job " << k;
            }
            jobs.awaitAll();
        }
        for (size_t k = 0; k < Count; ++k)
            EXPECT_EQ(runs[k], 1) << "lookahead " << lookahead << ", job " << k;
        if (lookahead < Count)
            EXPECT_LE(furthestAhead, long(lookahead)) << "helpers ran too far ahead";
    }
}

TEST(OrderedJobs, AwaitPassesOnWhatTheJobThrew)
{
    OrderedJobs jobs;
    std::atomic<int> done{0};
    for (int k = 0; k < 8; ++k)
        jobs.add([&, k](int) {
            if (k == 3)
                throw std::runtime_error("job 3");
            ++done;
        });
    EXPECT_NO_THROW(jobs.await(2));
    EXPECT_THROW(jobs.await(3), std::runtime_error);
    EXPECT_THROW(jobs.awaitAll(), std::runtime_error);
    EXPECT_EQ(done, 7) << "the others still ran";
}

TEST(OrderedJobs, GivenUpEarlyItStopsWithoutRunningTheRest)
{
    std::atomic<int> started{0};
    {
        OrderedJobs jobs;
        for (int k = 0; k < 1000; ++k)
            jobs.add([&](int) {
                ++started;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            });
    }
    const int atEnd = started;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(started, atEnd) << "no job runs once the queue is gone";
    EXPECT_LT(atEnd, 1000);
}
