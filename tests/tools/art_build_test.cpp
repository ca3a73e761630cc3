/*
 * Builds small SVG pictures into atlases, single images and a shadow atlas in scratch folders,
 * then checks the files and the catalogue that come out. The fixture writes the sources afresh for
 * each test, build() turns them into a resource folder, and readFrames() reads a written plist
 * back as strings, which the tests compare or take apart. Pictures are drawn in units; the atlases
 * here hold 2 pixels a unit and the shadow atlas 1, so the expected pixel sizes follow from the
 * drawings. Where a frame lies in its atlas is left open, so tests that need the place read it
 * from the plist.
 */
#include <map>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "assetc/art_builder.h"
#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

namespace fs = std::filesystem;
using test::readPng;
using test::writeFixture;

// A 20x10 picture with one red 4x4 square off its centre, and a green cell beside a blue one.
constexpr const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="12" y="2" width="4" height="4" fill="#ff0000"/></svg>)";
// Each data-box cuts a 10x10 picture out of the one drawing. The slice numbers are in units and
// reach the catalogue as they stand, while the frame's source size is in pixels and comes out as
// 20x20.
constexpr const char* kCells = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <g id="left" data-box="0 0 10 10" data-slice="2 3 2 3"><rect width="10" height="10" fill="#00ff00"/></g>
  <g id="right" data-box="10 0 10 10"><rect x="10" width="10" height="10" fill="#0000ff"/></g></svg>)";
// The slot "base" is declared in small letters and the fill written in capitals, so the variant
// turns blue only if colours are matched without regard to case.
constexpr const char* kTemplate = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"
  data-colors="base:#00ff00"><rect width="8" height="8" fill="#00FF00"/></svg>)";
// Both groups are symmetric about x = 20, the picture's middle, so a fish at rest has a horizontal
// offset of 0 and any other value comes from the tail's swing.
constexpr const char* kFish = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <g id="tail" data-pivot="20 20" data-sway="30"><rect x="19" y="2" width="2" height="18" fill="#ff8a1c"/></g>
  <g id="body"><circle cx="20" cy="28" r="8" fill="#ff8a1c"/></g></svg>)";
// The animated width takes the place of the plain width of 1: the first frame has t = 0 and is 4
// units wide, which makes 8 pixels.
constexpr const char* kGrowing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="4">
  <rect height="4" width="1" data-anim-width="{4 + 8 * t}" fill="#ffffff"/></svg>)";
constexpr const char* kPalettes = R"(<palettes><palette name="blue" base="#0000ff"/></palettes>)";
// The first atlas names no format and gets a PNG texture. Its "test/" prefix goes before each
// frame name; the fish atlas has none, so its frames have bare names. The second fish reuses the
// first one's drawing and differs in its frame counts and prefixes.
constexpr const char* kManifest = R"(<art>
  <atlas name="ui/test/test" frames="test/">
    <image name="dot" svg="dot.svg"/>
    <image name="left" svg="cells.svg" element="left"/>
    <image name="right" svg="cells.svg" element="right"/>
    <variant name="blue" template="template.svg" palette="blue"/>
    <sequence name="grow" svg="growing.svg" count="3"/>
  </atlas>
  <atlas name="anim/fish" format="pvr.ccz">
    <fish name="fish" svg="fish.svg" swim="4" die="2"/>
    <fish name="fish_02" svg="fish.svg" swimFrames="fish_02_1_" swim="2" dieFrames="fish_02_2_" die="1"/>
  </atlas>
  <images folder="icon">
    <image name="dot" svg="dot.svg"/>
  </images>
</art>)";

struct PlistFrame {
    std::string frame, offset, sourceSize;
};

