/*
 * Links two sliders to the stored volumes and to the audio engine. The constructor reads the
 * preferences into the sliders, and store() goes the other way, from the sliders to the
 * preferences and the audio. The sliders themselves hold the current values, so the class keeps no
 * copy of them.
 */
#include "app/views/setting/setting_sound.h"

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/utils/device_info.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondavel {

SettingSound::SettingSound(ViewBase& view) {
    auto* music = &view.needUIChild<Slider>("sldMusic");
    auto* sound = &view.needUIChild<Slider>("sldSound");
    auto* version = &view.needUIChild<Text>("txtVersion");
    auto* debug = &view.needUIChild<Text>("txtDebug");
    _music = music;
    _sound = sound;
    if (auto* title = view.getUIChild<Text>("txtMusicTitle")) title->setText(_T("SETTING_MUSIC_TITLE"));
    if (auto* title = view.getUIChild<Text>("txtSoundTitle")) title->setText(_T("SETTING_SOUND_TITLE"));

    const Preferences& stored = preferences();
    // A volume that was never stored reads as 100, so a new player starts at full volume.
    music->setPercent(stored.getInt(MUSIC, FULL_VOLUME));
    sound->setPercent(stored.getInt(SOUND, FULL_VOLUME));
    for (Slider* slider : {music, sound})
        slider->onTouch([this](const TouchEvent& event, Widget&) {
            if (event.phase == TouchPhase::ended) store();
        });

    version->setText(fmt::sprintf(_T("SETTING_VERSION_TITLE"), global().VERSION));
    const bool showDebug = ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::DEBUG);
    debug->setVisible(showDebug);
    // On a platform that is not mobile the line is still shown, but with the text it has in the
    // layout.
    if (showDebug && isMobile(engine().platform())) debug->setText("IMEI: " + deviceIdentifier());
}

void SettingSound::store() {
    Slider* music = _music.get();
    Slider* sound = _sound.get();
    // Both volumes are written together, so nothing is stored unless both sliders are there.
    if (!music || !sound) return;
    Preferences& stored = preferences();
    stored.setInt(SOUND, sound->percent());
    stored.setInt(MUSIC, music->percent());
    // One flush after the two writes covers the pair.
    stored.flush();
    Audio& audio = engine().audio();
    // The cast comes before the division to keep the fraction: 45 percent gives 0.45, while
    // whole-number division would give 0 for everything below 100.
    audio.setEffectsVolume(static_cast<float>(sound->percent()) / FULL_VOLUME);
    audio.setMusicVolume(static_cast<float>(music->percent()) / FULL_VOLUME);
}

}  // namespace ondavel
