#include "platform/engine/Random.h"

#include <random>

namespace vs {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
// Uniform in [0, 1] with 24 bits, identical on every platform (the standard
// distributions are not required to give the same numbers everywhere).
float Unit() { return static_cast<float>(Generator()() >> 8) / static_cast<float>(0xFFFFFF); }
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Unit();
}

float Random::value() { return Unit(); }

}  // namespace vs
