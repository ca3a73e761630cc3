/*
 * Checks how setFilter, enabledGray and clearFilter change the shader state a node holds, and how
 * sprites with such a state are drawn. The FiltersTest cases read the state back through
 * node.shader(): its source, with key and shader texts, and its uniforms. The FilterPixels cases
 * draw red sprites and look at pixels or at the number of draw calls. Shader texts come from the
 * engine's search paths, so an engine has to exist before mountShaders runs, and mountShaders has
 * to run before a setFilter that is meant to succeed.
 */
#include "lib/filters/filters.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/shader_state.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "support/captured_log.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;

// Puts the project's shaders where the game finds them: "shader/" on the search paths.
void mountShaders() {
    // The files lie under assets/shaders in the source tree but are looked up under shader/, so a
    // copy with that directory name is mounted instead of the source tree itself.
    const fs::path root = test::scratchDir();
    fs::copy(test::sourceDir() / "assets/shaders", root / "shader");
    engine().files().addSearchPath(root);
}

// Walks the node's uniforms for the name. T must be exactly the type stored: std::get throws on
// another one, even where the value would convert. The node must have a shader.
template <class T>
T uniform(const Node& node, std::string_view name) {
    for (const auto& [key, value] : node.shader()->uniforms())
        if (key == name) return std::get<T>(value);
    // Not an ASSERT, which cannot stand in a function that returns a value.
    ADD_FAILURE() << "no uniform " << name;
    return T{};
}

// Members are built before the constructor's body runs, so the engine exists when mountShaders
// asks for its files.
struct FiltersTest : ::testing::Test {
    Engine engine;
    FiltersTest() { mountShaders(); }
};

}  // namespace

TEST_F(FiltersTest, ValuesOrDefaultsBecomeTheNodesOwnUniforms) {
    Node node;
    ASSERT_TRUE(setFilter(node, FilterType::gray));
    EXPECT_EQ(uniform<glm::vec4>(node, "u_grayParam"), glm::vec4(0.299F, 0.587F, 0.114F, 0.0F));
    setFilter(node, FilterType::gray, {0.3F, 0.3F, 0.3F, 1});
    EXPECT_EQ(uniform<glm::vec4>(node, "u_grayParam"), glm::vec4(0.3F, 0.3F, 0.3F, 1));
    setFilter(node, FilterType::hue, {90});
    EXPECT_EQ(uniform<float>(node, "u_hue"), 90);
    // No values means the defaults, not the values set last: 90 goes back to 0.
    setFilter(node, FilterType::hue);
    EXPECT_EQ(uniform<float>(node, "u_hue"), 0);

    Node other;
    setFilter(node, "SATURATION", {0.5F});
    setFilter(other, "SATURATION", {1.5F});
    EXPECT_EQ(uniform<float>(node, "u_saturation"), 0.5F);
    EXPECT_EQ(uniform<float>(other, "u_saturation"), 1.5F);
    // Compares addresses, not contents: the two nodes share one source while their values, 0.5 and
    // 1.5, stay apart.
    EXPECT_EQ(&node.shader()->source(), &other.shader()->source());

    try {
        setFilter(node, FilterType::brightness, {0.2F, 0.3F});
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_STREQ(e.what(), "filter.newFilter() - the parameters have a wrong amount! Expect 1, get 2.");
    }
    // Outline and drop shadow take any values and use none.
    EXPECT_TRUE(setFilter(node, FilterType::outline, {1}));
    EXPECT_TRUE(node.shader()->uniforms().empty());
}

TEST_F(FiltersTest, EachProgramIsKeyedByItsVertexShader) {
    // The function is written as ondavel::engine() because the fixture's member engine hides it
    // inside a test.
    const auto file = [](const char* name) {
        return *ondavel::engine().files().readText(std::string("shader/") + name);
    };
    Node node;
    setFilter(node, FilterType::dropShadow);
    EXPECT_EQ(node.shader()->source().key, "FILTER_DROP_SHADOW_NOMVP");
    EXPECT_EQ(node.shader()->source().fragment, file("drop_shadow.fsh"));
    EXPECT_EQ(node.shader()->source().vertex, file("position_texture_color_nomvp.vsh"));

    setFilter(node, FilterType::dropShadow, {}, FilterVertices::modelView);
    EXPECT_EQ(node.shader()->source().key, "FILTER_DROP_SHADOW");
    EXPECT_EQ(node.shader()->source().vertex, file("position_texture_color.vsh"));
    // Nothing has been drawn yet, so the matrix is still the identity that the filter starts with.
    EXPECT_EQ(uniform<Mat3>(node, "u_modelView"), Mat3(1.0F));
}

