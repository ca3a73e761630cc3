/*
 * Checks two small lookups: resPath puts a resource's folder before its name, and direction maps
 * an angle in radians to one of four quarters centred on the axes. Sound and music paths also
 * depend on the engine's platform, so their test sets up an Engine and switches it.
 */
#include "app/utils/res_path.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "app/utils/direction.h"
#include "engine/engine.h"

namespace ondavel {

TEST(ResPath, EachKindOfResourceHasItsFolder) {
    // getUIFrame and getFile hand the name back unchanged; the other eight add a folder.
    const struct {
        std::string (*path)(std::string_view);
        std::string_view expected;
    } cases[] = {
        {resPath::getUIFrame, "common/btn.png"},
        {resPath::getUIImage, "ui/common/btn.png"},
        {resPath::getIcon, "icon/common/btn.png"},
        {resPath::getAnim, "anim/common/btn.png"},
        {resPath::getEffect, "anim/effect/common/btn.png"},
        {resPath::getParticle, "particle/common/btn.png"},
        {resPath::getShader, "shader/common/btn.png"},
        {resPath::getFont, "ui/fonts/common/btn.png"},
        {resPath::getMisc, "misc/common/btn.png"},
        {resPath::getFile, "common/btn.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.path("common/btn.png"), c.expected);
}

TEST(ResPath, SoundsAndMusicComeInThePlatformsForm) {
    Engine engine;
    const struct {
        Platform platform;
        std::string_view sound;
    } cases[] = {
        {Platform::android, "sound/android/coin.ogg"},
        {Platform::ios, "sound/ios/coin.m4a"},
        {Platform::windows, "sound/win32/coin.mp3"},
        {Platform::mac, "sound/win32/coin.mp3"},
    };
    for (const auto& c : cases) {
        engine.setPlatform(c.platform);
        EXPECT_EQ(resPath::getSound("coin"), c.sound);
        EXPECT_EQ(resPath::getMusic("coin"), c.sound);
    }
    // The engine is still on mac, the last case, hence win32 and mp3.
    EXPECT_EQ(resPath::getSound("%s{}"), "sound/win32/%s{}.mp3");  // a name is never a format
}

TEST(Direction, EachBoundBelongsToTheDirectionItOpens) {
    constexpr double pi = std::numbers::pi;
    // The bounds are the odd multiples of pi/4, and a quarter includes its lower one: pi/4 is
    // NORTH, the double just below it EAST. Negative angles are not wrapped: -pi/2 gives EAST,
    // while 3 * pi/2 lies in SOUTH.
    const struct {
        double angle;
        Direction dir;
    } cases[] = {
        {0, Direction::EAST},
        {std::nextafter(pi / 4, 0.0), Direction::EAST},
        {pi / 4, Direction::NORTH},
        {3 * pi / 4, Direction::WEST},
        {std::nextafter(3 * pi / 4, 0.0), Direction::NORTH},
        {5 * pi / 4, Direction::SOUTH},
        {std::nextafter(7 * pi / 4, 0.0), Direction::SOUTH},
        {7 * pi / 4, Direction::EAST},
        {2 * pi, Direction::EAST},
        {-pi / 2, Direction::EAST},
    };
    for (const auto& c : cases) EXPECT_EQ(direction::getDir(c.angle), c.dir) << c.angle;
}

TEST(Direction, AnAngleOfADirectionLiesInIt) {
    // The middle of NORTH's quarter, which runs from pi/4 to 3 * pi/4.
    EXPECT_DOUBLE_EQ(direction::getAngle(Direction::NORTH), std::numbers::pi / 2);
    for (auto dir : {Direction::EAST, Direction::NORTH, Direction::WEST, Direction::SOUTH})
        EXPECT_EQ(direction::getDir(direction::getAngle(dir)), dir);
}

}  // namespace ondavel
