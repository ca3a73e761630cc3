/*
 * Registers one small view under three names, with a sample that returns parameters, with none,
 * and with a sample that returns nothing, then builds each through the view table. The value of
 * tab shows where a view's parameters came from: 1 is the default, 2 the sample and 3 a gallery
 * tab. A counter tells how often the samples ran.
 */
#include <gtest/gtest.h>

#include "app/gallery/gallery_stage.h"
#include "app/views/view_mgr.h"
#include "app/views/view_table.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "support/gl_fixture.h"
#include "support/paths.h"

namespace ondavel {
namespace {

struct ShopParams {
    int tab = 1;
};

class Shop : public ViewBase {
public:
    explicit Shop(const ShopParams& params) : tab(params.tab) {}
    int tab;
};

constexpr ViewName<ShopParams> SHOP{"SHOP"};
constexpr ViewName<ShopParams> PLAIN_SHOP{"PLAIN_SHOP"};
constexpr ViewName<ShopParams> QUIET_SHOP{"QUIET_SHOP"};

TEST(GallerySample, OpensAViewWithItsSampleParametersAndTabs) {
    // The view layers' overlays load pictures, which needs a GL context.
    test::GlWindow window{64, 64};
    Engine engine;
    engine.files().addSearchPath(test::resDir());
    ViewTable table;
    int filled = 0;
    table.add<Shop>(SHOP).gallery([&](GalleryStage& g) {
        ++filled;
        // Registering a tab only stores its function; the view still opens with tab 2 and turns to
        // 3 when show is called on it.
        g.tab<Shop>("cannon", [](Shop& shop) { shop.tab = 3; });
        return ShopParams{.tab = 2};
    });
    table.add<Shop>(PLAIN_SHOP);
    table.add<Shop>(QUIET_SHOP).gallery([&](GalleryStage&) { ++filled; });

    ViewMgr mgr(table);
    mgr.init(&engine.stage().add<ViewBase>());
    GalleryStage stage;
    auto& shop = static_cast<Shop&>(mgr.showBuilt(SHOP.name, [&] { return table.createSample(SHOP.name, stage); }));
    EXPECT_EQ(shop.tab, 2);
    EXPECT_EQ(shop.name(), "SHOP");
    EXPECT_TRUE(mgr.isOpen(SHOP));
    ASSERT_EQ(stage.tabs().size(), 1U);
    EXPECT_EQ(stage.tabs()[0].name, "cannon");
    stage.tabs()[0].show(shop);
    EXPECT_EQ(shop.tab, 3);

    // Without a sample, or with one that gives no parameters, a view gets its defaults, as scripts open it.
    GalleryStage none;
    EXPECT_EQ(static_cast<Shop&>(*table.createSample(PLAIN_SHOP.name, none)).tab, 1);
    EXPECT_EQ(static_cast<Shop&>(*table.createSample(QUIET_SHOP.name, none)).tab, 1);
    EXPECT_EQ(static_cast<Shop&>(mgr.showByName(PLAIN_SHOP.name)).tab, 1);
    // One run each for SHOP and QUIET_SHOP; PLAIN_SHOP has no sample to run.
    EXPECT_EQ(filled, 2);
}

}  // namespace
}  // namespace ondavel
