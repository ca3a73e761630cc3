/*
 * Plays one piece of music and many overlapping effects through SDL_mixer. Names go through the
 * resolver to a path on disk; effects are decoded once and cached by name, while music is loaded
 * anew for each playing. An EffectId is matched to a mixer channel through the `channels` table,
 * which is how a caller's id is checked against what the channel now plays. When the device fails
 * to open, `device` stays false, nothing is ever loaded, and the public calls do nothing beyond
 * storing volumes.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferSamples = 1024;
// Enough for a room of four players firing at once; an effect beyond it is skipped.
constexpr int effectChannels = 32;

// Set while an Audio exists, even one whose device failed to open.
bool gOpen = false;

// Scales 0..1 to SDL_mixer's integer range, which ends at 128: 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The comparison is false for NaN, which therefore becomes 0; std::clamp would let it through to
// the rounding.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

}  // namespace

// What lives only while the device is open.
struct Audio::Mixer {
    PathResolver resolve;
    bool device = false;
    Mix_Music* music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> effects;
    // The playing that each channel holds or last held.
    std::vector<EffectId> channels = std::vector<EffectId>(effectChannels, EffectId::none);
    int lastId = 0;
    // Sounds already reported as missing or unreadable, so that each is reported once.
    std::set<std::string, std::less<>> reported;

    // Keyed by name alone and shared by music and effects, so a second, different problem with the
    // same sound is not logged.
    void report(std::string_view path, std::string_view problem) {
        if (reported.emplace(path).second) logWarning("sound {}: {}", path, problem);
    }

    std::optional<std::string> locate(std::string_view path) {
        // Calling an empty std::function would throw, so a missing resolver counts as finding
        // nothing.
        auto found = resolve ? resolve(path) : std::nullopt;
        if (!found) report(path, "no such file");
        return found;
    }

    // Returns a chunk that the cache owns, or null. Failures are not cached, so a file that
    // appears later is picked up by the next call.
    Mix_Chunk* effect(std::string_view path) {
        if (auto it = effects.find(std::string(path)); it != effects.end()) return it->second;
        auto found = locate(path);
        if (!found) return nullptr;
        // The file is closed here, not by SDL_mixer, which leaks it when the file is too short to be a sound.
        SDL_RWops* file = SDL_RWFromFile(found->c_str(), "rb");
        Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
        if (file) SDL_RWclose(file);
        if (!chunk) {
            report(path, SDL_GetError());
            return nullptr;
        }
        effects.emplace(path, chunk);
        return chunk;
    }

    // An entry is not cleared when its playing ends, hence the question to the mixer. Once a
    // channel is reused, its entry holds the newer id and the old one is no longer found.
    int channelOf(EffectId id) const {
        if (id == EffectId::none) return -1;
        auto it = std::find(channels.begin(), channels.end(), id);
        if (it == channels.end()) return -1;
        int channel = static_cast<int>(it - channels.begin());
        return Mix_Playing(channel) ? channel : -1;
    }
};

Audio::Audio(PathResolver resolvePath) : _mixer(std::make_unique<Mixer>()) {
    // Checked before the flag is set: a constructor that throws runs no destructor, so the flag of
    // the existing Audio stays as it was.
    require(!gOpen, "only one Audio may exist at a time");
    gOpen = true;
    _mixer->resolve = std::move(resolvePath);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no sound: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferSamples) != 0) {
        logWarning("no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _mixer->device = true;
    Mix_AllocateChannels(effectChannels);
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    Mix_Volume(-1, mixerVolume(_effectsVolume));
}

// Playback stops first, then chunks and music are freed while the mixer is still open, and the
// subsystem goes last.
Audio::~Audio() {
    if (_mixer->device) {
        Mix_HaltChannel(-1);
        stopMusic();
        for (auto& [path, chunk] : _mixer->effects) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    gOpen = false;
}

bool Audio::available() const {
    return _mixer->device;
}

void Audio::playMusic(std::string_view path, bool loop) {
    if (!_mixer->device) return;
    // The old music stops before the new file is looked up, so a missing file leaves silence.
    stopMusic();
    auto found = _mixer->locate(path);
    if (!found) return;
    _mixer->music = Mix_LoadMUS(found->c_str());
    if (!_mixer->music) return _mixer->report(path, Mix_GetError());
    if (Mix_PlayMusic(_mixer->music, loop ? -1 : 0) != 0) _mixer->report(path, Mix_GetError());
}

void Audio::stopMusic() {
    if (!_mixer->music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(_mixer->music);
    _mixer->music = nullptr;
}

void Audio::pauseMusic() {
    if (_mixer->music) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (_mixer->music) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    return _mixer->music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

EffectId Audio::playEffect(std::string_view path, bool loop) {
    if (!_mixer->device) return EffectId::none;
    Mix_Chunk* chunk = _mixer->effect(path);
    if (!chunk) return EffectId::none;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // No free channel gives -1. The check also keeps the index into `channels` in range.
    if (channel < 0 || channel >= effectChannels) {
        logDebug("effect {} skipped: {}", path, Mix_GetError());
        return EffectId::none;
    }
    // Counting up before use makes the first id 1, as 0 is `none`.
    auto id = static_cast<EffectId>(++_mixer->lastId);
    _mixer->channels[static_cast<std::size_t>(channel)] = id;
    return id;
}

void Audio::stopEffect(EffectId id) {
    int channel = _mixer->channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (_mixer->device) Mix_HaltChannel(-1);
}

bool Audio::isEffectPlaying(EffectId id) const {
    return _mixer->device && _mixer->channelOf(id) >= 0;
}

void Audio::preloadEffect(std::string_view path) {
    if (_mixer->device) _mixer->effect(path);
}

void Audio::unloadEffect(std::string_view path) {
    // The cache stays empty without a device, so this returns before any mixer call.
    auto it = _mixer->effects.find(std::string(path));
    if (it == _mixer->effects.end()) return;
    // SDL_mixer halts the channels that play the chunk before freeing it.
    Mix_FreeChunk(it->second);
    _mixer->effects.erase(it);
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    if (_mixer->device) Mix_VolumeMusic(mixerVolume(_musicVolume));
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    if (_mixer->device) Mix_Volume(-1, mixerVolume(_effectsVolume));
}

}  // namespace ondavel
