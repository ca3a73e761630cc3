// Compiled layouts into widget trees: classes and properties, names, stretching, templates, atlases and bad files.
#include "engine/ui/layout_loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layout_rule.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/ui/bitmap_text.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/captured_log.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// loadWith lists this atlas in the layouts it writes, and the tests ask by the same name whether
// it has been loaded.
constexpr const char* kCommonAtlas = "ui/common/common.plist";

// Compiled layouts written by the test in front of the build's resources (for the common atlas and the fonts).
class LayoutLoaderTest : public test::GlTest {
protected:
    // The scratch folder is searched first, so a file written by a test is found before one of the
    // same name in the build's resources. It is a member with an initialiser, so it is ready
    // before this body runs.
    LayoutLoaderTest() {
        engine.files().addSearchPath(scratch);
        engine.files().addSearchPath(test::resDir());
        engine.layouts().setTexts([](std::string_view key) -> std::optional<std::string> {
            // The transparent comparison lets the map be searched with a string_view, without
            // building a string for each lookup.
            static const std::map<std::string, std::string, std::less<>> texts = {{"shop.title", "商城"}};
            auto found = texts.find(key);
            if (found == texts.end()) return std::nullopt;
            return found->second;
        });
    }

    void write(const std::string& name, const std::string& text) const {
        // Opening a stream does not create folders, so they are made first. The stream is a
        // temporary that closes at the end of its statement, which means the file is complete
        // before a layout is loaded from it.
        std::filesystem::create_directories((scratch / name).parent_path());
        std::ofstream(scratch / name, std::ios::binary) << text;
    }
    // A compiled layout "ui/test" whose root holds `children` (JSON, comma-separated), loaded.
    std::unique_ptr<Node> loadWith(const std::string& children, const std::string& root = R"("size":[1024.0,576.0])") {
        // The pieces are joined as plain text. `root` stands between two commas, so it must hold
        // at least one property and no comma at its ends, while `children` fills the brackets and
        // may be any list of objects. Each call writes the same file again.
        write("ui/test.csb", std::string(R"({"format":1,"name":"test","atlases":[")") + kCommonAtlas +
                                 R"("],"root":{"class":"Node","name":"test",)" + root + R"(,"children":[)" + children +
                                 "]}}");
        return loadLayout("ui/test");
    }
    // The frame is dereferenced without a check, so its atlas has to be loadable. Sizes are taken
    // from the picture rather than written as numbers, so the tests hold when the art changes.
    Size frameSize(const char* name) { return engine.frames().find(name)->originalSize; }

    std::filesystem::path scratch = test::scratchDir();
};

template <class T>
T& only(Node& root) {
    EXPECT_EQ(root.childCount(), 1U);
    auto* node = dynamic_cast<T*>(root.children().front().get());
    // The function has to return a reference, so it cannot leave with a failed assertion. The
    // exception ends the check of that case before anything uses a null pointer. A class derived
    // from T passes the cast too.
    if (!node) throw std::runtime_error("the node is not of the expected class");
    return *node;
}

}  // namespace

