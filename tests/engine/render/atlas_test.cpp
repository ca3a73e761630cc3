/*
 * Writes a tiny compressed texture and its plist to a scratch folder, loads them through the
 * engine's frame and texture caches, and checks the parsed geometry as well as the drawn pixels. A
 * resolver set by the fixture leads names under ui/ to that folder. Two frames in the plist are
 * faulty on purpose, so loading must log two errors and still succeed. Later tests cover loading
 * in the background, removal of an atlas while a sprite uses it, and files that cannot be read.
 */
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/lifetime.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
// Opaque black is also what a drawn frame shows where no sprite covers it.
constexpr Color4 kBlack{0, 0, 0, 255};

// A 4x4 atlas at two pixels per unit:
//  - "trimmed" at (0,0) 2x2: red over green, cut from a 6x6 picture, its centre 1 right of and 1 below the middle;
//  - "turned" at (2,0), 2 wide and 4 tall in the texture: a 4x2 picture (red, green over blue, white) packed a
//    quarter turn clockwise, so its left half lies along the top;
//  - "outlined", the turned picture with an outline (a triangle in its pixels from the top-left);
//  - "broken", with a frame that does not parse, and "leaking", with an outline that leaves its frame.
void writeAtlas(const std::filesystem::path& folder) {
    Image pixels{4, 4, std::vector<uint8_t>(64, 0)};
    auto set = [&](int x, int y, Color4 c) {
        // Rows run from the top with four bytes per pixel: (3, 2) starts at byte (2 * 4 + 3) * 4 =
        // 44.
        const size_t at = static_cast<size_t>(y * 4 + x) * 4;
        pixels.rgba[at] = c.r, pixels.rgba[at + 1] = c.g, pixels.rgba[at + 2] = c.b, pixels.rgba[at + 3] = c.a;
    };
    for (int x = 0; x < 2; ++x) set(x, 0, kRed), set(x, 1, kGreen);
    // Turning the picture clockwise makes its top row the right-hand column. Red, red, green,
    // green therefore runs down x = 3, and the bottom row, blue, blue, white, white, runs down x =
    // 2.
    for (int y = 0; y < 2; ++y) set(3, y, kRed), set(3, y + 2, kGreen), set(2, y, kBlue), set(2, y + 2, kWhite);
    const auto encoded = encodeCompressedTexture(pixels);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it.
    std::ofstream(folder / "atlas.pvr.ccz", std::ios::binary)
        .write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // The frames use two sets of key names, frame/offset/rotated/sourceSize and
    // textureRect/spriteOffset/textureRotated/spriteSourceSize, and the parser must take both. A
    // rotated frame's rectangle gives its upright size: {4,2} covers 2 by 4 pixels of the texture.
    // "broken" lacks a height, and the outline of "leaking" reaches 2.5 in a frame 2 high.
    std::ofstream(folder / "atlas.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>trimmed</key><dict>
      <key>frame</key><string>{{0,0},{2,2}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{6,6}</string>
    </dict>
    <key>turned</key><dict>
      <key>textureRect</key><string>{{2,0},{4,2}}</string>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>textureRotated</key><true/>
      <key>spriteSourceSize</key><string>{4,2}</string>
    </dict>
    <key>outlined</key><dict>
      <key>textureRect</key><string>{{2,0},{4,2}}</string>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>textureRotated</key><true/>
      <key>spriteSourceSize</key><string>{4,2}</string>
      <key>outline</key><string>{0,0},{4,1},{1,2}</string>
    </dict>
    <key>leaking</key><dict>
      <key>frame</key><string>{{0,0},{2,2}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>sourceSize</key><string>{2,2}</string>
      <key>outline</key><string>{0,0},{2,0},{0,2.5}</string>
    </dict>
    <key>broken</key><dict>
      <key>frame</key><string>{{0,0},{2}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>sourceSize</key><string>{2,2}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>textureFileName</key><string>atlas.pvr.ccz</string>
    <key>scale</key><real>2</real>
  </dict>
</dict></plist>
)";
}

}  // namespace

// Gives each test a GL engine and a freshly written atlas, but loads nothing: a test calls load()
// or adds the atlas itself.
class Atlases : public test::GlTest {
protected:
    Atlases() {
        // Members are initialised before the constructor's body runs, so folder is ready here
        // although it is declared last.
        writeAtlas(folder);
        // The atlas is named as on the search paths; the resolver finds it in the scratch folder.
        engine.textures().setResolver([folder = folder](std::string_view path) -> std::optional<std::string> {
            // Only the last part of the name is used, so ui/atlas.plist becomes atlas.plist in the
            // scratch folder. The lambda has its own copy of the folder and does not refer back to
            // the fixture.
            const auto file = folder / std::filesystem::path(path).filename();
            if (!path.starts_with("ui/") || !std::filesystem::exists(file)) return std::nullopt;
            return file.string();
        });
    }
    // Expects exactly one error for each faulty frame, while addAtlas still reports success,
    // because a bad frame is skipped without giving up the rest.
    bool load() {
        test::ExpectLoggedErrors errors;
        const bool loaded = engine.frames().addAtlas("ui/atlas.plist");
        EXPECT_EQ(errors.lines().size(), 2U);
        EXPECT_TRUE(errors.contains("broken"));
        EXPECT_TRUE(errors.contains("leaking"));
        // The tests enlarge single texels to blocks of 50 pixels; smoothing would blend
        // neighbouring colours and spoil the comparisons.
        if (auto texture = engine.textures().find("ui/atlas.pvr.ccz")) texture->setSmooth(false);
        return loaded;
    }
    const std::filesystem::path folder = test::scratchDir();
};

TEST_F(Atlases, ParsesTrimmedAndRotatedFramesInDesignUnits) {
    ASSERT_TRUE(load());
    EXPECT_TRUE(engine.frames().hasAtlas("ui/atlas.plist"));
    EXPECT_EQ(engine.frames().find("broken"), nullptr);

    const auto trimmed = engine.frames().find("trimmed");
    ASSERT_NE(trimmed, nullptr);
    // At two pixels per unit the 6x6 picture is 3x3. The frame's centre is (1.5 + 0.5, 1.5 - 0.5)
    // = (2, 1) and its size 1x1, so its lower-left corner is (1.5, 0.5).
    EXPECT_EQ(trimmed->originalSize, (Size{3, 3}));
    EXPECT_EQ(trimmed->trimmedRect(), (Rect{1.5F, 0.5F, 1, 1}));
    const auto turned = engine.frames().find("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->rotated);
    // The rectangle stays in texture pixels with its sides swapped to match the packing, whereas
    // trimmedSize is upright and in design units: 4x2 halved is 2x1.
    EXPECT_EQ(turned->rect, (Rect{2, 0, 2, 4}));
    EXPECT_EQ(turned->trimmedSize(), (Size{2, 1}));
    EXPECT_TRUE(turned->outline.empty());
    // Fractions of the picture on screen from its lower-left corner.
    const auto outlined = engine.frames().find("outlined");
    ASSERT_NE(outlined, nullptr);
    std::vector<Vec2> fractions;
    for (const auto& point : outlined->outline) {
        fractions.push_back(point.fraction);
        // Texture coordinates must agree with the frame's own mapping, which has to undo the
        // quarter turn.
        EXPECT_EQ(point.uv, outlined->uvAt(point.fraction));
    }
    // The outline is given in pixels from the top, so y is flipped: {4,1} in a 4x2 frame becomes
    // (4 / 4, 1 - 1 / 2) = (1, 0.5).
    EXPECT_EQ(fractions, (std::vector<Vec2>{{0, 1}, {1, 0.5F}, {0.25F, 0}}));
    EXPECT_EQ(engine.frames().find("leaking"), nullptr);
}

TEST_F(Atlases, DrawsTrimmedFramesInPlaceAndRotatedOnesUpright) {
    ASSERT_TRUE(load());
    auto& trimmed = engine.stage().add<Sprite>("trimmed");
    trimmed.setScale(100);  // 300x300; the picture at x 150..250, y 50..150
    EXPECT_EQ(trimmed.size(), (Size{3, 3}));
    auto& turned = engine.stage().add<Sprite>("turned");
    turned.setScale(50);  // 100x50 from (500, 300)
    turned.setPosition(500, 300);
    const Image image = drawFrame();
    // Red fills the upper half of the picture, y 100 to 150, and green the lower. The two black
    // points lie in the trimmed margin, which must count towards the size but draw nothing.
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 125), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 75), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 100, 100), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 200), kBlack));

    // Each colour covers 50x25 pixels of the 100x50 sprite, and the four points are near the
    // middles of those blocks.
    EXPECT_TRUE(test::colorNear(pixel(image, 525, 337), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 575, 337), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 525, 312), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 575, 312), kWhite));
}

