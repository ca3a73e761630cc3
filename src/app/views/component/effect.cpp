/*
 * Builds one skeletal effect from a configuration row and drives it through its plays.
 * Construction copies the row, takes scale, speed and files from it and listens for animation
 * events. play() turns the effect, then starts a track only if the name or count differs from what
 * runs; _playing holds that name and is empty when nothing runs. Each completed loop reaches
 * onComplete(), which ends the effect once the count is met.
 */
#include "app/views/component/effect.h"

#include <numbers>

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/direction.h"
#include "app/utils/res_path.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

EffectConfig rowOf(int effectId) {
    const EffectConfig* row = _C<EffectConfig>().find(effectId);
    if (!row) throw ProgramError(fmt::format("effect id [{}] is invalid", effectId));
    return *row;
}

AnimationSpParams filesOf(const EffectConfig& row) {
    return {.skel = resPath::getEffect(row.animId + ".skel"), .atlas = resPath::getEffect(row.animId + ".atlas")};
}

}  // namespace

Effect::Effect(const EffectParams& params) : Effect(params, rowOf(params.effectId)) {}

// The base class is built first, so filesOf(row) reads the row before it is moved. _times falls
// back to _row.times, so _row must stay declared ahead of it.
Effect::Effect(const EffectParams& params, EffectConfig row)
    : AnimationSp(filesOf(row)),
      _row(std::move(row)),
      _times(params.times.value_or(_row.times)),
      _callback(params.callback),
      _autoRemove(params.autoRemove) {
    setScale(static_cast<float>(_row.scale));
    AnimationSp::setTimeScale(static_cast<float>(_row.speed));
    addEventListener(SkeletonEventKind::complete, [this](const AnimationSpEvent& e) { onComplete(e); });
    addEventListener(SkeletonEventKind::end, [](const AnimationSpEvent&) {});
    addEventListener(SkeletonEventKind::event, [this](const AnimationSpEvent& e) { onKeyed(e); });
}

void Effect::play(std::optional<double> angle, std::string_view animName, std::optional<int> times) {
    std::string name(animName);
    // Only a name other than the default is checked; an unknown one leaves the current animation
    // running.
    if (name != kDefaultAnimation && !hasAnimation(name)) {
        logWarning("invalid animation name [{}] in effect [{}]", name, _row.id);
        return;
    }
    const auto scale = static_cast<float>(_row.scale);
    if (_row.dirType == DirType::MULTI) {
        require(angle.has_value(), fmt::format("effect [{}] faces a direction: it needs an angle", _row.id));
        const Direction dir = direction::getDir(*angle);
        name = dir == Direction::SOUTH ? "1" : dir == Direction::NORTH ? "2" : "3";
        // West reuses animation "3" mirrored: a scale of 1.5 becomes -1.5 on x.
        setScaleX(dir == Direction::WEST ? -scale : scale);
    } else if (_row.dirType == DirType::ANY) {
        require(angle.has_value(), fmt::format("effect [{}] turns to an angle: it needs one", _row.id));
        // The angle runs anticlockwise, a node's rotation clockwise.
        setRotation(static_cast<float>(-*angle * 180 / std::numbers::pi));
    }
    if (name == _playing && (!times || *times == _times)) return;
    if (!_playing.empty()) clearTracks();
    if (times) _times = *times;
    // A count of several plays loops until the last one completes; one play holds its last pose.
    setAnimation(0, name, _times != 1);
    _playing = name;
}

void Effect::stop() {
    clearTracks();
    _playing.clear();
}

void Effect::onComplete(const AnimationSpEvent& event) {
    // With a count of 3, loops 1 and 2 return here and the third goes on. A count of zero or less
    // never finishes.
    if (_times <= 0 || _times > event.loopCount) return;
    // Stopping first empties _playing, so a callback that calls play() with the same name starts a
    // new track.
    stop();
    if (_callback) _callback();
    if (_autoRemove && parent()) removeFromParent();
}

void Effect::onKeyed(const AnimationSpEvent& event) {
    if (event.name != kSoundEvent) return;
    engine().audio().stopEffect(_sound);
    _sound =
        _row.sound > 0 ? engine().audio().playEffect(resPath::getSound(std::to_string(_row.sound))) : EffectId::none;
}

}  // namespace ondavel