TEST_F(LayoutLoaderTest, EveryClassAndPropertyLandsOnItsWidget) {
    // A case pairs the JSON of one node with the checks on the widget made from it. The loop at
    // the end loads each node as the single child of a fresh root.
    struct Case {
        const char* node;
        std::function<void(Node&)> check;
    };
    const Case cases[] = {
        {R"({"class":"Node","name":"n","pos":[10.0,20.0],"anchor":[0.5,0.25],"size":[30.0,40.0],"scale":[2.0,-1.0],
             "rotation":90.0,"visible":false,"opacity":128,"color":[1,2,3],"z":3,"tag":7})",
         [](Node& root) {
             Node& n = only<Node>(root);
             EXPECT_EQ(n.name(), "n");
             EXPECT_EQ(n.position(), (Vec2{10, 20}));
             EXPECT_EQ(n.anchor(), (Vec2{0.5F, 0.25F}));
             EXPECT_EQ(n.size(), (Size{30, 40}));
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), -1);
             EXPECT_EQ(n.rotation(), 90);
             EXPECT_FALSE(n.visible());
             EXPECT_EQ(n.opacity(), 128);
             EXPECT_EQ(n.color(), (Color3{1, 2, 3}));
             EXPECT_EQ(n.zOrder(), 3);
             EXPECT_EQ(n.tag(), 7);
         }},
        {R"({"class":"Panel","bgColor":[3,16,46],"bgOpacity":180,"clip":true,"layout":"vertical",
             "margin":[1.0,2.0,3.0,4.0],"touch":true,"swallow":false,"propagate":false,"enabled":false})",
         [](Node& root) {
             auto& p = only<Panel>(root);
             // The colour and its opacity are separate properties in the layout but land in one
             // value: 180 becomes the alpha.
             EXPECT_EQ(p.backgroundColor(), (Color4{3, 16, 46, 180}));
             EXPECT_TRUE(p.clipsChildren());
             EXPECT_EQ(p.layoutType(), LayoutType::vertical);
             // The four numbers stand for top, right, bottom and left, in that order. They all
             // differ, so a mix-up of two sides would show.
             const Margin m = p.layoutMargin();
             EXPECT_EQ((std::array{m.top, m.right, m.bottom, m.left}), (std::array{1.0F, 2.0F, 3.0F, 4.0F}));
             EXPECT_TRUE(p.touchEnabled());
             EXPECT_FALSE(p.swallowTouches());
             EXPECT_FALSE(p.propagateTouch());
             EXPECT_FALSE(p.enabled());
         }},
        {R"({"class":"Text","text":"金币","font":"ui/ccyt.ttf","fontSize":30.0,"align":"center","valign":"bottom",
             "area":[200.0,50.0],"outlineColor":[1,2,3],"outlineWidth":2.0,"shadowColor":[4,5,6],
             "shadowOffset":[1.0,-3.0],"shadowBlur":2.0})",
         [](Node& root) {
             auto& t = only<Text>(root);
             EXPECT_EQ(t.text(), "金币");
             EXPECT_EQ(t.font(), "ui/ccyt.ttf");
             EXPECT_EQ(t.fontSize(), 30);
             EXPECT_EQ(t.label().hAlign(), HAlign::center);
             EXPECT_EQ(t.label().vAlign(), VAlign::bottom);
             EXPECT_EQ(t.size(), (Size{200, 50}));
             // The outline is optional and is dereferenced below, so the check has to stop when
             // there is none. The assertion leaves this lambda only; the loop then goes on.
             ASSERT_TRUE(t.label().outline());
             EXPECT_EQ(t.label().outline()->color, (Color4{1, 2, 3}));
             EXPECT_EQ(t.label().outline()->width, 2);
             ASSERT_TRUE(t.label().shadow());
             EXPECT_EQ(t.label().shadow()->offset, (Vec2{1, -3}));
             EXPECT_EQ(t.label().shadow()->blur, 2);
         }},
        {R"({"class":"Text","textKey":"shop.title"})", [](Node& root) { EXPECT_EQ(only<Text>(root).text(), "商城"); }},
        {R"({"class":"BitmapText","charMap":"common/coin.png","charSize":[4.0,40.0],"firstChar":"0","text":"123"})",
         [](Node& root) {
             auto& t = only<BitmapText>(root);
             EXPECT_EQ(t.text(), "123");
             // With no size in the layout, the text takes it from its characters: three of 4 by 40
             // make 12 by 40.
             EXPECT_EQ(t.size(), (Size{12, 40}));
         }},
        {R"({"class":"ImageView","image":"common/box_6_bg.png","slice":[88.0,56.0,56.0,56.0],"size":[934.0,486.0]})",
         [this](Node& root) {
             auto& v = only<ImageView>(root);
             const Size picture = frameSize("common/box_6_bg.png");
             EXPECT_EQ(v.picture().frame(), engine.frames().find("common/box_6_bg.png"));
             // The slice lists the insets from the top, right, bottom and left, and the picture
             // keeps the stretchable middle as a rectangle with y counted from the top. Here it
             // starts at 56 and 88, and loses 56 + 56 = 112 in width and 88 + 56 = 144 in height.
             EXPECT_EQ(v.picture().nineSlice(), (Rect{56, 88, picture.width - 112, picture.height - 144}));
             EXPECT_EQ(v.size(), (Size{934, 486}));
         }},
        {R"({"class":"Button","normal":"common/btn_green.png","pressed":"common/btn_gold.png",
             "slice":[24.0,28.0,28.0,28.0],"titleKey":"shop.title","fontSize":24.0,"titleColor":[250,251,252],
             "outlineColor":[18,77,20],"outlineWidth":4.0,"pressZoom":false,"size":[132.0,56.0]})",
         [](Node& root) {
             auto& b = only<Button>(root);
             EXPECT_EQ(b.titleText(), "商城");
             EXPECT_EQ(b.titleLabel().fontSize(), 24);
             EXPECT_EQ(b.titleLabel().textColor(), (Color4{250, 251, 252}));
             ASSERT_TRUE(b.titleLabel().outline());
             EXPECT_EQ(b.titleLabel().outline()->width, 4);
             EXPECT_EQ(b.size(), (Size{132, 56}));
             // The layout says nothing about touches, so a button takes them without being told.
             EXPECT_TRUE(b.touchEnabled());
         }},
        {R"({"class":"CheckBox","background":"common/btn_close_normal.png","cross":"common/coin.png","selected":true})",
         [this](Node& root) {
             auto& c = only<CheckBox>(root);
             EXPECT_TRUE(c.selected());
             // With no size given, the box takes that of its background picture.
             EXPECT_EQ(c.size(), frameSize("common/btn_close_normal.png"));
         }},
        {R"({"class":"Slider","bar":"common/btn_green.png","progress":"common/btn_gold.png","ball":"common/coin.png",
             "percent":40.0})",
         [](Node& root) { EXPECT_EQ(only<Slider>(root).percent(), 40); }},
        {R"({"class":"ProgressBar","image":"common/btn_green.png","percent":30.0,"direction":"rightToLeft"})",
         [](Node& root) {
             auto& p = only<ProgressBar>(root);
             EXPECT_EQ(p.percent(), 30);
             EXPECT_EQ(p.direction(), BarDirection::rightToLeft);
         }},
        {R"({"class":"ScrollView","direction":"both","size":[100.0,100.0],"innerSize":[300.0,200.0],"bounce":false,
             "bgColor":[1,2,3],"bgOpacity":4})",
         [](Node& root) {
             // The inner size is larger than the view on both axes, and it must arrive apart from
             // the view's own size.
             auto& s = only<ScrollView>(root);
             EXPECT_EQ(s.direction(), ScrollDirection::both);
             EXPECT_EQ(s.innerSize(), (Size{300, 200}));
             EXPECT_FALSE(s.bounceEnabled());
             EXPECT_EQ(s.backgroundColor(), (Color4{1, 2, 3, 4}));
         }},
        {R"({"class":"ListView","direction":"horizontal","itemsMargin":16.0,"gravity":"center","size":[400.0,100.0]})",
         [](Node& root) {
             auto& l = only<ListView>(root);
             EXPECT_EQ(l.direction(), ScrollDirection::horizontal);
             EXPECT_EQ(l.itemsMargin(), 16);
             EXPECT_EQ(l.gravity(), ListGravity::center);
             EXPECT_EQ(l.size(), (Size{400, 100}));
         }},
        {R"({"class":"PageView","bgColor":[1,2,3],"size":[200.0,100.0],"children":[{"name":"a"},{"name":"b"}]})",
         [](Node& root) {
             auto& p = only<PageView>(root);
             EXPECT_EQ(p.backgroundColor(), (Color4{1, 2, 3}));
             // The children of a page view become its pages, in the order of the file. The count
             // is asserted first because the next line reads the second page. These children name
             // no class and are loaded nonetheless.
             ASSERT_EQ(p.pageCount(), 2U);
             EXPECT_EQ(p.pages()[1]->name(), "b");
         }},
        {R"({"class":"EditBox","background":"common/btn_green.png","slice":[24.0,28.0,28.0,28.0],"inputMode":"numeric",
             "maxLength":4,"text":"12a345","placeholderKey":"shop.title","fontSize":20.0,"fontColor":[1,2,3],
             "placeholderColor":[4,5,6],"password":true,"align":"center","size":[300.0,48.0]})",
         [](Node& root) {
             auto& e = only<EditBox>(root);
             EXPECT_EQ(e.inputMode(), InputMode::numeric);
             EXPECT_EQ(e.maxLength(), 4U);
             // The letter is dropped first, which gives "12345", and the limit of 4 then cuts the
             // last digit. Limiting first would have left "123".
             EXPECT_EQ(e.text(), "1234") << "kept to the mode and the limit";
             EXPECT_EQ(e.placeholder(), "商城");
             EXPECT_EQ(e.fontSize(), 20);
             EXPECT_EQ(e.textColor(), (Color4{1, 2, 3}));
             EXPECT_TRUE(e.password());
             EXPECT_EQ(e.alignment(), HAlign::center);
             EXPECT_EQ(e.size(), (Size{300, 48}));
         }},
        {R"({"class":"Sprite","image":"common/coin.png","flipX":true,"flipY":true,"blend":"additive"})",
         [this](Node& root) {
             auto& s = only<Sprite>(root);
             EXPECT_EQ(s.frame(), engine.frames().find("common/coin.png"));
             EXPECT_TRUE(s.flippedX());
             EXPECT_TRUE(s.flippedY());
             EXPECT_EQ(s.blendMode(), BlendMode::additive);
         }},
        {R"({"class":"NineSlice","image":"common/card_bg.png","slice":[20.0,28.0,24.0,26.0],"size":[160.0,296.0]})",
         [this](Node& root) {
             auto& n = only<NineSlice>(root);
             const Size picture = frameSize("common/card_bg.png");
             // Four different insets fix the order of the sides: 26 from the left and 20 from the
             // top, with 26 + 28 = 54 taken off the width and 20 + 24 = 44 off the height.
             EXPECT_EQ(n.capInsets(), (Rect{26, 20, picture.width - 54, picture.height - 44}));
             EXPECT_EQ(n.size(), (Size{160, 296}));
         }},
    };
    for (const auto& c : cases) {
        // The cases share one loop, so the node's JSON goes into the trace to tell which of them
        // failed.
        SCOPED_TRACE(c.node);
        // A new log for each case, made before the load, holds the warnings of that case alone.
        test::CapturedLog log;
        auto root = loadWith(c.node);
        ASSERT_TRUE(root);
        c.check(*root);
        // A property that the loader does not know ends in a warning, so an empty log shows that
        // all those in the JSON were taken. The message reads the first warning, which is allowed
        // because it is evaluated only when the check fails.
        EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
    }
}

