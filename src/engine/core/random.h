#pragma once

#include <cstdint>
#include <random>

namespace ondavel {

// The one source of chance, seeded once, so that a seeded run repeats itself.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _engine(seed) {}
    void seed(uint64_t value) { _engine.seed(value); }
    // A whole number in [low, high].
    int between(int low, int high) {
        if (high < low) return low;
        return std::uniform_int_distribution<int>(low, high)(_engine);
    }
    // A number in [0, 1).
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }
    float range(float low, float high) { return low + static_cast<float>(unit()) * (high - low); }
    uint64_t next() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

}  // namespace ondavel
