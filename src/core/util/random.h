// The game's chance: the C library's 48-bit generator, seeded from the engine's clock.
#pragma once

namespace rng {

void seedWithTime();
void seedWithTimeSquared();

// The next draw, 0 to 2^31 - 1.
long next();
// The next draw modulo the bound; 0 when the bound is not positive.
int below(int bound);

} // namespace rng
