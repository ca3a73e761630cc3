// The builder's layouts as the engine loads them: every attribute the compiler accepts is one the engine uses.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assetc/layout_schema.h"
#include "engine/io/file_system.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_loader.h"
#include "support/captured_log.h"
#include "support/gl_fixture.h"
#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

using Json = nlohmann::json;

// A value of the kind the compiler writes for an attribute of this type.
Json sample(const PropertySpec& declared) {
    switch (declared.type) {
        case PropertyType::text: return "1";
        case PropertyType::number: return 1.0;
        case PropertyType::integer: return 1;
        case PropertyType::flag: return true;
        case PropertyType::pair:
        case PropertyType::scale: return {1.0, 1.0};
        case PropertyType::place: return {"50%", 1.0};
        case PropertyType::pin: return {"right", "top"};
        case PropertyType::color: return {1, 2, 3};
        case PropertyType::opacity: return 128;
        // This name goes with the common atlas that the layout below lists.
        case PropertyType::frame: return "common/btn_close_normal.png";
        case PropertyType::textKey: return "shop.title";
        case PropertyType::insets:
        case PropertyType::quad: return {1.0, 1.0, 1.0, 1.0};
        // Takes the last allowed word, so the list of choices must not be empty.
        case PropertyType::choice: return declared.choices.back();
    }
    return nullptr;
}

using LayoutEngineTest = ondavel::test::GlTest;

}  // namespace

// Walks the compiler's own schema and makes one child per class with a sample for each of its
// attributes, so new classes and attributes are covered without a change here; a new property type
// needs a case in sample().
TEST_F(LayoutEngineTest, TheEngineTakesEveryAttributeTheCompilerAccepts) {
    engine.files().addSearchPath(ondavel::test::resDir());
    Json children = Json::array();
    for (const auto& className : LayoutSchema::get().classNames()) {
        Json node = {{"class", className}};
        for (const auto& [name, declared] : LayoutSchema::get().properties(className)) node[name] = sample(declared);
        if (node.contains("font")) node["font"] = "ui/ccyt.ttf";
        // Where both of a pair are allowed, the compiler keeps one.
        for (const char* literal : {"text", "title", "placeholder"})
            if (node.contains(std::string(literal) + "Key")) node.erase(literal);
        // Set after the samples so that it wins over one for name, giving each child the name of
        // its class.
        node["name"] = className;
        children.push_back(node);
    }
    Json layout = {{"format", 1},
                   {"name", "every"},
                   {"atlases", {"ui/common/common.plist"}},
                   {"root", {{"class", "Node"}, {"name", "every"}, {"children", children}}}};
    auto dir = ondavel::test::scratchDir();
    test::writeFixture(dir, "ui/every.csb", layout.dump());
    // The scratch folder goes in front of the resources, so the layout just written is looked up
    // there first.
    engine.files().addSearchPath(dir, FileSystem::Place::front);

    // Capture has to start before the load, whose warnings are the test's evidence.
    ondavel::test::CapturedLog log;
    auto root = loadLayout("ui/every");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->childCount(), LayoutSchema::get().classNames().size());
    // The streamed front() runs only when the check fails, that is when there is a warning to
    // show.
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
}

}  // namespace ondavel::assetc
