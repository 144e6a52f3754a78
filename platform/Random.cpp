/*
 * Seeds a 64-bit Mersenne Twister from the high-resolution clock's tick count, at construction and
 * on request, and draws uniform fractions in [0, 1).
 */
#include "platform/Random.h"

#include <chrono>

ClockRandom::ClockRandom() {
    reseedFromClock();
}

void ClockRandom::reseedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ClockRandom::fraction() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}
