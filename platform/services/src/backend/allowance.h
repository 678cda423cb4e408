// How many new player records each address may still make: a few at once, then one a while. It keeps a
// caller who makes up installation tokens from filling the disk with records.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace services::backend {

class Allowance {
public:
    static constexpr double kAtOnce = 20;
    static constexpr double kSecondsEach = 30;

    // Takes one for the address at this time, in seconds; false when it has none left.
    bool take(const std::string& address, double now);

private:
    struct Left {
        double count = kAtOnce;
        double since = 0;
    };
    static constexpr std::size_t kMostAddresses = 10'000;

    std::mutex m_mutex;
    std::map<std::string, Left> m_left;
};

} // namespace services::backend
