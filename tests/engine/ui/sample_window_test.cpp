// The sample window as the build makes it, filled in the way a view fills it, drawn at the design size and at full
// HD. Its screenshots go to the build folder (shots/sample_window_<width>.png) for a person to look at.
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/file_system.h"
#include "engine/render/image_file.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "support/captured_log.h"
#include "support/gl_fixture.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// Loads the sample window's layout with the built text table, fills its goods list from a fixed
// table of cards, then checks texts, item count, logged warnings and node bounds before drawing
// one frame to a PNG. The fixture sets the search path and texts first, since the test body loads
// the layout straight away. The same body runs once for each window size.
struct Goods {
    const char* amount;
    const char* bonus;
    const char* price;
    const char* icon;
};
constexpr Goods kGoods[] = {
    {"4.5万金币", "加送5000", "6元", "icon/gold_big.png"},   {"10万金币", "加送1.2万", "12元", "icon/gold_big.png"},
    {"26万金币", "加送3万", "30元", "icon/bag_big.png"},     {"62万金币", "加送8万", "68元", "icon/chest.png"},
    {"125万金币", "加送20万", "128元", "icon/card_big.png"},
};

// The text table the build made, as the application reads it.
LayoutLoader::Texts textTable() {
    std::ifstream in(test::resDir() / "config/lang_cn.json");
    // The table is shared because the returned function outlives this call and may be copied.
    // Parsing runs with exceptions off, so a missing or broken file gives a discarded value in
    // which no key is found, and each lookup returns nullopt.
    auto table = std::make_shared<nlohmann::json>(nlohmann::json::parse(in, nullptr, false));
    return [table](std::string_view key) -> std::optional<std::string> {
        auto found = table->find(key);
        // An entry that is not a string counts as missing, since get<std::string> would throw on
        // it.
        if (found == table->end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
}

// Every visible node with a size lies on the screen.
void expectOnScreen(Node& node, const std::string& path) {
    // A hidden node ends the walk for its whole subtree. A node without a size is only left
    // unchecked itself, and its children are still visited.
    if (!node.visible()) return;
    const Rect box = node.worldBox();
    if (box.width > 0 && box.height > 0) {
        // The bounds are the design size for both window sizes, so at 1920 by 1080 world boxes are
        // still expected within 1024 by 576.
        EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= 1024 && box.maxY() <= 576)
            << path << " lies at " << ::testing::PrintToString(box);
    }
    for (const auto& child : node.children()) expectOnScreen(*child, path + "/" + child->name());
}

class SampleWindow : public test::GlTest, public ::testing::WithParamInterface<Size> {
protected:
    // The parameter can be read here because the test framework sets it before it constructs the
    // fixture.
    SampleWindow() : GlTest(static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)) {
        engine.files().addSearchPath(test::resDir());
        engine.layouts().setTexts(textTable());
    }
};

}  // namespace

TEST_P(SampleWindow, LoadsFillsAndDraws) {
    // Capturing starts before the layout loads, so the warnings check below covers both loading
    // and filling.
    test::CapturedLog log;
    auto layout = loadLayout("ui/sample_window");
    // An assertion that stops the test, as the lines below dereference the layout.
    ASSERT_TRUE(layout);
    Node& root = engine.stage().add(std::move(layout));
    Node& popup = *root.child("window");
    EXPECT_EQ(popup.child<Text>("txtTitle")->text(), "商城");
    EXPECT_EQ(popup.child("tabs")->child<Button>("tabItem")->titleText(), "道具");

    auto& goods = *popup.child<ListView>("lstGoods");
    for (const Goods& item : kGoods) {
        Node& card = goods.pushBackDefaultItem();
        card.child<Text>("txtAmount")->setText(item.amount);
        card.child<Text>("txtBonus")->setText(item.bonus);
        card.child<ImageView>("imgIcon")->setImage(item.icon);
        card.child<Button>("btnBuy")->setTitleText(item.price);
    }
    // The last card, index 4 for the five goods, gets its own button image, outline and shadow
    // after it has been filled.
    auto* best = goods.itemAt(goods.itemCount() - 1)->child<Button>("btnBuy");
    best->setImages("common/btn_2_normal.png");
    best->setTitleOutline(TextOutline{{110, 48, 14}, 2});
    best->setTitleShadow(TextShadow{{110, 48, 14}, {0, -1.5F}});
    // Equal counts also show that the layout brings no items of its own into the list.
    EXPECT_EQ(goods.itemCount(), std::size(kGoods));
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
    expectOnScreen(root, root.name());

    engine.step(1.0 / 60);
    const Image shot = drawFrame();
    // The width in the name keeps the two runs from overwriting each other's screenshot.
    const auto file = test::buildDir() / "shots" / fmt::format("sample_window_{}.png", window.width());
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(savePng(shot, file.string()));
}

// Test names are made from the width alone and must be unique, so another size with a width of
// 1024 or 1920 would clash.
INSTANTIATE_TEST_SUITE_P(Sizes, SampleWindow, ::testing::Values(Size{1024, 576}, Size{1920, 1080}),
                         [](const auto& size) { return fmt::format("{}", size.param.width); });

}  // namespace ondavel