TEST_F(LayoutLoaderTest, NodesAreFoundByTheirNamesAndTheAtlasesComeFirst) {
    // The atlas must be absent at first, or finding it after the load would prove nothing.
    EXPECT_FALSE(engine.frames().hasAtlas(kCommonAtlas));
    auto root = loadWith(R"({"class":"Panel","name":"tabs","children":[{"class":"Button","name":"tabGold"}]},
                            {"class":"ScrollView","name":"scroll","children":[{"class":"Text","name":"txtHint"}]})");
    EXPECT_TRUE(engine.frames().hasAtlas(kCommonAtlas)) << "listed, though no node uses it";
    EXPECT_EQ(root->name(), "test");
    ASSERT_TRUE(root->child("tabs"));
    // child() is asked one level at a time: first for the panel and then, in it, for the button of
    // the wanted class.
    EXPECT_TRUE(root->child("tabs")->child<Button>("tabGold"));
    auto* scroll = root->child<ScrollView>("scroll");
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->inner().child<Text>("txtHint")) << "a scroll view's children are its content";
}

TEST_F(LayoutLoaderTest, IsFoundWithOrWithoutItsEnding) {
    // The list of atlases is empty, so this layout needs nothing but its own file.
    write("ui/plain.csb", R"({"format":1,"name":"plain","atlases":[],"root":{"class":"Node","name":"plain"}})");
    for (const char* name : {"ui/plain", "ui/plain.csb"}) {
        auto root = loadLayout(name);
        ASSERT_TRUE(root) << name;
        EXPECT_EQ(root->name(), "plain");
    }
}

