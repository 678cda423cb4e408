// The relay under load: the time an update takes from one peer to the other, through the relay and through a
// bare TCP forwarder, and with many matches at once.
#pragma once

#include <vector>

namespace bench {

struct Latencies {
    std::vector<double> milliseconds;
    double percentile(double share) const;
};

// One pair, `updates` updates one after another, through a relay started in this process.
Latencies relayPair(int updates);
// The same bytes through a forwarder that only copies them from one socket to the other.
Latencies barePair(int updates);
// Many matches at once: from each update's planned moment to its arrival, and how late the senders were.
struct CrowdLatencies {
    Latencies delivered;
    Latencies sentLate;
    int lost = 0;
};
// `matches` pairs at once, each sending `rounds` updates, one in each tenth of a second at a moment of its
// own, from `threads` sending and as many receiving threads.
CrowdLatencies relayMatches(int matches, int rounds, int threads);

} // namespace bench