// Reads the frames of an atlas description as the engine does: name -> its strings.
std::map<std::string, PlistFrame> readFrames(const fs::path& plist, std::string* textureFile = nullptr,
                                             double* scale = nullptr) {
    // An ASSERT would not compile in a function that returns a value. After a failed load the
    // lookups below run on null nodes, which pugixml allows, and the result is an empty map.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(plist.c_str()));
    std::map<std::string, pugi::xml_node> top;
    // A plist dict is a flat run of siblings, each key followed by its value, so the value is the
    // node after the matching key. A missing key gives a null node, which reads as an empty string
    // or 0.
    auto valueOf = [](pugi::xml_node dict, const std::string& key) {
        for (auto k = dict.child("key"); k; k = k.next_sibling("key"))
            if (key == k.text().get()) return k.next_sibling();
        return pugi::xml_node();
    };
    auto root = doc.child("plist").child("dict");
    std::map<std::string, PlistFrame> frames;
    auto dict = valueOf(root, "frames");
    for (auto k = dict.child("key"); k; k = k.next_sibling("key")) {
        auto frame = k.next_sibling("dict");
        frames[k.text().get()] = {valueOf(frame, "frame").text().get(), valueOf(frame, "offset").text().get(),
                                  valueOf(frame, "sourceSize").text().get()};
    }
    auto metadata = valueOf(root, "metadata");
    if (textureFile) *textureFile = valueOf(metadata, "textureFileName").text().get();
    if (scale) *scale = valueOf(metadata, "scale").text().as_double();
    return frames;
}

// The manifest's path stays in a member so that build() can load it anew each time, and src stays
// so that a test can write a manifest of its own beside the same pictures.
class ArtBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        src = ondavel::test::scratchDir();
        writeFixture(src, "dot.svg", kDot);
        writeFixture(src, "cells.svg", kCells);
        writeFixture(src, "template.svg", kTemplate);
        writeFixture(src, "fish.svg", kFish);
        writeFixture(src, "growing.svg", kGrowing);
        palettes = writeFixture(src, "palettes.xml", kPalettes);
        manifest = writeFixture(src, "manifest.xml", kManifest);
    }
    ArtBuild build(const fs::path& res) { return buildArt(ArtManifest::load(manifest, palettes), res); }

    fs::path src, palettes, manifest;
};

}  // namespace

TEST_F(ArtBuildTest, AtlasFramesAreTrimmedPaddedAndDescribedInTexturePixels) {
    fs::path res = ondavel::test::scratchDir();
    build(res);
    std::string textureFile;
    double scale = 0;
    auto frames = readFrames(res / "ui/test/test.plist", &textureFile, &scale);
    EXPECT_EQ(textureFile, "test.png");
    EXPECT_EQ(scale, 2);
    ASSERT_TRUE(frames.count("test/dot.png"));
    // The 4x4 square at (12, 2) of a 20x10 picture, at 2 pixels a unit: 8x8 pixels, its centre 8 px right of the
    // picture's and 2 px above it.
    const auto& dot = frames["test/dot.png"];
    EXPECT_EQ(dot.sourceSize, "{40,20}");
    EXPECT_EQ(dot.offset, "{8,2}");
    int x = 0, y = 0, w = 0, h = 0;
    // Only the size has a fixed answer; x and y are wherever the frame was placed, and serve below
    // to find its pixels in the texture.
    ASSERT_EQ(std::sscanf(dot.frame.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);

    Bitmap texture = readPng(res / "ui/test/test.png");
    // Stops here on an empty bitmap, before the loop takes pixels from it.
    ASSERT_GT(texture.width, 0);
    // The frame and the padding round it are red, so linear filtering at its edge never reaches a neighbour.
    for (int py = y - kFramePadding; py < y + h + kFramePadding; ++py) {
        for (int px = x - kFramePadding; px < x + w + kFramePadding; ++px) {
            const uint8_t* p = texture.pixel(px, py);
            // The bytes are widened to int so that a failure prints numbers and not characters.
            ASSERT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{255, 0, 0, 255})) << px << "," << py;
        }
    }
    EXPECT_EQ(frames["test/left.png"].sourceSize, "{20,20}") << "an element's data-box is its picture";
    // Cuts the text from "},{" on, which drops the position and keeps the size: 4x4 units make
    // "},{8,8}}". If the frame were missing, operator[] would give empty strings, find would
    // return npos and substr would throw, which gtest reports as a failure.
    EXPECT_EQ(frames["test/grow_01.png"].frame.substr(frames["test/grow_01.png"].frame.find("},{")), "},{8,8}}");
    EXPECT_EQ(frames["test/grow_03.png"].frame.substr(frames["test/grow_03.png"].frame.find("},{")),
              "},{19,8}}");  // 4 + 8 * 2/3 units, rounded out by the antialiased edge
}