TEST_F(Atlases, AnAtlasAddedAsyncArrivesAtAPollUnlessItsOwnerWentFirst) {
    auto owner = std::make_unique<Lifetime>();
    engine.frames().addAtlasAsync("ui/atlas.plist", *owner);
    EXPECT_FALSE(engine.frames().hasAtlas("ui/atlas.plist"));  // never from inside the call
    {
        test::ExpectLoggedErrors errors;  // the broken frame
        // Completes the pending load, and the frames are parsed here, which is why the error is
        // awaited around this call and not around addAtlasAsync.
        engine.textures().finishLoads();
        EXPECT_TRUE(errors.contains("broken"));
    }
    EXPECT_TRUE(engine.frames().hasAtlas("ui/atlas.plist"));
    EXPECT_NE(engine.frames().find("turned"), nullptr);
    EXPECT_EQ(engine.textures().uploads(), 1U);

    // Its owner gone before the decode is in, the atlas waits for its own load, which finds the texture decoded.
    engine.frames().removeAtlas("ui/atlas.plist");
    engine.frames().addAtlasAsync("ui/atlas.plist", *owner);
    owner.reset();
    engine.textures().finishLoads();
    EXPECT_FALSE(engine.frames().hasAtlas("ui/atlas.plist"));
    EXPECT_TRUE(engine.textures().contains("ui/atlas.pvr.ccz"));
    EXPECT_TRUE(load());
    // Two uploads, not three: the second background load and load() together added only one.
    EXPECT_EQ(engine.textures().uploads(), 2U);
}