TEST_F(LayoutLoaderTest, AMissingOrBrokenFileGivesNothingWithOneErrorLine) {
    // Each file fails at a later step of the reading: the first is not JSON, the second is JSON
    // but not an object, the third has a format other than 1, and the fourth has the right format
    // but no root.
    write("ui/text.csb", "not json {");
    write("ui/array.csb", "[1, 2]");
    write("ui/future.csb", R"({"format":2,"root":{"class":"Node"}})");
    write("ui/rootless.csb", R"({"format":1,"atlases":[]})");
    const std::pair<const char*, const char*> cases[] = {
        {"ui/nowhere", "no layout 'ui/nowhere.csb'"},
        {"ui/text", "'ui/text.csb' is not a compiled layout (not a JSON object)"},
        {"ui/array", "'ui/array.csb' is not a compiled layout (not a JSON object)"},
        {"ui/future", "'ui/future.csb' is not a compiled layout (not of format 1)"},
        {"ui/rootless", "'ui/rootless.csb' is not a compiled layout (without a root)"},
    };
    for (const auto& [name, message] : cases) {
        // The expectation is made before the load and ends with the round, so each case counts its
        // own lines.
        test::ExpectLoggedErrors errors;
        EXPECT_EQ(loadLayout(name), nullptr) << name;
        // The count is asserted before the message below reads the first line. The names are given
        // without an ending, yet the messages contain it, since the loader reports the file it
        // looked for.
        ASSERT_EQ(errors.lines().size(), 1U) << name;
        EXPECT_TRUE(errors.contains(message)) << errors.lines().front();
    }
}

