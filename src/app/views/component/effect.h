#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/component/animation_sp.h"
#include "config/effect_config.h"
#include "engine/audio/audio.h"

namespace ondavel {

struct EffectParams {
    int effectId = 0;
    // Plays to make; none takes the row's.
    std::optional<int> times;
    std::function<void()> callback;
    // Removes the effect from its parent once its plays are done.
    bool autoRemove = false;
};

// A skeletal effect described by one `effect_config` row: one-shot or looping, drawn per face for four directions
// or turned to any angle, with a sound on its keyed event "sound".
class Effect : public AnimationSp {
public:
    // An id with no row is a ProgramError ("effect id [N] is invalid").
    explicit Effect(const EffectParams& params);

    int getId() const { return _row.id; }
    EffectZOrderType getZOrderType() const { return _row.zOrder; }
    EffectPosType getPosType() const { return _row.posType; }
    double getPosY() const { return _row.posY; }
    DirType getDirType() const { return _row.dirType; }
    const std::function<void()>& getCallback() const { return _callback; }
    void setCallback(std::function<void()> callback) { _callback = std::move(callback); }

    // Plays towards `angle` (radians, anticlockwise from east), which a MULTI or ANY effect needs. A MULTI effect
    // plays its face's animation whatever `animName` says. Asking again for what plays, with the same count, only
    // turns it.
    void play(std::optional<double> angle = std::nullopt, std::string_view animName = kDefaultAnimation,
              std::optional<int> times = std::nullopt);
    // Clears the tracks (a later play starts afresh); the sound plays on.
    void stop();

    const std::string& playing() const { return _playing; }
    int playCount() const { return _times; }

    static constexpr std::string_view kDefaultAnimation = "effect";
    static constexpr std::string_view kSoundEvent = "sound";

private:
    Effect(const EffectParams& params, EffectConfig row);
    void onComplete(const AnimationSpEvent& event);
    void onKeyed(const AnimationSpEvent& event);

    EffectConfig _row;
    int _times;
    std::function<void()> _callback;
    bool _autoRemove;
    std::string _playing;
    EffectId _sound = EffectId::none;
};

}  // namespace ondavel
