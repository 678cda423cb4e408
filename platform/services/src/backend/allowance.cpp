/*
 * Keeps a refilling count for each address and takes one from it per call, under a single mutex.
 */
#include "backend/allowance.h"

#include <algorithm>

namespace services::backend {

bool Allowance::take(const std::string& address, double now) {
    const std::lock_guard lock(m_mutex);
    const auto refilled = [now](const Left& left) {
        // An address that spent all 20 at second 0 has 1.5 at second 45: one is taken and 0.5
        // remains.
        return std::min(kAtOnce, left.count + (now - left.since) / kSecondsEach);
    };
    // An address whose allowance is whole again is as good as unknown.
    if (m_left.size() >= kMostAddresses)
        std::erase_if(m_left, [&](const auto& entry) { return refilled(entry.second) >= kAtOnce; });
    const auto [found, added] = m_left.try_emplace(address, Left{kAtOnce, now});
    Left& left = found->second;
    left.count = refilled(left);
    // Moved on a refusal too, since count already includes the time up to now.
    left.since = now;
    if (left.count < 1)
        return false;
    left.count -= 1;
    return true;
}

} // namespace services::backend