TEST_F(LayoutLoaderTest, WhatTheEngineDoesNotKnowIsSkippedWithOneWarning) {
    // Eighty objects are wrapped around one node, more levels than the loader follows. It has to
    // give up on that branch and still return the rest of the tree.
    std::string deep = R"({"name":"deep"})";
    for (int i = 0; i < 80; ++i) deep = R"({"children":[)" + deep + "]}";
    // The log is set up before the load because the warning is written while the tree is being
    // built.
    test::CapturedLog log;
    auto root = loadWith(R"({"class":"Gizmo","name":"g","children":[
                               {"class":"Text","name":"t","text":5,"wobble":true,"pos":"x","size":["half",1.0],
                                "pin":["up","down"],"template":"yes","children":{}},
                               7,
                               {"class":"Sprite","name":"s","image":"/etc/passwd"},
                               {"class":"Text","name":"k","textKey":"shop.gone"},
                               {"class":"BitmapText","charMap":"common/coin.png","charSize":[0.0,40.0],"text":"1"}]},)" +
                         deep);
    ASSERT_TRUE(root);
    // The class "Gizmo" is unknown, but the node is still made under its name, and its children
    // are read. Without that, the checks on "t", "s" and "k" would have nothing to look at.
    ASSERT_TRUE(root->child("g"));
    auto* text = root->child("g")->child<Text>("t");
    ASSERT_TRUE(text) << "a bad property skips itself, not its node";
    EXPECT_EQ(text->position(), (Vec2{0, 0}));
    EXPECT_FALSE(root->child("g")->child<Sprite>("s")->frame()) << "a path that leaves the search paths is not read";
    // A key without a text shows itself, so a gap in the texts can be seen on the screen.
    EXPECT_EQ(root->child("g")->child<Text>("k")->text(), "shop.gone");
    // Everything that was skipped in one layout goes into a single warning, which is why all the
    // parts are looked for in the same line.
    ASSERT_EQ(log.warnings().size(), 1U);
    for (const char* part :
         {"'ui/test.csb': skipped", "Gizmo.class", "Text.text", "Text.wobble", "Text.pos", "Text.size", "Text.pin",
          "Text.template", "Text.children", "a node that is not an object", "Sprite.image",
          "Text.textKey \"shop.gone\" (no such text)", "nodes nested too deep", "BitmapText.charSize"})
        EXPECT_TRUE(log.contains(part)) << part << " in " << log.warnings().front();
}

