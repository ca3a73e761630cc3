#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

// One playing of an effect, for stopping it later. An id stays tied to that playing: once it has ended, the id
// stops nothing, even when another effect has taken its place.
enum class EffectId : int { none = 0 };

// Music and sound effects. Without an audio device, or for a file that is missing or unreadable, it logs one
// warning (once per file) and stays silent; it never throws for them. Volumes run from 0 to 1 and are kept while
// there is nothing to play, even without a device.
class Audio {
public:
    // Turns a sound's name into a path on disk; nullopt when there is no such sound.
    using PathResolver = std::function<std::optional<std::string>(std::string_view)>;

    // Opens the audio device. Only one Audio may exist at a time, as the device is the process's.
    explicit Audio(PathResolver resolvePath);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // False when there is no device, so that nothing is heard.
    bool available() const;

    // Replaces the music.
    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // True while music plays and is not paused.
    bool isMusicPlaying() const;

    // Plays over whatever else plays; EffectId::none when it cannot.
    EffectId playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const;
    // Loads an effect ahead of its first playing.
    void preloadEffect(std::string_view path);
    // Frees a loaded effect, stopping its playings.
    void unloadEffect(std::string_view path);

    // Clamped to 0..1; NaN counts as 0.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return _musicVolume; }
    float effectsVolume() const { return _effectsVolume; }

private:
    struct Mixer;

    std::unique_ptr<Mixer> _mixer;
    float _musicVolume = 1;
    float _effectsVolume = 1;
};

}  // namespace ondavel
