#include "core/util/random.h"

#include <cstdlib>

#include "engine/clock.h"

namespace rng {

void seedWithTime() {
    srand48(static_cast<long>(engine::clock::seconds()));
}

void seedWithTimeSquared() {
    const auto t = static_cast<long>(engine::clock::seconds());
    // The product wraps as the C library's long does; only the low 48 bits seed.
    srand48(static_cast<long>(static_cast<unsigned long>(t) * static_cast<unsigned long>(t)));
}

long next() {
    return lrand48();
}

int below(int bound) {
    return bound > 0 ? static_cast<int>(lrand48() % bound) : 0;
}

} // namespace rng
