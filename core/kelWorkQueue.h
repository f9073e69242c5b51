// Items handed from one thread to a thread of its own, which works through them in the order given:
// the giver goes on with its own work meanwhile. At most `waiting` items wait; put waits while there
// are more, so that a slow worker does not make the giver hold everything in memory. The work answers
// false to stop: the items after it are let go undone, and put answers false from then on.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

template <typename Item>
class kelWorkQueue {
public:
    kelWorkQueue(std::function<bool(Item&)> work, size_t waiting) : work(std::move(work)), waiting(waiting ? waiting : 1) {}
    ~kelWorkQueue() { finish(); }
    kelWorkQueue(const kelWorkQueue&) = delete;
    kelWorkQueue& operator=(const kelWorkQueue&) = delete;

    // False, the item let go, once the work has stopped.
    bool put(Item item) {
        std::unique_lock<std::mutex> held(lock);
        changed.wait(held, [&] { return items.size() < waiting || stopped; });
        if (stopped) return false;
        items.push_back(std::move(item));
        // The thread starts with the first item, so that a giver that has nothing to give starts none.
        if (!thread.joinable()) thread = std::thread([this] { workThrough(); });
        changed.notify_all();
        return true;
    }
    // Waits until every item given is worked through, or the work stopped: false when it stopped.
    // What the work wrote is the giver's to read once this returns.
    bool finish() {
        {
            std::lock_guard<std::mutex> held(lock);
            ending = true;
        }
        changed.notify_all();
        if (thread.joinable()) thread.join();
        return !stopped;
    }

private:
    void workThrough() {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            changed.wait(held, [&] { return !items.empty() || ending; });
            if (items.empty()) return;
            Item item = std::move(items.front());
            items.pop_front();
            changed.notify_all();  // room for the next item
            held.unlock();
            const bool goOn = work(item);
            held.lock();
            if (!goOn) {
                stopped = true;
                items.clear();
                changed.notify_all();
                return;
            }
        }
    }

    std::function<bool(Item&)> work;
    const size_t waiting;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Item> items;
    bool ending = false;
    bool stopped = false;
    std::thread thread;
};