TEST_F(LayoutLoaderTest, StretchedNodesFillTheScreenAndFollowItToAnotherSize) {
    auto root = loadWith(R"({"class":"Panel","name":"mask","stretch":"both","anchor":[0.5,0.5]},
        {"class":"Button","name":"close","normal":"common/btn_close_normal.png","anchor":[0.5,0.5],
         "pos":[992.0,544.0],"pin":["right","top"]},
        {"class":"Panel","name":"bar","anchor":[0.5,0.0],"pos":["50%",0.0],"size":["100%",48.0]},
        {"class":"Node","name":"middle","pos":[562.0,278.0],"pin":["center","center"]},
        {"class":"Node","name":"still","pos":[10.0,10.0]},
        {"class":"Panel","name":"box","size":["50%","50%"],"pos":[1024.0,576.0],"anchor":[1.0,1.0],
         "pin":["right","top"],"children":[{"class":"Panel","name":"fill","stretch":"both"}]})",
                         R"("size":[800.0,600.0],"stretch":"both")");
    ASSERT_TRUE(root);
    // It gives a node's position and size, not its bounding box: the position is where the anchor
    // stands. "mask" is anchored in its middle, so it reads 512, 288 while it covers the whole
    // screen. A name not found in the root is looked for inside "box".
    auto box = [&](std::string_view name) {
        Node* node = root->child(name);
        if (!node) node = root->child("box")->child(name);
        return node ? Rect{node->x(), node->y(), node->size().width, node->size().height} : Rect{};
    };
    EXPECT_EQ(root->size(), (Size{1024, 576})) << "a stretched layout takes the design size";
    EXPECT_EQ(box("mask"), (Rect{512, 288, 1024, 576}));
    EXPECT_EQ(box("close"), (Rect{992, 544, 64, 64}));
    EXPECT_EQ(box("bar"), (Rect{512, 0, 1024, 48}));
    // Half of 1024 by 576 is 512 by 288. Its own child "fill" stretches to this size and not to
    // the screen's.
    EXPECT_EQ(box("box"), (Rect{1024, 576, 512, 288}));
    EXPECT_EQ(box("fill"), (Rect{0, 0, 512, 288}));

    // The same tree is laid out again for a larger screen. Nodes with a rule move or grow with it,
    // while "still", which has none, stays at 10, 10.
    relayout(*root, {1280, 720});
    EXPECT_EQ(root->size(), (Size{1280, 720}));
    EXPECT_EQ(box("mask"), (Rect{640, 360, 1280, 720}));
    // At the design size the button stands 1024 - 992 = 32 from the right and 576 - 544 = 32 from
    // the top. On the new screen that gives 1280 - 32 = 1248 and 720 - 32 = 688.
    EXPECT_EQ(box("close"), (Rect{1248, 688, 64, 64})) << "it keeps its distance to the right and the top";
    EXPECT_EQ(box("bar"), (Rect{640, 0, 1280, 48}));
    // A node pinned to the centre keeps its offset from it: 562 - 512 = 50 and 278 - 288 = -10
    // give 640 + 50 = 690 and 360 - 10 = 350.
    EXPECT_EQ(box("middle"), (Rect{690, 350, 0, 0}));
    EXPECT_EQ(box("still"), (Rect{10, 10, 0, 0}));
    // The pin holds the corner at distance 0 from the right and the top, and the percentages are
    // taken anew: half of 1280 by 720 is 640 by 360.
    EXPECT_EQ(box("box"), (Rect{1280, 720, 640, 360}));
    EXPECT_EQ(box("fill"), (Rect{0, 0, 640, 360})) << "a child follows its parent's new size";

    // Going back must give the first numbers exactly, so repeated changes of the screen size do
    // not add up to a drift.
    relayout(*root, {1024, 576});
    EXPECT_EQ(box("close"), (Rect{992, 544, 64, 64})) << "and comes back";
}

