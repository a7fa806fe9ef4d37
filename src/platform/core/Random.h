// The shared random generator; seeded from the command line in deterministic runs.
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed = 5489u) : engine(seed) {}
    void Seed(std::uint64_t seed) { engine.seed(seed); }
    // Uniform over [min, max], both ends included; the same sequence on every platform.
    float Range(float min, float max) {
        const double u = static_cast<double>(engine()) / static_cast<double>(std::mt19937_64::max());
        return static_cast<float>(min + (static_cast<double>(max) - min) * u);
    }
    // Uniform integer from min to max, both ends included.
    int RangeInt(int min, int max) {
        if (max <= min) return min;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
        return static_cast<int>(min + static_cast<std::int64_t>(engine() % span));
    }

private:
    std::mt19937_64 engine;
};

}  // namespace rt
