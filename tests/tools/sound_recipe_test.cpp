/*
 * Checks the text format for sounds, from parsed fields to finished audio files. The first two
 * tests only parse, comparing voices or refusal messages, while the last also runs buildSound
 * twice into a scratch folder and compares the bytes. Times in a recipe count beats once a tempo
 * is set and seconds otherwise.
 */
#include "assetc/sound_recipe.h"

#include <gtest/gtest.h>

#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {

TEST(SoundRecipe, ReadsTonesNotesAndBeats) {
    auto recipe = SoundRecipe::parse("tune.sound",
                                     "tempo 120 # half a second a beat\nlength 4\nloop\n"
                                     "defaults wave=triangle volume=-10\n"
                                     "notes at=1 step=0.5 : A4 - C5 F#5 # the sharp is a note, this a comment\n");
    // Tempo 120 makes a beat 0.5 seconds, so length 4 is 2 seconds.
    EXPECT_DOUBLE_EQ(recipe.length, 2);
    EXPECT_TRUE(recipe.loop);
    EXPECT_EQ(recipe.level, -6) << "looping music is quieter than effects";
    // The rest takes a step but makes no voice. From beat 1 in steps of half a beat, A4 falls at
    // 0.5 seconds, the rest at 0.75, C5 at 1 and F#5 at 1.25.
    ASSERT_EQ(recipe.voices.size(), 3U);
    EXPECT_DOUBLE_EQ(recipe.voices[0].at, 0.5);
    EXPECT_EQ(recipe.voices[0].pitch, "440.000");
    EXPECT_DOUBLE_EQ(recipe.voices[1].at, 1);
    EXPECT_EQ(recipe.voices[1].pitch, "523.251");
    EXPECT_EQ(recipe.voices[1].wave, "triangle");
    EXPECT_EQ(recipe.voices[1].line, 5);
    EXPECT_EQ(recipe.voices[2].pitch, "739.989");
}

TEST(SoundRecipe, RefusesFaultsAtTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Attack and release of 0.1 each need 0.2 seconds, more than the tone's 0.1. A missing length
    // belongs to no line, so that message names only the file.
    const Case cases[] = {
        {"length 1\nbeep at=0\n", "x.sound:2: unknown statement \"beep\""},
        {"length 1\ntone length=0.1 pitch=H4\n", "x.sound:2: pitch should be a number, not \"H4\""},
        {"length 1\ntone length=0.1 wave=organ pitch=A4\n", "x.sound:2: unknown wave \"organ\""},
        {"length 1\ntone length=0.1 pitch=A4 attack=0.1 release=0.1\n", "x.sound:2: attack and release must fit"},
        {"length 1\ntone at=2 length=0.1 pitch=A4\n", "x.sound:2: this voice starts after the end"},
        {"tone length=0.1 pitch=A4\n", "x.sound: a recipe needs a length"},
    };
    for (const auto& c : cases) {
        std::string error = test::sourceError([&] { SoundRecipe::parse("x.sound", c.text); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SoundRecipe, BuildsTheExactLengthTheSameWayEachTime) {
    auto dir = ondavel::test::scratchDir();
    // The note rings past the end: looping folds that tail onto the start instead of cutting it off.
    auto recipe = SoundRecipe::parse("loop.sound", "length 0.25\nloop\ntone at=0.2 length=0.2 pitch=A4\n");
    buildSound(recipe, {dir / "a.wav", dir / "a.ogg"}, dir / "work");
    buildSound(recipe, {dir / "b.wav", dir / "b.ogg"}, dir / "work");
    std::string wav = test::bytesOf(dir / "a.wav");
    EXPECT_EQ(wav, test::bytesOf(dir / "b.wav"));
    EXPECT_EQ(test::bytesOf(dir / "a.ogg"), test::bytesOf(dir / "b.ogg"));
    // 16-bit mono after a 44-byte header.
    ASSERT_GT(wav.size(), 44U);
    EXPECT_EQ((wav.size() - 44) / 2, static_cast<size_t>(0.25 * kSampleRate));
    auto sample = [&](size_t i) {
        // The low byte comes first and goes through uint8_t, or a value of 0x80 and up would
        // sign-extend and spoil the high byte.
        return static_cast<int16_t>(static_cast<uint8_t>(wav[44 + 2 * i]) | static_cast<uint8_t>(wav[45 + 2 * i]) << 8);
    };
    int loudStart = 0;
    // The tone spans 0.2 to 0.4 seconds, so 0.15 seconds of it pass the end at 0.25 and land at
    // the start.
    for (size_t i = 0; i < 2000; ++i) loudStart = std::max(loudStart, std::abs(static_cast<int>(sample(i))));
    EXPECT_GT(loudStart, 1000) << "the folded tail sounds at the start";
    EXPECT_FALSE(std::filesystem::exists(dir / "work"));
}

}  // namespace ondavel::assetc
