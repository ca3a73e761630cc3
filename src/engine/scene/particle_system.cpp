/*
 * Runs a particle emitter and draws its particles. Each update ages the living particles, erases
 * the dead and then emits what the elapsed time calls for; draw turns what is left into one batch
 * of quads. Chance enters only in `emit`, which fixes a particle's start values and its rates of
 * change, so `advance` merely adds them up. Without a description the system stays inactive, asks
 * for no updates and holds no particles.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/particle_library.h"

namespace ondavel {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846F / 180.0F;
// Lets a frame of 1/60 s count as a sixtieth of the emission even when the sum of the frames falls a hair short.
constexpr double kEmissionSlack = 1e-6;
constexpr int kQuadCorners = 4;

// Direction for an angle counter-clockwise from +x: 90 gives about (0, 1).
Vec2 unitAt(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

// Clamped first so that the result fits a byte; 0.5 rounds to 128.
uint8_t toByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0F, 1.0F) * 255.0F));
}

std::shared_ptr<SpriteFrame> frameFor(const ParticleConfig* config) {
    if (!config || config->texture.empty()) return nullptr;
    return engine().frames().frameOrFile(config->texture);
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : ParticleSystem(engine().particles().find(file)) {}

// `_frame` is made from `_config`, not from the parameter, which has been moved from by then. This
// relies on `_config` being declared before `_frame`.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleConfig> config)
    : _config(std::move(config)), _frame(frameFor(_config.get())) {
    // Copied, because the description is shared: `setPositionType` then changes this system alone.
    if (_config) _positionType = _config->positionType;
    _active = _config != nullptr;
}

// A copy starts afresh, with none of the original's particles.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Node(other),
      _config(other._config),
      _frame(other._frame),
      _positionType(other._positionType),
      _autoRemove(other._autoRemove),
      _active(other._config != nullptr) {}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _elapsed = 0;
    _emitted = 0;
    _active = _config != nullptr;
}

// The elapsed time is kept, and `resetSystem` is what sets the emitter going again.
void ParticleSystem::stopSystem() {
    _active = false;
}

void ParticleSystem::onEnter() {
    if (_config) scheduleUpdate();
}

void ParticleSystem::update(double dt) {
    if (!_config) return;
    const ParticleConfig& c = *_config;
    // Ageing comes before emission, so a new particle is not moved by the frame it is born in, and
    // places freed by the dead can be filled in the same update.
    for (auto& p : _particles) advance(p, static_cast<float>(dt));
    std::erase_if(_particles, [](const Particle& p) { return p.timeLeft <= 0; });

    if (_active) {
        _elapsed += dt;
        const bool forever = c.duration < 0;
        // Time past the duration does not count: with a rate of 60 and a duration of 1, an update
        // that reaches 1.2 seconds brings the total to 60, not 72.
        const double emitting = forever ? _elapsed : std::min(_elapsed, static_cast<double>(c.duration));
        // Counted in doubles: a file may ask for any rate.
        const double due = std::floor(emitting * c.rate + kEmissionSlack);
        const Vec2 origin = toWorld({0, 0});
        // What finds no free place is not emitted later: the emitter keeps its pace.
        for (double i = _emitted; i < due && std::cmp_less(_particles.size(), c.total); ++i) emit(origin);
        // Working with totals loses no fractions: at a rate of 60 and frames of 0.02 s the total
        // goes 1, 2, 3, 4, 6, so the fifth frame emits two.
        _emitted = due;
        // Comes after the emission so that the last stretch is still emitted. A duration of 0 ends
        // at the first update with nothing emitted.
        if (!forever && _elapsed >= c.duration) _active = false;
    }
    // Kept as the last step, so that no member is used once the node has left its parent.
    if (!_active && _particles.empty() && _autoRemove) removeFromParent();
}

// The order and number of draws here decide what a seeded run looks like; adding or moving one
// changes the particles that follow.
void ParticleSystem::emit(Vec2 worldOrigin) {
    const ParticleConfig& c = *_config;
    Random& random = engine().random();
    Particle p{};
    p.birthOrigin = worldOrigin;
    // A large variance can draw a life below 0. Such a particle gets 0 and is erased by the next
    // update.
    p.timeLeft = std::max(c.life.pick(random), 0.0F);
    // Used only as a divisor, so that the rates below stay finite for a life of 0.
    const float life = std::max(p.timeLeft, 1e-6F);

    const float angle = c.angle.pick(random);
    if (c.mode == ParticleConfig::Mode::gravity) {
        p.position = {c.positionVariance.x * static_cast<float>(random.unit() * 2 - 1),
                      c.positionVariance.y * static_cast<float>(random.unit() * 2 - 1)};
        p.velocity = unitAt(angle) * c.speed.pick(random);
        p.radialAccel = c.radialAccel.pick(random);
        p.tangentialAccel = c.tangentialAccel.pick(random);
    } else {
        p.angle = angle;
        p.radius = c.startRadius.pick(random);
        // Linear over the life: from 100 to 0 in 2 seconds is -50 a second. The start must be
        // drawn before its rate, as for size, colour and spin below.
        p.radiusRate = (c.endRadius.pick(random) - p.radius) / life;
        p.turnRate = c.turnRate.pick(random);
        p.position = unitAt(p.angle) * p.radius;
    }
    p.size = std::max(c.startSize.pick(random), 0.0F);
    p.sizeRate = (std::max(c.endSize.pick(random), 0.0F) - p.size) / life;
    p.color = c.startColor.pick(random);
    p.colorRate = (c.endColor.pick(random) - p.color) / life;
    p.spin = c.startSpin.pick(random);
    p.spinRate = (c.endSpin.pick(random) - p.spin) / life;
    _particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    const ParticleConfig& c = *_config;
    p.timeLeft -= dt;
    // A dead particle needs no further work; `update` erases it right after.
    if (p.timeLeft <= 0) return;
    if (c.mode == ParticleConfig::Mode::gravity) {
        const float distance = glm::length(p.position);
        // Exactly at the emitter there is no outward direction. A zero vector turns both
        // accelerations off there instead of dividing by 0.
        const Vec2 radial = distance > 0 ? p.position / distance : Vec2{0, 0};
        const Vec2 tangential{-radial.y, radial.x};
        p.velocity += (c.gravity + radial * p.radialAccel + tangential * p.tangentialAccel) * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.turnRate * dt;
        p.radius += p.radiusRate * dt;
        // Worked out anew from angle and radius, so velocity plays no part in this mode.
        p.position = unitAt(p.angle) * p.radius;
    }
    p.size = std::max(p.size + p.sizeRate * dt, 0.0F);
    // Not clamped here; `toByte` does that when drawing.
    p.color += p.colorRate * dt;
    p.spin += p.spinRate * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Mat3& world) {
    // Also covers a system without a description, since `_config` is read just below.
    if (_particles.empty()) return;
    const BlendMode blend = _config->blend;
    const Color3 tint = displayedColor();
    const float opacity = static_cast<float>(displayedOpacity()) / 255.0F;

    // Texture corners and the picture's shape: lower-left, lower-right, upper-left, upper-right.
    Vec2 uv[kQuadCorners] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    float aspect = 1;  // height over width
    if (_frame && _frame->texture) {
        // These fractions count up from the picture's bottom, whereas the plain coordinates above
        // have 1 at the bottom.
        const Vec2 fractions[kQuadCorners] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < kQuadCorners; ++i) uv[i] = _frame->uvAt(fractions[i]);
        const Size trimmed = _frame->trimmedSize();
        // A particle's size is its width: a 40 by 20 picture gives 0.5, so size 24 is drawn 24
        // wide and 12 high.
        if (trimmed.width > 0) aspect = trimmed.height / trimmed.width;
    }
    // A free particle stays where it was emitted: only the emitter's turn and scale apply to it.
    Mat3 turnAndScale = world;
    turnAndScale[2] = {0, 0, 1};

    _vertices.clear();
    _indices.clear();
    for (const Particle& p : _particles) {
        // Decided at each draw, so a change of position type also affects particles already alive.
        // Every particle has its birth origin stored for this.
        const bool stays = _positionType == PositionType::free;
        const Mat3& m = stays ? turnAndScale : world;
        const Vec2 shift = stays ? p.birthOrigin : Vec2{0, 0};
        const Vec2 half{p.size / 2, p.size * aspect / 2};
        const float c = std::cos(-p.spin * kDegreesToRadians);  // clockwise
        const float s = std::sin(-p.spin * kDegreesToRadians);
        const Vec2 corners[kQuadCorners] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
        const Color3 rgb{toByte(p.color.r * static_cast<float>(tint.r) / 255.0F),
                         toByte(p.color.g * static_cast<float>(tint.g) / 255.0F),
                         toByte(p.color.b * static_cast<float>(tint.b) / 255.0F)};
        const Color4 color = vertexColor(rgb, toByte(p.color.a * opacity), blend);
        // Indices are 16 bits wide: 10000 particles need 40000 vertices, which fits, but a
        // `maxTotal` above 16384 would wrap round.
        const auto base = static_cast<uint16_t>(_vertices.size());
        for (int i = 0; i < kQuadCorners; ++i) {
            const Vec2 k = corners[i];
            // The corner is turned about the particle's own centre first and then moved to its
            // position.
            const Vec2 local = p.position + Vec2{c * k.x - s * k.y, s * k.x + c * k.y};
            _vertices.push_back({transformPoint(m, local) + shift, uv[i], color});
        }
        _indices.insert(_indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                         static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                                         static_cast<uint16_t>(base + 3)});
    }
    renderer.drawTriangles(_frame ? _frame->texture.get() : nullptr, _vertices, _indices, blend, shader().get());
}

}  // namespace ondavel
