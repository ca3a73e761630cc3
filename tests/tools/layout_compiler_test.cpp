#include "assetc/layout_compiler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

namespace fs = std::filesystem;
using test::writeFixture;

constexpr const char* kStyles = R"(<styles>
  <style name="button" class="Button" normal="common/btn.png" slice="auto" fontSize="24" titleColor="#ffffff"/>
  <style name="button_red" base="button" normal="common/btn_red.png"/>
  <style name="caption" class="Text" fontSize="18" text="..."/>
</styles>)";

// One layout line that the test fills in, at line 3.
std::string layoutWith(const std::string& element) {
    return "<layout>\n  <Panel name=\"root\">\n    " + element + "\n  </Panel>\n</layout>\n";
}

class LayoutCompilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ondavel::test::scratchDir();
        // The button frames have slices of their own while gold.png has neither slice nor atlas,
        // and tests below rely on both facts.
        auto catalogue =
            writeFixture(dir, "common.frames",
                         R"({"atlas":"ui/common/common","name":"common/btn.png","size":[128,56],"slice":[24,28,28,28]})"
                         "\n"
                         R"({"atlas":"ui/common/common","name":"common/btn_red.png","size":[128,56],"slice":[1,2,3,4]})"
                         "\n"
                         R"({"name":"icon/gold.png","size":[40,40]})"
                         "\n");
        styles = writeFixture(dir, "styles.xml", kStyles);
        // The constructor already reads the styles, as the last test shows, so the file has to
        // exist by now.
        compiler = std::make_unique<LayoutCompiler>(loadFrameCatalogues({catalogue}),
                                                    std::set<std::string>{"shop.title", "shop.buy"}, styles);
    }
    std::string compile(const std::string& text) {
        return compiler->compile(writeFixture(dir, "shop.xml", text), "shop");
    }
    std::string failure(const std::string& text) {
        // Empty when the layout compiles, so a case that expects a message then fails to find it.
        return test::sourceError([&] { compile(text); });
    }

    fs::path dir, styles;
    std::unique_ptr<LayoutCompiler> compiler;
};

}  // namespace

TEST_F(LayoutCompilerTest, ResolvesStylesAndRecordsTheAtlasesItNeeds) {
    auto json = nlohmann::json::parse(compile(layoutWith(
        R"(<Button name="btnBuy" style="button" pos="10 20" titleKey="shop.buy"/><ImageView image="icon/gold.png"/>)")));
    // Only the button's frame comes from an atlas; the loose icon adds nothing to the list.
    EXPECT_EQ(json["atlases"], (nlohmann::json{"ui/common/common.plist"}));
    // The root takes the name given to compile(), and it gets a size although the layout states
    // none.
    EXPECT_EQ(json["root"]["name"], "shop");
    EXPECT_EQ(json["root"]["size"], (nlohmann::json{1024.0, 576.0}));
    const auto& button = json["root"]["children"][0]["children"][0];
    EXPECT_EQ(button["class"], "Button");
    EXPECT_EQ(button["normal"], "common/btn.png");
    EXPECT_EQ(button["slice"], (nlohmann::json{24.0, 28.0, 28.0, 28.0})) << "slice=\"auto\" takes the frame's own";
    EXPECT_EQ(button["titleColor"], (nlohmann::json{255, 255, 255}));
    EXPECT_EQ(button["pos"], (nlohmann::json{10.0, 20.0}));
    EXPECT_EQ(button["titleKey"], "shop.buy");
}

TEST_F(LayoutCompilerTest, ANodesOwnTextReplacesItsStyles) {
    auto json = nlohmann::json::parse(compile(layoutWith(R"(<Text style="caption" textKey="shop.title"/>)")));
    const auto& text = json["root"]["children"][0]["children"][0];
    EXPECT_EQ(text["textKey"], "shop.title");
    // The style's text gives way to the node's textKey, while its fontSize of 18 stays. Writing
    // both text and textKey on one element is refused instead, as a case below shows.
    EXPECT_FALSE(text.contains("text"));
    EXPECT_EQ(text["fontSize"], 18.0);
}

