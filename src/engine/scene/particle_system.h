#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_config.h"

namespace ondavel {

struct SpriteFrame;

// A particle effect: an emitter at this node's origin that sends out particles as its description says (the
// format is in particle_config.h), drawn as one batch of quads. It emits from the moment it is on the stage; chance
// comes from `engine().random()`, so a seeded run repeats. A missing or bad file logs one error line and makes an
// empty system, which draws nothing.
class ParticleSystem : public Node {
public:
    using PositionType = ParticleConfig::PositionType;

    // A file known to `engine().particles()`.
    explicit ParticleSystem(std::string_view file);
    explicit ParticleSystem(std::shared_ptr<const ParticleConfig> config);
    ONDAVEL_CLONEABLE(ParticleSystem)

    // Starts afresh: the particles alive vanish and the emitter runs again from the start of its duration.
    void resetSystem();
    // Stops emitting; the particles alive live out their lives.
    void stopSystem();
    // Whether the emitter is emitting.
    bool isActive() const { return _active; }
    size_t particleCount() const { return _particles.size(); }
    // Once the emitter has stopped (its duration is over, or stopSystem) and the last particle has died, the system
    // removes itself from its parent.
    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    bool autoRemoveOnFinish() const { return _autoRemove; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType positionType() const { return _positionType; }
    // The picture of every particle, in place of the description's texture.
    void setFrame(std::shared_ptr<SpriteFrame> frame) { _frame = std::move(frame); }
    const std::shared_ptr<const ParticleConfig>& config() const { return _config; }

protected:
    ParticleSystem(const ParticleSystem& other);
    void onEnter() override;
    void update(double dt) override;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    struct Particle {
        Vec2 position;     // from the emitter, in this node's space
        Vec2 birthOrigin;  // the emitter's world place at emission, where a free particle stays
        Vec2 velocity;
        float radialAccel;
        float tangentialAccel;
        float angle;  // radius mode: degrees counter-clockwise
        float turnRate;
        float radius;
        float radiusRate;
        float size;
        float sizeRate;
        glm::vec4 color;
        glm::vec4 colorRate;
        float spin;
        float spinRate;
        float timeLeft;
    };

    void emit(Vec2 worldOrigin);
    void advance(Particle& p, float dt) const;

    std::shared_ptr<const ParticleConfig> _config;
    std::shared_ptr<SpriteFrame> _frame;
    PositionType _positionType = PositionType::free;
    bool _autoRemove = false;
    bool _active = false;
    double _elapsed = 0;
    double _emitted = 0;  // since the start, counting those that found no place
    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

}  // namespace ondavel
