#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ondavel::assetc {

// A sound or a piece of music described as a few synthesised voices: a recipe (.sound) file, one statement a line,
// a `#` that begins a word starting a comment.
//
//   tempo 96                      times below count beats at 96 a minute (without it, seconds)
//   length 16                     the sound's length; sound beyond it is cut, or with `loop` folded onto the start
//   loop                          music that repeats: what rings past the end sounds over the start, so no click
//   level -3                      the peak the result is normalised to, in dBFS (default -3, music -6 when looping)
//   reverb 40                     a room around everything, 0 to 100
//   defaults wave=sine volume=-12 values for the tone and notes lines that follow
//   tone at=0 length=0.1 pitch=880:440 wave=sine volume=-6 attack=0.005 release=0.08
//   notes at=0 step=0.5 wave=triangle : C5 E5 G5 - C6    one note a step; '-' rests
//
// Waves: sine, triangle, square, sawtooth, pinknoise, whitenoise, brownnoise. A pitch is in Hz or a note name (C4,
// F#5, Bb3), and FROM:TO sweeps. Volumes are dB; attack and release are the fade in and out, in seconds.
struct SoundRecipe {
    struct Voice {
        int line = 0;
        double at = 0;      // seconds
        double length = 0;  // seconds
        std::string wave;
        std::string pitch;  // as sox's synth takes it: "440" or "880:440", "" for noise
        double volume = 0;
        double attack = 0;
        double release = 0;
    };
    std::filesystem::path file;
    double length = 0;  // seconds
    bool loop = false;
    double level = -3;
    double reverb = 0;
    std::vector<Voice> voices;

    // Parses a recipe; a fault is a SourceError at its line.
    static SoundRecipe parse(const std::filesystem::path& file, const std::string& text);
};

// The sample rate every sound is made at.
inline constexpr int kSampleRate = 44100;

// Synthesises the recipe with sox (reproducibly: -R) and writes each of `outputs` (its extension picks the
// format: .mp3, .ogg, .wav, or .m4a through ffmpeg). `work` is a scratch folder of its own.
void buildSound(const SoundRecipe& recipe, const std::vector<std::filesystem::path>& outputs,
                const std::filesystem::path& work);

}  // namespace ondavel::assetc
