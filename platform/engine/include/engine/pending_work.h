// Work that finishes outside the frame: how it gets back to the main thread, and how a driven clock waits for
// it.
#pragma once

#include <functional>

namespace engine {

// Runs the task on the main thread at the start of a later frame, in the order of posting. Safe on any
// thread.
void post(std::function<void()> task);

// While one exists a driven clock holds the next frame back. The real clock never waits.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&);
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();
};

// Asks a driven clock to wait, for a bounded time, until the socket can be read before it runs the next
// frame.
void expectInput(int socket);
// Withdraws expectInput() for the socket: what it was to bring has been read already, so a driven clock must
// not wait for more.
void forgetInput(int socket);

} // namespace engine