TEST_F(LayoutLoaderTest, TemplatesAreKeptForCopying) {
    auto root = loadWith(R"({"class":"ListView","name":"list","direction":"horizontal","size":[400.0,100.0],
        "itemsMargin":10.0,"children":[{"class":"Panel","name":"row","template":true,"size":[50.0,100.0],
        "children":[{"class":"Text","name":"txtAmount","text":"0"}]}]},
        {"class":"Panel","name":"loose","template":true,"size":[10.0,10.0],"children":[{"name":"part"}]})");
    ASSERT_TRUE(root);
    auto& list = *root->child<ListView>("list");
    EXPECT_EQ(list.itemCount(), 0U) << "the template is not an item";
    // The list keeps the template apart from its items. This is asserted because the next line
    // dereferences it and the two pushes copy it.
    ASSERT_TRUE(list.itemTemplate());
    EXPECT_EQ(list.itemTemplate()->name(), "row");
    list.pushBackDefaultItem();
    Node& second = list.pushBackDefaultItem();
    ASSERT_EQ(list.itemCount(), 2U);
    // The second item starts after the first one's width of 50 and the margin of 10.
    EXPECT_EQ(second.x(), 60);
    // The copy brings the template's children along, and they are found by the same names in each
    // item.
    EXPECT_EQ(second.child<Text>("txtAmount")->text(), "0");

    const Node& loose = *root->child("loose");
    EXPECT_FALSE(loose.visible()) << "a template elsewhere stays in place, hidden";
    // The copy is shown although its source is hidden. A plain clone of a hidden node would need
    // to be made visible by the caller.
    auto copy = cloneTemplate(loose);
    EXPECT_TRUE(copy->visible());
    EXPECT_TRUE(copy->child("part"));
}

TEST_F(LayoutLoaderTest, AFrameAskedForByNameLoadsItsAtlasOnce) {
    EXPECT_FALSE(engine.frames().hasAtlas(kCommonAtlas));
    // Nothing has loaded the atlas yet. Asking for a frame by its name is enough, because the
    // index tells which atlas holds it.
    Sprite close("common/btn_close_normal.png");
    EXPECT_TRUE(engine.frames().hasAtlas(kCommonAtlas));
    ASSERT_TRUE(close.frame());
    EXPECT_EQ(close.size(), (Size{64, 64}));
    // Counted after the first frame brought the atlas in. The next two frames come from the same
    // atlas, so the number of textures must not grow.
    const size_t textures = engine.textures().size();
    Button button("common/btn_green.png");
    ImageView view("common/coin.png");
    EXPECT_TRUE(button.size().width > 0 && view.size().width > 0);
    EXPECT_EQ(engine.textures().size(), textures);

    // An index that names an atlas which is not there: its load fails once, not at every ask.
    write("frames.json", R"({"atlas":"ui/gone.plist","frames":["gone/a.png"]})"
                         "\n");
    // The index is read again after the file is written, and the one in the scratch folder is
    // found first.
    engine.frames().loadIndex();
    test::ExpectLoggedErrors errors;
    // Two requests for the same missing frame. The second must remember the failure and not try
    // the file again, or the log would fill up with each sprite made.
    Sprite first("gone/a.png");
    Sprite second("gone/a.png");
    EXPECT_FALSE(first.frame());
    // Only lines that name the atlas are counted, so other errors about the missing frame do not
    // disturb the result.
    EXPECT_EQ(std::count_if(errors.lines().begin(), errors.lines().end(),
                            [](const std::string& line) { return line.find("ui/gone.plist") != std::string::npos; }),
              1);
}

