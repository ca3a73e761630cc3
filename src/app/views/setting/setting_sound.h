#pragma once

#include <string_view>

#include "engine/core/lifetime.h"

namespace ondavel {

class Slider;
class ViewBase;

// The settings window's sound tab: the music and effect sliders, the version and the debug line. Letting go of
// either slider stores both volumes (percent, 0 to 100) and applies them; a drag changes nothing until then.
class SettingSound {
public:
    // The preferences that start-up applies, in percent.
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";
    static constexpr int FULL_VOLUME = 100;

    explicit SettingSound(ViewBase& view);

private:
    void store();

    Ref<Slider> _music;
    Ref<Slider> _sound;
};

}  // namespace ondavel
