// A filter built from a record draws its node through the named shader with the record's values, and a bad record
// leaves the node as it was.
#include "app/views/component/custom_filter.h"

#include <gtest/gtest.h>

#include "engine/render/shader_state.h"
#include "engine/scene/sprite.h"
#include "support/app/app_fixture.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

TEST(CustomFilter, EncodesItsRecordAndDrawsThroughIt) {
    test::AppFixture app;
    const CustomFilter::Params params{.shader = "rgb", .uniforms = {{"u_colorParam", {1, 0.5F, 0, 1}}}};
    // Compares the exact text, so key order and number format are part of the check. 0.5 has an
    // exact binary form and prints without stray digits.
    EXPECT_EQ(CustomFilter::encode(params), R"({"shader":"rgb","uniforms":{"u_colorParam":[1.0,0.5,0.0,1.0]}})");
    CustomFilter filter(params);
    auto& fish = app.root().add<Sprite>("icon/fish_06.png");
    ASSERT_TRUE(filter.apply(fish));
    // The node holds the filter's own state object, not a copy of it.
    ASSERT_EQ(fish.shader(), filter.state());
    ASSERT_EQ(fish.shader()->uniforms().size(), 1U);
    EXPECT_EQ(fish.shader()->uniforms()[0].first, "u_colorParam");
    // Four numbers become a vec4, while the single number of "u_hue" below becomes a float;
    // std::get throws if the kind is another.
    EXPECT_EQ(std::get<glm::vec4>(fish.shader()->uniforms()[0].second), (glm::vec4{1, 0.5F, 0, 1}));
    // Two filters of one shader share its program, not their values.
    CustomFilter other({.shader = "rgb", .uniforms = {{"u_colorParam", {0, 0, 1, 1}}}});
    // Compares addresses: both states refer to one and the same source object.
    EXPECT_EQ(&other.state()->source(), &filter.state()->source());
    EXPECT_NE(other.state(), filter.state());
    CustomFilter hue({.shader = "hue", .uniforms = {{"u_hue", {90}}}});
    EXPECT_EQ(std::get<float>(hue.state()->uniforms()[0].second), 90);
}

TEST(CustomFilter, RefusesWhatIsNoFilterAndKeepsTheLastGoodOne) {
    test::AppFixture app;
    CustomFilter filter({.shader = "gray", .uniforms = {{"u_grayParam", {0.3F, 0.6F, 0.1F, 0}}}});
    // The state that each refused record below must leave in place.
    const auto good = filter.state();
    ASSERT_NE(good, nullptr);
    test::ExpectLoggedErrors errors;
    // In turn: text that is no JSON, no shader named, a path as the name, an unknown shader, two
    // uniforms it cannot use, and uniforms that are not an object.
    for (const char* text : {"not json", R"({"uniforms": {}})", R"({"shader": "../secret"})",
                             R"({"shader": "no_such_shader"})", R"({"shader": "gray", "uniforms": {"u": [1]}})",
                             R"({"shader": "gray", "uniforms": {"u": "x"}})", R"({"shader": "gray", "uniforms": 3})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(filter.setParameter(text));
        EXPECT_EQ(filter.state(), good);
    }
    // A filter that was never given a record has nothing to draw through, so apply refuses and
    // leaves the node without a shader.
    JsonFilter none;
    auto& node = app.root().add<Sprite>("icon/fish_06.png");
    EXPECT_FALSE(none.apply(node));
    EXPECT_EQ(node.shader(), nullptr);
}

}  // namespace
}  // namespace ondavel