TEST_F(ArtBuildTest, VariantsSwapTheTemplatesColourSlots) {
    fs::path res = ondavel::test::scratchDir();
    build(res);
    auto frames = readFrames(res / "ui/test/test.plist");
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(frames["test/blue.png"].frame.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4);
    Bitmap texture = readPng(res / "ui/test/test.png");
    // The template's square fills its whole canvas, so the middle of the frame is flat colour,
    // away from any edge.
    const uint8_t* p = texture.pixel(x + w / 2, y + h / 2);
    EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{0, 0, 255, 255}));
}

TEST_F(ArtBuildTest, SingleImagesKeepTheirWholeCanvas) {
    fs::path res = ondavel::test::scratchDir();
    ArtBuild result = build(res);
    Bitmap icon = readPng(res / "icon/dot.png");
    // The 20x10 canvas at 2 pixels a unit. The same drawing is trimmed to 8x8 pixels as an atlas
    // frame.
    EXPECT_EQ(icon.width, 40);
    EXPECT_EQ(icon.height, 20);
    // The text runs from brace to brace, so the entry of a single image holds just these three
    // keys. Its size is in units, not pixels. The next check starts at "name" because it looks at
    // an atlas frame, whose entry has more in it.
    EXPECT_NE(result.catalogue.find(R"({"name":"icon/dot.png","scale":2.0,"size":[20.0,10.0]})"), std::string::npos);
    EXPECT_NE(
        result.catalogue.find(R"("name":"test/left.png","scale":2.0,"size":[10.0,10.0],"slice":[2.0,3.0,2.0,3.0])"),
        std::string::npos);
}

TEST_F(ArtBuildTest, FishSwimAndDieFromTheirMovingGroups) {
    fs::path res = ondavel::test::scratchDir();
    build(res);
    auto frames = readFrames(res / "anim/fish.plist");
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted: "fish_0" before "fish_d" before
    // "fish_s". The manifest's counts add up to the nine expected: 4 + 2 for the first fish and 2
    // + 1 for the second.
    for (const auto& [name, frame] : frames) names.push_back(name);
    // The second fish names its frames as the animation table plays them.
    EXPECT_EQ(names, (std::vector<std::string>{"fish_02_1_01.png", "fish_02_1_02.png", "fish_02_2_01.png",
                                               "fish_die_01.png", "fish_die_02.png", "fish_swim_01.png",
                                               "fish_swim_02.png", "fish_swim_03.png", "fish_swim_04.png"}));
    // Swim frame 1 and 3 are the rest pose; in 2 and 4 the tail swings to either side, moving the trimmed box.
    auto offsetX = [&](const std::string& name) {
        // Read as doubles because a trimmed box of odd width has its centre on a half pixel.
        double x = 0, y = 0;
        EXPECT_EQ(std::sscanf(frames[name].offset.c_str(), "{%lf,%lf}", &x, &y), 2);
        return x;
    };
    EXPECT_EQ(offsetX("fish_swim_01.png"), 0);
    EXPECT_EQ(offsetX("fish_swim_03.png"), 0);
    // The tail reaches 18 units up from its pivot and is 2 wide. Swung by 30 degrees, its far
    // corner lies 18 * 0.5 + 0.87 = 9.87 units to the side, past the body's 8, so the box's centre
    // moves by about 0.9 units, or 1.9 pixels.
    EXPECT_GT(std::abs(offsetX("fish_swim_02.png")), 1);
    EXPECT_EQ(offsetX("fish_swim_02.png"), -offsetX("fish_swim_04.png"));
    // A trimmed frame still records the whole canvas: 40 units at 2 pixels each.
    EXPECT_EQ(frames["fish_die_01.png"].sourceSize, "{80,80}");
}