TEST_F(LayoutCompilerTest, RefusesFaultsWithTheirLine) {
    struct Case {
        std::string element;
        std::string message;
    };
    const Case cases[] = {
        {R"(<ImageView image="common/nowhere.png"/>)", "shop.xml:3: image=\"common/nowhere.png\": no art manifest"},
        {R"(<Text textKey="shop.missing"/>)", "shop.xml:3: textKey=\"shop.missing\": the text table has no such key"},
        {R"(<Button style="button" titleKey="shop.nope"/>)", "shop.xml:3: titleKey=\"shop.nope\""},
        {R"(<Picture name="x"/>)", "shop.xml:3: unknown class <Picture>"},
        {R"(<Text colour="#ffffff"/>)", "shop.xml:3: Text has no attribute \"colour\""},
        {R"(<Text style="button"/>)", "shop.xml:3: style \"button\" is for Button, not Text"},
        {R"(<Text style="fancy"/>)", "shop.xml:3: unknown style \"fancy\""},
        {R"(<Text pos="1"/>)", "shop.xml:3: pos=\"1\" should be 2 numbers"},
        {R"(<Text text="a" textKey="shop.title"/>)", "shop.xml:3: give text or textKey, not both"},
        {R"(<ImageView image="icon/gold.png" slice="auto"/>)",
         "shop.xml:3: slice=\"auto\": icon/gold.png has no slice"},
        {R"(<Text name="a"/><Text name="a"/>)", "shop.xml:3: two children are named \"a\""},
        {R"(<Text name="a">)", "shop.xml:4: malformed XML: Start-end tags mismatch"},
        {R"(<Text pos="50 %"/>)", "shop.xml:3: pos=\"50 %\" should be 2 numbers, each of them may be a percent"},
        {R"(<Text pin="top right"/>)", "shop.xml:3: pin=\"top right\" should be left, center or right"},
        {R"(<Text pos="50% 10" pin="right bottom"/>)", "shop.xml:3: pin and a percent pos on one axis (across)"},
        {R"(<Panel size="10 50%" stretch="height"/>)", "shop.xml:3: stretch and a percent size on one axis (up)"},
        {R"(<BitmapText charMap="icon/gold.png"/>)", "shop.xml:3: BitmapText needs charSize"},
        {R"(<ListView direction="both"/>)", "shop.xml:3: direction=\"both\" should be one of: vertical, horizontal"},
        {R"(<EditBox inputMode="number"/>)", "shop.xml:3: inputMode=\"number\" should be one of: any, singleLine"},
    };
    for (const auto& c : cases) {
        std::string error = failure(layoutWith(c.element));
        EXPECT_NE(error.find(c.message), std::string::npos) << c.element << " -> " << error;
    }
}

TEST_F(LayoutCompilerTest, KeepsPercentsPinsAndStretchForTheEngine) {
    auto json =
        nlohmann::json::parse(compile("<layout stretch=\"both\">\n"
                                      R"(<Panel name="bar" pos="50% 12.5" size="100% 48" pin="left top"/>)"
                                      "\n</layout>"));
    EXPECT_EQ(json["root"]["stretch"], "both");
    const auto& bar = json["root"]["children"][0];
    // A percent stays a string and a plain number becomes a number, so one array can hold both
    // kinds.
    EXPECT_EQ(bar["pos"], (nlohmann::json{"50%", 12.5}));
    EXPECT_EQ(bar["size"], (nlohmann::json{"100%", 48.0}));
    EXPECT_EQ(bar["pin"], (nlohmann::json{"left", "top"}));
}

TEST_F(LayoutCompilerTest, RefusesABrokenStyleAtItsLine) {
    writeFixture(dir, "styles.xml", "<styles>\n<style name=\"x\" class=\"Text\"\n fontSize=\"big\"/>\n</styles>");
    std::string error = test::sourceError([&] { LayoutCompiler({}, {}, dir / "styles.xml"); });
    EXPECT_NE(error.find("styles.xml:2: fontSize=\"big\" should be 1 number"), std::string::npos) << error;
}

}  // namespace ondavel::assetc
