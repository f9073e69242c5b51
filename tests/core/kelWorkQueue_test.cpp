// The queue that hands items to a thread of its own: the order kept, the giver not held up beyond
// what may wait, and a stop that lets the rest go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "core/kelWorkQueue.h"

namespace {

// Work that waits at its first item until let go.
struct HeldWork {
    std::promise<void> letGo;
    std::shared_future<void> gate = letGo.get_future().share();
    std::vector<int> done;
    std::thread::id worker;
    bool work(int& item) {
        if (done.empty()) gate.wait();
        worker = std::this_thread::get_id();
        done.push_back(item);
        return item >= 0;
    }
};

} // namespace

TEST(WorkQueue, WorksThroughTheItemsInOrderWhileTheGiverGoesOn) {
    HeldWork held;
    kelWorkQueue<int> queue([&](int& item) { return held.work(item); }, 2);
    // The first item is taken at once and held; two more may wait.
    EXPECT_TRUE(queue.put(1));
    EXPECT_TRUE(queue.put(2));
    EXPECT_TRUE(queue.put(3));
    std::atomic<bool> fourthIn{false};
    std::thread giver([&] {
        queue.put(4);
        fourthIn = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fourthIn) << "no more than two wait";
    held.letGo.set_value();
    giver.join();
    EXPECT_TRUE(queue.finish());
    EXPECT_EQ(held.done, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(held.worker, std::this_thread::get_id());
}

TEST(WorkQueue, AStopLetsTheRestGoAndRefusesWhatComesAfter) {
    HeldWork held;
    kelWorkQueue<int> queue([&](int& item) { return held.work(item); }, 4);
    for (int item : {1, -2, 3}) EXPECT_TRUE(queue.put(item));
    held.letGo.set_value();
    EXPECT_FALSE(queue.finish());
    EXPECT_EQ(held.done, (std::vector<int>{1, -2})) << "the item after the stop is let go undone";
    EXPECT_FALSE(queue.put(5));
    EXPECT_EQ(held.done.size(), 2u);
}

TEST(WorkQueue, NothingGivenStartsNoThreadAndEndsWell) {
    kelWorkQueue<int> queue([](int&) { return false; }, 1);
    EXPECT_TRUE(queue.finish());
}
