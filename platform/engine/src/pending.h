// What the driven clock needs of the work that finishes outside the frame (engine/pending_work.h).
#pragma once

#include <cstddef>

namespace engine::pending {

// Waits, for at most the given real time, until no PendingWork exists and every socket passed to
// expectInput() can be read (or has gone). The expected sockets are forgotten then, each time. True when
// all settled in time.
bool waitForSettled(double maxSeconds);

// How many PendingWork exist now.
std::size_t outstanding();

// Drops the tasks posted and not run yet, with the work they hold, and forgets the expected sockets: for a
// test that leaves no work behind for the next one.
void discardPosted();

} // namespace engine::pending