// A picture that casts a shadow gets a soft, dark, translucent copy at half its resolution in the atlas's shadow
// atlas, which comes out at the picture's design size and centre; a fish casts one from its swim frames alone.
TEST_F(ArtBuildTest, ShadowsAreSoftDarkSilhouettesAtHalfTheResolution) {
    // Written beside the fixture's pictures, so that the same svg names work. "left" asks for no
    // shadow and the fish has a die frame; neither may turn up among the shadow frames.
    const fs::path shadowing = writeFixture(src, "shadowing.xml", R"(<art>
  <atlas name="anim/sea" frames="sea/" format="png">
    <image name="dot" svg="dot.svg" shadow="true"/>
    <image name="left" svg="cells.svg" element="left"/>
    <fish name="fish" svg="fish.svg" swim="2" die="1" shadow="true"/>
  </atlas>
</art>)");
    fs::path res = ondavel::test::scratchDir();
    const ArtBuild result = buildArt(ArtManifest::load(shadowing, palettes), res);
    double scale = 0;
    auto shadows = readFrames(res / "anim/sea_shadow.plist", nullptr, &scale);
    std::vector<std::string> names;
    for (const auto& [name, frame] : shadows) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"shadow/sea/dot.png", "shadow/sea/fish_swim_01.png",
                                               "shadow/sea/fish_swim_02.png"}));
    // Half of the picture atlas's 2 pixels a unit, so in this atlas pixels and units are the same
    // number.
    EXPECT_EQ(scale, 1);
    EXPECT_NE(result.catalogue.find(R"("atlas":"anim/sea_shadow","name":"shadow/sea/dot.png")"), std::string::npos);

    // The dot's 8x8 pixels are 4x4 here, 4 units right of the picture's centre, and the blur spreads them out by a
    // few pixels each way (upwards only to the canvas's edge, 2 units above the dot).
    const auto& dot = shadows["shadow/sea/dot.png"];
    EXPECT_EQ(dot.sourceSize, "{20,10}");
    // Only the horizontal offset is fixed. The blur has 2 units of room above the dot and 4 below,
    // so the canvas's edge can cut it unevenly and shift the box's centre up or down.
    EXPECT_EQ(dot.offset.substr(0, 3), "{4,");
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(dot.frame.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4);
    // The dot alone is 4x4. A width of 8 asks for 2 pixels of blur on either side; a height of 6
    // asks for 2 in all, since the top may be cut off.
    EXPECT_GE(w, 8);
    EXPECT_GE(h, 6);
    Bitmap texture = readPng(res / "anim/sea_shadow.png");
    ASSERT_GT(texture.width, 0);
    const uint8_t* middle = texture.pixel(x + w / 2, y + h / 2);
    // The frame's leftmost column at half its height, where the blur has almost run out.
    const uint8_t* rim = texture.pixel(x, y + h / 2);
    EXPECT_GT(middle[3], 40);
    // 0.45 * 255 = 114.75, rounded up to 115.
    EXPECT_LE(middle[3], 115) << "the shadow darkens by 0.45 of the cover at most";
    EXPECT_LT(rim[3], middle[3] / 4) << "the edge fades out";
    EXPECT_LE(middle[0], 2);
    EXPECT_GT(middle[2], middle[1]) << "a deep blue-black shade";
}

