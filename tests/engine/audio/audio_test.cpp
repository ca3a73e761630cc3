/*
 * Drives the audio player against SDL's dummy driver, with small wave files written to a scratch
 * folder before each test. The player gets a resolver that turns a sound's name into a path or
 * into nothing, which is how missing files are produced. The tests follow effect ids, music state,
 * volumes and logged warnings; nothing is ever listened to. Each test builds its own player, since
 * a second one may not exist alongside the first.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 8000;

// Writes a mono 8-bit PCM wave of a quiet tone lasting `seconds`: long enough never to end during a test.
void writeWav(const fs::path& path, int seconds) {
    // With one byte a sample and one channel, this is also the size of the data in bytes: 30
    // seconds give 240000.
    std::uint32_t samples = static_cast<std::uint32_t>(sampleRate * seconds);
    auto put32 = [](std::ofstream& out, std::uint32_t v) {
        // Lowest byte first, as the format demands, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [](std::ofstream& out, std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The size counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data chunk's header, then the samples.
    put32(out, 36 + samples);
    out << "WAVEfmt ";
    // Length of the format chunk's body, the six fields that follow.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, sampleRate);
    put32(out, sampleRate);  // bytes a second
    put16(out, 1);           // bytes a frame
    put16(out, 8);           // bits a sample
    out << "data";
    put32(out, samples);
    // 8-bit samples are unsigned with silence at 128, so the tone swings between 120 and 136.
    for (std::uint32_t i = 0; i < samples; ++i)
        out.put(static_cast<char>(static_cast<std::uint8_t>(128 + 8 * std::sin(i * 0.1))));
}

class AudioTest : public ::testing::Test {
protected:
    // The driver has to be chosen before a player is constructed. Overwriting the variable each
    // time also undoes the test that selects a driver that doesn't exist.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeWav(dir / "shot.wav", 30);
        writeWav(dir / "coin.wav", 30);
        writeWav(dir / "bgm.wav", 30);
        // Exists, so it resolves to a path, but fails to load: a different failure from a missing
        // file.
        std::ofstream(dir / "broken.wav") << "not a sound";
    }

    // Resolves names in the scratch folder, as the file system would in the search paths.
    Audio::PathResolver resolver() {
        // Captures the fixture, so the resolver must not outlive the test.
        return [this](std::string_view name) -> std::optional<std::string> {
            auto path = dir / name;
            if (!fs::exists(path)) return std::nullopt;
            return path.string();
        };
    }

    fs::path dir = test::scratchDir();
};

TEST_F(AudioTest, EffectsOverlapAndEachIdStopsOnlyItsOwnPlaying) {
    Audio audio(resolver());
    ASSERT_TRUE(audio.available());
    EffectId first = audio.playEffect("shot.wav");
    EffectId second = audio.playEffect("shot.wav");
    EffectId coin = audio.playEffect("coin.wav", true);
    ASSERT_NE(first, EffectId::none);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.isEffectPlaying(first) && audio.isEffectPlaying(second) && audio.isEffectPlaying(coin));

    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));

    // The next effect takes the freed channel: the old id must not reach it.
    EffectId next = audio.playEffect("coin.wav");
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(next));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second) || audio.isEffectPlaying(coin) || audio.isEffectPlaying(next));
    // Stopping the id that failed plays return must be harmless, so callers needn't check it
    // first.
    audio.stopEffect(EffectId::none);
}

TEST_F(AudioTest, UnloadingAnEffectStopsItAndTheNextPlayingLoadsItAgain) {
    Audio audio(resolver());
    audio.preloadEffect("shot.wav");
    EffectId playing = audio.playEffect("shot.wav");
    audio.unloadEffect("shot.wav");
    EXPECT_FALSE(audio.isEffectPlaying(playing));
    // The name still works after unloading, because playing loads on demand; preloading is
    // optional.
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("shot.wav")));
    // Unloading a name that was never loaded is allowed.
    audio.unloadEffect("never.wav");
}

TEST_F(AudioTest, MusicPlaysPausesResumesAndStops) {
    Audio audio(resolver());
    audio.playMusic("bgm.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Starting music while some is already playing needs no stop first.
    audio.playMusic("bgm.wav", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Resuming applies to paused music only; after a stop there is nothing to resume.
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, AMissingOrBrokenFileWarnsOnceAndIsSilent) {
    Audio audio(resolver());
    test::CapturedLog log;
    // Three rounds make fifteen failing calls but only three different names, and the warnings are
    // counted by name. Playing and preloading share the one for missing.wav, as effects and music
    // do for broken.wav.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.playEffect("missing.wav"), EffectId::none);
        EXPECT_EQ(audio.playEffect("broken.wav"), EffectId::none);
        audio.preloadEffect("missing.wav");
        audio.playMusic("missing.ogg");
        audio.playMusic("broken.wav");
    }
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log.warnings().size(), 3U);
    EXPECT_TRUE(log.contains("missing.wav") && log.contains("broken.wav") && log.contains("missing.ogg"));
    // Earlier failures must not keep a good file from playing.
    EXPECT_NE(audio.playEffect("shot.wav"), EffectId::none);
}

TEST_F(AudioTest, WithoutADeviceItWarnsOnceAndKeepsTheVolumes) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Capturing starts before the player exists, so that a warning from its constructor is
    // counted.
    test::CapturedLog log;
    Audio audio(resolver());
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(audio.playEffect("shot.wav"), EffectId::none);
    audio.preloadEffect("shot.wav");
    audio.playMusic("bgm.wav");
    audio.pauseMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopAllEffects();
    audio.setMusicVolume(0.25f);
    EXPECT_EQ(audio.musicVolume(), 0.25f);
    // One warning covers the whole session: the calls above are quiet, although each needs a
    // device.
    EXPECT_EQ(log.warnings().size(), 1U);
}

TEST_F(AudioTest, VolumesAreClampedAndRemembered) {
    Audio audio(resolver());
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with both bounds, so a simple range check would let it through; it has to
    // become 0, while infinity becomes 1.
    for (auto [given, kept] : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{2, 1}, Case{std::nanf(""), 0}, Case{INFINITY, 1},
                               Case{0, 0}, Case{1, 1}}) {
        audio.setMusicVolume(given);
        audio.setEffectsVolume(given);
        EXPECT_EQ(audio.musicVolume(), kept) << given;
        EXPECT_EQ(audio.effectsVolume(), kept) << given;
    }
    audio.setMusicVolume(0.3f);
    audio.playMusic("bgm.wav");
    audio.stopMusic();
    // The volume belongs to the player, not to the piece of music, so playing and stopping leave
    // it alone.
    EXPECT_EQ(audio.musicVolume(), 0.3f);
}

TEST_F(AudioTest, OnlyOneAudioAtATime) {
    Audio audio(resolver());
    EXPECT_THROW(Audio second(resolver()), ProgramError);
    // The refused second player must not have shut down anything the first one uses.
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("shot.wav")));
}

}  // namespace
}  // namespace ondavel
