/*
 * Takes tasks from other threads for the frame to run, and lets a caller wait until outside work
 * has ended. Tasks queue under one lock until runPostedTasks() takes them; live PendingWork
 * objects are counted under another, beside the sockets awaited. waitForSettled() sleeps until the
 * count is zero, then polls the sockets, both against one deadline. Tasks are run and dropped with
 * neither lock held, since they may post again or release work.
 */
#include "engine/pending_work.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/director.h" // frame.h names Application without declaring it
#include "frame.h"
#include "pending.h"

namespace engine {
namespace {

struct Queue {
    std::mutex lock;
    std::deque<std::function<void()>> tasks;
};

// Never destroyed: workers may post, and release their work, while the program's statics are torn down.
Queue& queue() {
    static Queue& instance = *new Queue;
    return instance;
}

struct Outstanding {
    std::mutex lock;
    std::condition_variable changed;
    std::size_t count = 0;
    std::vector<int> sockets;
};

Outstanding& work() {
    static Outstanding& instance = *new Outstanding;
    return instance;
}

void addWork() {
    Outstanding& state = work();
    const std::lock_guard guard(state.lock);
    ++state.count;
}

// Sockets that can be read, or that report an error or a hang-up, need no more waiting.
std::vector<int> unreadable(const std::vector<int>& sockets, int waitMilliseconds) {
    std::vector<pollfd> polled;
    for (const int socket : sockets) {
        polled.push_back({socket, POLLIN, 0});
    }
    if (poll(polled.data(), polled.size(), waitMilliseconds) < 0) {
        // An interrupted poll has told nothing about the sockets, so all of them go back to be
        // polled again.
        return errno == EINTR ? sockets : std::vector<int>{};
    }
    std::vector<int> left;
    for (const pollfd& entry : polled) {
        if (entry.revents == 0) {
            left.push_back(entry.fd);
        }
    }
    return left;
}

} // namespace

void post(std::function<void()> task) {
    if (!task) {
        return;
    }
    Queue& state = queue();
    const std::lock_guard guard(state.lock);
    state.tasks.push_back(std::move(task));
}

PendingWork::PendingWork() {
    addWork();
}

// A copy counts as work of its own, so when a task holding one is copied, the count reaches zero
// only after the last copy has gone.
PendingWork::PendingWork(const PendingWork&) {
    addWork();
}

PendingWork::~PendingWork() {
    Outstanding& state = work();
    {
        const std::lock_guard guard(state.lock);
        --state.count;
    }
    // Notified after the lock is released, so that a woken waiter does not run straight into it.
    state.changed.notify_all();
}

void expectInput(int socket) {
    // poll() ignores a negative descriptor and reports no event for it, so it would hold up the
    // wait until the deadline.
    if (socket < 0) {
        return;
    }
    Outstanding& state = work();
    const std::lock_guard guard(state.lock);
    if (std::find(state.sockets.begin(), state.sockets.end(), socket) == state.sockets.end()) {
        state.sockets.push_back(socket);
    }
}

void forgetInput(int socket) {
    Outstanding& state = work();
    const std::lock_guard guard(state.lock);
    std::erase(state.sockets, socket);
}

namespace frame {

void runPostedTasks() {
    Queue& state = queue();
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard guard(state.lock);
        // Taking the whole queue at once means that a task posted by a running task waits for the
        // next call; one that posts itself again cannot keep this loop going.
        due.swap(state.tasks);
    }
    while (!due.empty()) {
        const std::function<void()> task = std::move(due.front());
        // Removed before it runs, so a task that throws is not put back. If A, B and C are due, A
        // posts D and B throws, the queue is left as C, D.
        due.pop_front();
        try {
            task();
        } catch (...) {
            // What was due stays due, ahead of anything posted since.
            const std::lock_guard guard(state.lock);
            state.tasks.insert(state.tasks.begin(), std::make_move_iterator(due.begin()),
                               std::make_move_iterator(due.end()));
            throw;
        }
    }
}

} // namespace frame

namespace pending {

bool waitForSettled(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers both waits: of 2 seconds, 1.5 spent on the count leave 0.5 for the
    // sockets.
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    Outstanding& state = work();
    std::vector<int> sockets;
    {
        std::unique_lock guard(state.lock);
        const bool settled = state.changed.wait_until(guard, deadline, [&] { return state.count == 0; });
        // Taken even when the count did not settle, so these sockets do not burden the next wait.
        // From here on forgetInput() no longer affects this one.
        sockets.swap(state.sockets);
        if (!settled) {
            return false;
        }
    }
    while (!sockets.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The time is cut to whole milliseconds, so less than one left counts as run out. A
        // negative wait must not reach poll(), which would then block without limit.
        if (left.count() <= 0) {
            return false;
        }
        sockets = unreadable(sockets, static_cast<int>(left.count()));
        if (sockets.empty()) {
            return true;
        }
    }
    return true;
}

std::size_t outstanding() {
    Outstanding& state = work();
    const std::lock_guard guard(state.lock);
    return state.count;
}

void discardPosted() {
    std::deque<std::function<void()>> dropped;
    {
        Queue& state = queue();
        const std::lock_guard guard(state.lock);
        dropped.swap(state.tasks);
    }
    // Outside the lock: a dropped task may hold work, whose end takes the other lock.
    dropped.clear();
    Outstanding& state = work();
    const std::lock_guard guard(state.lock);
    // The count is not reset: it follows the live PendingWork objects, and the copies held by the
    // dropped tasks have left it by now.
    state.sockets.clear();
}

} // namespace pending
} // namespace engine