TEST_F(ArtBuildTest, TheSameSourcesGiveTheSameBytes) {
    fs::path first = ondavel::test::scratchDir(), second = ondavel::test::scratchDir();
    build(first);
    build(second);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        // The path relative to the first folder finds the same file in the second, so a file
        // missing there shows up as a difference.
        EXPECT_EQ(test::bytesOf(entry.path()), test::bytesOf(second / fs::relative(entry.path(), first)))
            << entry.path();
    }
    // Two files for each of the two atlases, a plist and a texture, and one for the icon. The
    // count also keeps the loop from passing on an empty folder.
    EXPECT_EQ(files, 5);
}

TEST_F(ArtBuildTest, FaultsNameTheManifestLine) {
    struct Case {
        const char* manifest;
        const char* message;
    };
    const Case cases[] = {
        {"<art>\n<atlas name=\"a\">\n<picture name=\"x\" svg=\"dot.svg\"/>\n</atlas>\n</art>",
         ":3: unknown entry <picture>"},
        {"<art>\n<atlas name=\"a\">\n<image name=\"x\" svg=\"cells.svg\" element=\"middle\"/>\n</atlas></art>",
         ":3: cells.svg: no element has id \"middle\""},
        {"<art>\n<atlas name=\"a\">\n<image name=\"x\" svg=\"nowhere.svg\"/>\n</atlas></art>",
         ":3: nowhere.svg: cannot be read"},
        {"<art>\n<atlas name=\"a\">\n<variant name=\"x\" template=\"template.svg\" palette=\"pink\"/></atlas></art>",
         ":3: unknown palette \"pink\""},
        {"<art>\n<atlas name=\"a\"><image name=\"x\" svg=\"dot.svg\"/>\n<image name=\"x\" "
         "svg=\"dot.svg\"/></atlas></art>",
         ":3: \"x\" appears twice"},
        {"<art>\n<atlas name=\"a\">\n<fish name=\"x\" svg=\"dot.svg\" swim=\"2\" die=\"2\"/></atlas></art>",
         ":3: dot.svg: a fish needs moving groups"},
        {"<art>\n<atlas name=\"a\">\n<fish name=\"x\" svg=\"fish.svg\" swim=\"2\" die=\"2\" swimFrames=\"x_\" "
         "dieFrames=\"x_\"/></atlas></art>",
         ":3: swimFrames and dieFrames would name the same frames"},
        {"<art>\n<atlas name=\"a\">\n<fish name=\"x\" svg=\"fish.svg\" swim=\"2\" die=\"2\" swimFrames=\"X-\"/>"
         "</atlas></art>",
         ":3: frame prefix \"X-\" should be"},
        {"<art>\n<atlas name=\"a\">\n<sequence name=\"x\" svg=\"growing.svg\" count=\"2\" shadow=\"true\"/>"
         "</atlas></art>",
         ":3: only an image or a fish casts a shadow"},
        {"<art>\n<images folder=\"a\">\n<image name=\"x\" svg=\"dot.svg\" shadow=\"true\"/></images></art>",
         ":3: only the pictures of an atlas cast shadows"},
        {"<art>\n<atlas name=\"a\"\n</art>", ":3: malformed XML"},
    };
    for (const auto& c : cases) {
        fs::path file = writeFixture(src, "bad.xml", c.manifest);
        // Loading and building both run inside the call, so a fault counts whichever of the two
        // finds it.
        std::string error =
            test::sourceError([&] { buildArt(ArtManifest::load(file, palettes), ondavel::test::scratchDir()); });
        // The file name is joined to the message, so the error must point into the manifest even
        // when the trouble lies in a picture, as with "bad.xml:3: cells.svg: ...".
        EXPECT_NE(error.find("bad.xml" + std::string(c.message)), std::string::npos) << error;
    }
}

}  // namespace ondavel::assetc
