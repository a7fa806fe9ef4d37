/*
 * Checks the order, capacity and error rules of the queue that carries callbacks from other
 * threads to the one that calls Drain. Post adds a callback and reports whether there was room;
 * Drain runs what is queued and returns a count. The last test goes through a running engine
 * instead, where a post tied to a component handle runs only while that component exists.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/MainThreadQueue.h"

namespace {

TEST(MainThreadQueue, EightProducersDeliverEveryEntryOnceInOrderPerProducer) {
    constexpr int producers = 8;
    constexpr int perProducer = 2000;
    // Room for all 16000 entries, so no post is refused even if the producers finish before the
    // first drain.
    rt::MainThreadQueue queue(producers * perProducer);
    std::vector<std::vector<int>> received(producers);  // touched by the draining thread only
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            // Each producer announces itself and spins until all eight are up, so the threads post
            // at the same time rather than one after another.
            ++ready;
            while (ready.load() < producers) std::this_thread::yield();
            for (int i = 0; i < perProducer; ++i)
                ASSERT_TRUE(queue.Post([&received, p, i] { received[p].push_back(i); }));
        });
    }
    std::size_t total = 0;
    while (total < static_cast<std::size_t>(producers * perProducer)) total += queue.Drain();
    for (auto& t : threads) t.join();
    // Adds nothing when each entry ran once; a duplicate still queued would push the total past
    // 16000.
    total += queue.Drain();
    EXPECT_EQ(total, static_cast<std::size_t>(producers * perProducer));
    for (int p = 0; p < producers; ++p) {
        ASSERT_EQ(received[p].size(), static_cast<std::size_t>(perProducer));
        for (int i = 0; i < perProducer; ++i) ASSERT_EQ(received[p][i], i);
    }
}

TEST(MainThreadQueue, CallbackQueuedWhileDrainingWaitsForTheNextDrain) {
    rt::MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    // The inner post happens during this drain, yet the count is 1: a callback that keeps
    // reposting itself cannot trap a drain in an endless loop.
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, FullQueueRefusesNewEntriesAndKeepsTheQueuedOnes) {
    rt::MainThreadQueue queue(3);
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.Post([&, i] { ran.push_back(i); }));
    EXPECT_FALSE(queue.Post([&] { ran.push_back(99); }));
    EXPECT_EQ(queue.Size(), 3u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(queue.Post([&] { ran.push_back(3); })) << "room again after a drain";
}

TEST(MainThreadQueue, ThrowingCallbackDoesNotStopTheDrain) {
    rt::MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(0);
        throw std::runtime_error("bad");
    });
    queue.Post([&] {
        ran.push_back(1);
        // An int is not a std::exception, so a handler for that type alone would let it escape the
        // drain.
        throw 7;
    });
    queue.Post([&] { ran.push_back(2); });
    EXPECT_NO_THROW(queue.Drain());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(queue.Empty());
}

TEST(MainThreadQueue, EntryForADestroyedComponentIsDropped) {
    rt::Engine engine;
    rt::GameObject* o = engine.CreateObject("O");
    const rt::Handle<rt::Component> c(o->AddComponent<rt::Component>());
    bool ran = false;
    rt::MainQueue().Post(c, [&] { ran = true; });
    // Destruction waits for the end of the frame, so the handle still resolves when the first
    // drain runs; the second post finds it empty.
    o->Destroy();
    engine.Frame();  // the drain comes first in a frame, destruction last
    EXPECT_TRUE(ran);
    ran = false;
    ASSERT_FALSE(c);
    rt::MainQueue().Post(c, [&] { ran = true; });
    engine.Frame();
    EXPECT_FALSE(ran);
}

}  // namespace