TEST_F(LayoutLoaderTest, ADamagedIndexLineIsSkippedWithAWarning) {
    // The index holds one JSON object per line. The first is good, the second is not JSON, the
    // third has a scale too large for a float, and the fourth leads out of the search paths.
    write("frames.json",
          "{\"atlas\":\"ui/common/common.plist\",\"frames\":[\"common/coin.png\"]}\n"
          "not json\n"
          "{\"folder\":\"icon\",\"scale\":1e300}\n"
          "{\"atlas\":\"/elsewhere/x.plist\",\"frames\":[\"x.png\"]}\n");
    test::CapturedLog log;
    // Damaged lines do not make the whole index fail: the good one must work, and each of the
    // others costs one warning with its number.
    EXPECT_TRUE(engine.frames().loadIndex());
    EXPECT_EQ(log.warnings().size(), 3U);
    for (const char* line : {"line 2", "line 3", "line 4"}) EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_TRUE(engine.frames().find("common/coin.png"));
    // The third line was skipped as a whole, so the folder keeps the ordinary scale of 1 and does
    // not take a part of the bad entry.
    EXPECT_EQ(engine.textures().scaleFor("icon/gold.png"), 1);
}

TEST_F(LayoutLoaderTest, ThePackagesImagesComeOutAtTheirDesignSize) {
    // The size it is drawn at in its SVG.
    std::ifstream svg(test::sourceDir() / "assets/art/icon/gold.svg");
    std::smatch match;
    // The match refers to the characters of this string, so the text is kept in a variable that
    // lives as long as the match is read.
    const std::string text{std::istreambuf_iterator<char>(svg), std::istreambuf_iterator<char>()};
    // The pattern stays inside the opening svg tag, and the space before "width" keeps it from
    // matching the end of a longer name such as stroke-width.
    ASSERT_TRUE(std::regex_search(text, match, std::regex(R"re(<svg[^>]* width="(\d+)")re")));
    const float design = std::stof(match[1]);

    // Loaded ahead (a loading screen does), before any frame is asked for.
    auto preloaded = engine.textures().get("icon/gold.png");
    ASSERT_TRUE(preloaded);
    // The folder's scale is already known at this point, although no frame has been asked for. A
    // texture loaded ahead without it would stay in the cache at the wrong size.
    EXPECT_EQ(preloaded->scale(), 2);
    Sprite gold("icon/gold.png");
    ASSERT_TRUE(gold.frame());
    // The sprite measures design units and not pixels. One number serves for both sides, so the
    // drawing has to be a square.
    EXPECT_EQ(gold.size(), (Size{design, design}));
    EXPECT_EQ(gold.frame()->texture->pixelWidth(), 2 * design) << "drawn at 2 pixels per design unit";
    ImageView view("icon/gold.png");
    EXPECT_EQ(view.size(), (Size{design, design}));

    // A picture from outside keeps 1 pixel per unit, however it is named.
    Image picture{6, 4, std::vector<uint8_t>(6 * 4 * 4, 200)};
    std::filesystem::create_directories(scratch / "icon");
    ASSERT_TRUE(savePng(picture, (scratch / "icon/avatar.png").string()));
    // The scale is passed along and goes before the one of the folder. With the folder's 2, this
    // picture of 6 by 4 pixels would come out as 3 by 2.
    auto texture = engine.textures().get("icon/avatar.png", 1);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), (Size{6, 4}));
}

TEST(TextureScale, AFileTakesTheScaleOfTheDeepestFolderThatHoldsIt) {
    TextureCache cache;
    cache.setFolderScale("icon", 2);
    // One folder is given with a slash at its end and one without; both forms must work.
    cache.setFolderScale("icon/big/", 3);
    // The deeper folder wins for the chest. "iconic" merely begins with the same letters, and
    // "ui/icon" has the folder further down its path, so neither takes the scale of "icon", and
    // both stay at 1.
    const std::pair<const char*, float> cases[] = {
        {"icon/gold.png", 2}, {"icon/big/chest.png", 3}, {"iconic/a.png", 1}, {"gold.png", 1}, {"ui/icon/a.png", 1}};
    for (const auto& [path, scale] : cases) EXPECT_EQ(cache.scaleFor(path), scale) << path;
    cache.setFolderScale("", 4);
    EXPECT_EQ(cache.scaleFor("gold.png"), 4);
}

}  // namespace ondavel