TEST_F(FiltersTest, NamesGrayAndClearing) {
    EXPECT_TRUE(hasFilter("DROP_SHADOW"));
    EXPECT_FALSE(hasFilter("drop_shadow"));
    EXPECT_FALSE(hasFilter("BLUR"));

    Node node;
    enabledGray(node, false);
    EXPECT_EQ(node.shader(), nullptr);
    enabledGray(node, true);
    EXPECT_EQ(node.shader()->source().key, "FILTER_GRAY_NOMVP");
    // Kept to compare by pointer below: a failed call must leave this very state in place.
    const auto gray = node.shader();

    test::CapturedLog log;
    EXPECT_FALSE(setFilter(node, "BLUR"));
    EXPECT_TRUE(log.contains("filter type[BLUR] is invalid"));
    EXPECT_EQ(node.shader(), gray);
    clearFilter(node);
    EXPECT_EQ(node.shader(), nullptr);
}

// A plain TEST with its own engine, since FiltersTest would mount the shaders that have to be
// absent here.
TEST(Filters, MissingShaderFilesLeaveTheNodeAsItWas) {
    Engine engine;
    Node node;
    test::ExpectLoggedErrors errors;
    EXPECT_FALSE(setFilter(node, FilterType::contrast));
    EXPECT_EQ(node.shader(), nullptr);
    EXPECT_TRUE(errors.contains("the shader shader/contrast.fsh is missing"));
}

using FilterPixels = test::GlTest;

TEST_F(FilterPixels, GrayTurnsARedSpriteGreyAndEveryFilterBuilds) {
    mountShaders();
    const uint8_t red[] = {255, 0, 0, 255};
    const auto frame = SpriteFrame::whole(Texture::fromPixels(1, 1, red));
    // Sprites are 40 wide and stand 50 apart, so x + 20 at height 120 is the middle of each: the
    // one at 150 is sampled at 170.
    const auto sprite = [&](float x) -> Sprite& {
        auto& s = engine.stage().add<Sprite>(frame);
        s.setSize(40, 40);
        s.setPosition(x, 100);
        return s;
    };
    setFilter(sprite(0), FilterType::gray);
    setFilter(sprite(50), FilterType::gray, {}, FilterVertices::modelView);
    Sprite& plain = sprite(100);
    // A program that does not build is logged as an error, which fails the test.
    float x = 150;
    // Places rgb at 150, hue at 200 and so on, up to dropShadow at 500. Only these three are
    // sampled below; the others are here to be built.
    for (auto type : {FilterType::rgb, FilterType::hue, FilterType::brightness, FilterType::saturation,
                      FilterType::contrast, FilterType::exposure, FilterType::outline, FilterType::dropShadow}) {
        setFilter(sprite(x), type);
        x += 50;
    }
    setFilter(plain, FilterType::gray);
    clearFilter(plain);

    const Image image = drawFrame();
    // The default weight of red is 0.299, and 255 * 0.299 = 76.2, so every colour channel becomes
    // 76 with either vertex shader.
    EXPECT_TRUE(test::colorNear(pixel(image, 20, 120), {76, 76, 76, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 70, 120), {76, 76, 76, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 120, 120), {255, 0, 0, 255}));
    // The defaults leave a picture as it is; the shadow darkens it.
    EXPECT_TRUE(test::colorNear(pixel(image, 170, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 220, 120), {255, 0, 0, 255}));
    EXPECT_LT(pixel(image, 520, 120).r, 40);
}

}  // namespace ondavel

namespace ondavel {

// The fish's shadows draw in one batch where they come from one atlas: only a matrix of its own, or other values,
// give a node a state that breaks it.
TEST_F(FilterPixels, NodesOfOneFilterAndValuesShareABatch) {
    mountShaders();
    const uint8_t red[] = {255, 0, 0, 255};
    const auto frame = SpriteFrame::whole(Texture::fromPixels(1, 1, red));
    const auto sprite = [&](float x) -> Sprite& {
        auto& s = engine.stage().add<Sprite>(frame);
        s.setSize(20, 20);
        s.setPosition(x, 100);
        return s;
    };
    for (float x : {0.0F, 30.0F, 60.0F}) setFilter(sprite(x), FilterType::dropShadow);
    drawFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);

    setFilter(sprite(90), FilterType::dropShadow, {}, FilterVertices::modelView);
    setFilter(sprite(120), FilterType::dropShadow);
    setFilter(sprite(150), FilterType::hue, {90});
    setFilter(sprite(180), FilterType::hue, {45});
    drawFrame();
    // Counts the second frame alone, in drawing order: the first three shadows (1), the one with
    // its own matrix (2), the shadow after it, which cannot join the first batch any more (3), hue
    // 90 (4) and hue 45 (5).
    EXPECT_EQ(renderer.stats().drawCalls, 5);
}

}  // namespace ondavel
