/*
 * Turns the JSON text of a particle effect into a ParticleConfig or an error message. The text is
 * parsed into a tree, and the root's keys are then copied one after another through small readers
 * that check the shape of a value and throw BadValue when it is wrong. A key left out keeps the
 * default of the struct, and an unknown key is ignored. Both kinds of exception end in `parse`, so
 * a half-filled description is never returned.
 */
#include "engine/scene/particle_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ondavel {
namespace {

using Json = nlohmann::json;
constexpr float kChannelMax = 255;

// Stands for a description that cannot be used; the message says where.
struct BadValue {
    std::string message;
};

float number(const Json& value, std::string_view key) {
    // Read wide: a number beyond the float range is refused, not converted.
    const double out = value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
    // Written as a negated comparison because NaN fails every comparison: a value that is not a
    // number and one that is too large are refused by the same test.
    if (!(std::abs(out) <= std::numeric_limits<float>::max()))
        throw BadValue{fmt::format("\"{}\" is not a number", key)};
    return static_cast<float>(out);
}

ParticleConfig::Ranged ranged(const Json& value, std::string_view key) {
    // `out` starts from zero, not from the field's default: {"variance": 4} alone means 0 give or
    // take 4.
    if (value.is_object()) {
        ParticleConfig::Ranged out;
        if (value.contains("value")) out.value = number(value["value"], key);
        if (value.contains("variance")) out.variance = number(value["variance"], key);
        return out;
    }
    return {number(value, key), 0};
}

Vec2 pair(const Json& value, std::string_view key) {
    if (!value.is_array() || value.size() != 2) throw BadValue{fmt::format("\"{}\" is not [x, y]", key)};
    return {number(value[0], key), number(value[1], key)};
}

glm::vec4 rgba(const Json& value, std::string_view key) {
    if (!value.is_array() || value.size() != 4) throw BadValue{fmt::format("\"{}\" is not [r, g, b, a]", key)};
    glm::vec4 out;
    // A channel of 51 becomes 0.2. Values outside 0 to 255 pass here; `RangedColor::pick` clamps
    // what it draws.
    for (int i = 0; i < 4; ++i) out[i] = number(value[static_cast<size_t>(i)], key) / kChannelMax;
    return out;
}

ParticleConfig::RangedColor rangedColor(const Json& value, std::string_view key) {
    ParticleConfig::RangedColor out;
    // An object without "value" varies around white, the default of RangedColor.
    if (value.is_object()) {
        if (value.contains("value")) out.value = rgba(value["value"], key);
        if (value.contains("variance")) out.variance = rgba(value["variance"], key);
        return out;
    }
    out.value = rgba(value, key);
    return out;
}

std::string text(const Json& value, std::string_view key) {
    if (!value.is_string()) throw BadValue{fmt::format("\"{}\" is not a string", key)};
    return value.get<std::string>();
}

// Reads `key` of `object` with `read` into `out` when it is there.
template <class T, class Read>
void take(const Json& object, const char* key, T& out, Read read) {
    // A key that is there with a null value still goes to the reader, which refuses it; only an
    // absent key keeps the default.
    if (auto it = object.find(key); it != object.end()) out = read(*it, key);
}

// Reads a {"start", "end"} pair, where an end left out is the start, or one value for both.
template <class T, class Read>
void takeStartEnd(const Json& object, const char* key, T& start, T& end, Read read) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // An object with neither key goes to `read` whole, so {"value": 24, "variance": 4} describes
    // both ends. They share the range, but a particle still draws each end separately.
    if (it->is_object() && (it->contains("start") || it->contains("end"))) {
        take(*it, "start", start, read);
        // Set between the two reads, so {"start": 24} ends at 24 and not at the field's own
        // default. With "end" alone, the start keeps its default.
        end = start;
        take(*it, "end", end, read);
    } else {
        start = end = read(*it, key);
    }
}

ParticleConfig read(const Json& root) {
    if (!root.is_object()) throw BadValue{"the description is not an object"};
    ParticleConfig c;
    if (!root.contains("total")) throw BadValue{"\"total\" is missing"};
    const float total = number(root["total"], "total");
    // Checked before the conversion to int, which is undefined for a float that does not fit.
    if (!(total >= 0 && total <= ParticleConfig::maxTotal) || std::floor(total) != total)
        throw BadValue{fmt::format("\"total\" is not a whole number from 0 to {}", ParticleConfig::maxTotal)};
    c.total = static_cast<int>(total);

    take(root, "texture", c.texture, text);
    if (root.contains("blend")) {
        const std::string blend = text(root["blend"], "blend");
        if (blend != "normal" && blend != "additive") throw BadValue{"\"blend\" is neither normal nor additive"};
        c.blend = blend == "additive" ? BlendMode::additive : BlendMode::normal;
    }
    if (root.contains("positionType")) {
        const std::string type = text(root["positionType"], "positionType");
        if (type != "free" && type != "relative") throw BadValue{"\"positionType\" is neither free nor relative"};
        c.positionType =
            type == "relative" ? ParticleConfig::PositionType::relative : ParticleConfig::PositionType::free;
    }
    if (root.contains("mode")) {
        const std::string mode = text(root["mode"], "mode");
        if (mode != "gravity" && mode != "radius") throw BadValue{"\"mode\" is neither gravity nor radius"};
        c.mode = mode == "radius" ? ParticleConfig::Mode::radius : ParticleConfig::Mode::gravity;
    }
    take(root, "duration", c.duration, number);
    take(root, "life", c.life, ranged);
    // The default rate divides by this value. The variance is not checked here, so a drawn life
    // can still fall to 0 or below; `emit` deals with that.
    if (!(c.life.value > 0)) throw BadValue{"\"life\" is not above 0"};
    // Needs both "total" and "life" read first. A total of 120 and a life of 1.2 give 100 a
    // second, just enough to keep every place filled.
    c.rate = static_cast<float>(c.total) / c.life.value;
    take(root, "rate", c.rate, number);
    if (c.rate < 0) throw BadValue{"\"rate\" is negative"};
    take(root, "positionVariance", c.positionVariance, pair);
    take(root, "angle", c.angle, ranged);
    take(root, "speed", c.speed, ranged);
    take(root, "gravity", c.gravity, pair);
    take(root, "radialAccel", c.radialAccel, ranged);
    take(root, "tangentialAccel", c.tangentialAccel, ranged);
    takeStartEnd(root, "radius", c.startRadius, c.endRadius, ranged);
    take(root, "turnRate", c.turnRate, ranged);
    takeStartEnd(root, "size", c.startSize, c.endSize, ranged);
    takeStartEnd(root, "color", c.startColor, c.endColor, rangedColor);
    takeStartEnd(root, "spin", c.startSpin, c.endSpin, ranged);
    return c;
}

}  // namespace

glm::vec4 ParticleConfig::RangedColor::pick(Random& random) const {
    glm::vec4 out;
    // Each channel takes its own draw, even with no variance, so a colour always uses four random
    // numbers. A channel drawn as 1.1 becomes 1.
    for (int i = 0; i < 4; ++i)
        out[i] = std::clamp(value[i] + variance[i] * static_cast<float>(random.unit() * 2 - 1), 0.0F, 1.0F);
    return out;
}

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view json, std::string& error) {
    try {
        return read(Json::parse(json));
    } catch (const Json::exception& e) {
        error = e.what();
    } catch (const BadValue& bad) {
        error = bad.message;
    }
    return std::nullopt;
}

}  // namespace ondavel
