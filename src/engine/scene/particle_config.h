#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/random.h"
#include "engine/core/types.h"
#include "engine/render/renderer.h"

namespace ondavel {

// A particle effect as described in its JSON file. Every key but "total" may be left out.
//
//   {
//     "texture": "fx/spark.png",   frame name or image file; none draws plain squares
//     "blend": "additive",         or "normal" (the default)
//     "total": 120,                most particles alive at once (0 to 10000)
//     "rate": 60,                  particles emitted a second; by default total / life
//     "duration": -1,              seconds the emitter runs; -1 (any negative) runs until stopped
//     "positionType": "relative",  "free" (the default): emitted particles keep their place in the world when the
//                                  emitter moves; "relative": they move with it
//     "life": 1.2,                 seconds each particle lives
//     "positionVariance": [20, 4], how far from the emitter a particle may start, each way (gravity mode)
//     "angle": 90,                 direction of emission in degrees, counter-clockwise from +x (90 is up)
//     "mode": "gravity",           or "radius"
//     gravity mode:
//     "speed": 160,                units a second at emission
//     "gravity": [0, -200],        units a second squared
//     "radialAccel": 0,            away from the emitter (negative: towards it)
//     "tangentialAccel": 0,        across that, counter-clockwise
//     radius mode (particles circle the emitter):
//     "radius": {"start": 100, "end": 0},
//     "turnRate": 180,             degrees a second, counter-clockwise
//     both:
//     "size": {"start": 24, "end": 4},                   units; the end defaults to the start, and one value
//                                                        ("size": 24) serves as both
//     "color": {"start": [255, 200, 60, 255], "end": [255, 60, 0, 0]},   straight RGBA, 0 to 255
//     "spin": {"start": 0, "end": 180}                   degrees, clockwise
//   }
//
// Any number of a particle may come with a variance, `{"value": 1.2, "variance": 0.3}`: each particle draws its own
// uniformly from value - variance to value + variance. A colour's variance is an RGBA array too.
struct ParticleConfig {
    static constexpr int maxTotal = 10000;

    // A number with a variance.
    struct Ranged {
        float value = 0;
        float variance = 0;
        float pick(Random& random) const { return value + variance * static_cast<float>(random.unit() * 2 - 1); }
    };
    // A straight RGBA colour in 0..1, with a variance per channel.
    struct RangedColor {
        glm::vec4 value{1, 1, 1, 1};
        glm::vec4 variance{0, 0, 0, 0};
        glm::vec4 pick(Random& random) const;
    };
    enum class Mode : uint8_t { gravity, radius };
    enum class PositionType : uint8_t { free, relative };

    std::string texture;
    BlendMode blend = BlendMode::normal;
    int total = 0;
    float rate = 0;
    float duration = -1;
    PositionType positionType = PositionType::free;
    Ranged life{1, 0};
    Vec2 positionVariance{0, 0};
    Ranged angle{90, 0};
    Mode mode = Mode::gravity;
    Ranged speed;
    Vec2 gravity{0, 0};
    Ranged radialAccel;
    Ranged tangentialAccel;
    Ranged startRadius;
    Ranged endRadius;
    Ranged turnRate;
    Ranged startSize{16, 0};
    Ranged endSize{16, 0};
    RangedColor startColor;
    RangedColor endColor;
    Ranged startSpin;
    Ranged endSpin;

    // Reads a description; on failure returns nothing and says why in `error`.
    static std::optional<ParticleConfig> parse(std::string_view json, std::string& error);
};

}  // namespace ondavel