TEST_F(Atlases, RemovingAnAtlasDropsItsFramesAndTexture) {
    ASSERT_TRUE(load());
    auto& sprite = engine.stage().add<Sprite>("trimmed");
    sprite.setScale(100);
    engine.frames().removeAtlas("ui/atlas.plist");
    EXPECT_FALSE(engine.frames().hasAtlas("ui/atlas.plist"));
    EXPECT_EQ(engine.frames().find("trimmed"), nullptr);
    EXPECT_FALSE(engine.textures().contains("ui/atlas.pvr.ccz"));
    // The sprite holds its own reference.
    EXPECT_TRUE(test::colorNear(pixel(drawFrame(), 200, 125), kRed));
}

TEST_F(Atlases, UnknownNamesAndBadFilesFailWithOneLine) {
    // Cut off in the middle, so it is found but is not valid XML.
    std::ofstream(folder / "notxml.plist") << "<plist><dict><key>frames</key>";
    std::ofstream(folder / "bad.pvr.ccz") << "OTEX but not much else";
    struct Case {
        std::string_view name;
        std::string expected;
    };
    // The first name fails in the resolver and the second in the parser; each must leave a single
    // line that tells which.
    for (const auto& [name, expected] : {Case{"ui/missing.plist", "not found"}, Case{"ui/notxml.plist", "valid"}}) {
        test::ExpectLoggedErrors errors;
        EXPECT_FALSE(engine.frames().addAtlas(name));
        EXPECT_EQ(errors.lines().size(), 1U) << name;
        EXPECT_TRUE(errors.contains(expected)) << name;
    }
    // Must exist before the sprite, whose constructor logs the error. An unknown frame name does
    // not throw; it leaves the sprite without a frame.
    test::ExpectLoggedErrors errors;
    Sprite sprite("no such frame");
    EXPECT_EQ(sprite.frame(), nullptr);
    EXPECT_EQ(errors.lines().size(), 1U);
    std::string error;
    // loadImage takes a path on disk, not a ui/ name, and gives its reason through the error
    // string.
    EXPECT_FALSE(loadImage((folder / "bad.pvr.ccz").string(), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace ondavel
