// The patch an update carries for the running client: what it changes in the running code's state.
#include "app/models/update/update_script.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/views/component/widget_factory.h"
#include "app/views/login/server_list_view_name.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice.h"
#include "engine/ui/edit_box.h"
#include "support/app/app_fixture.h"
#include "support/app/server_fixture.h"
#include "support/paths.h"

namespace ondavel::test {
namespace {

constexpr const char* kCommonAtlas = "ui/common/common.plist";

// The frame behind an edit box's text, or empty.
std::string backgroundOf(EditBox& box) {
    for (const auto& child : box.children())
        if (auto* slice = dynamic_cast<NineSlice*>(child.get()); slice && slice->frame())
            return engine().frames().nameOf(*slice->frame());
    return {};
}

TEST(UpdateScriptTest, ResetsTheControllersAndPutsTheShippedStateBack) {
    AppFixture fixture;
    const auto storage = scratchDir();
    fixture.engine().files().setWritablePath(storage);
    std::filesystem::create_directories(storage / "res/ui/common");
    std::ofstream(storage / "res/ui/common/logo.png") << "a downloaded logo";

    ctrls().get<LoginCtrl>();
    fixture.app().views().substitute<StandInView<ServerListViewParams>>(SERVER_LIST_VIEW);
    ASSERT_TRUE(fixture.engine().frames().addAtlas(kCommonAtlas));
    EXPECT_EQ(backgroundOf(*WidgetFactory::newEditBox()), "");

    runUpdateScript();

    EXPECT_TRUE(ctrls().liveKeys().empty());
    // Dropped, to load anew from the files at its next use.
    EXPECT_FALSE(fixture.engine().frames().hasAtlas(kCommonAtlas));
    auto list = fixture.app().views().create(SERVER_LIST_VIEW, {});
    EXPECT_EQ(dynamic_cast<StandInView<ServerListViewParams>*>(list.get()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(storage / "res/ui/common/logo.png"));
    // A box without a background of its own now gets the standard field; one with its own keeps it.
    EXPECT_EQ(backgroundOf(*WidgetFactory::newEditBox()), "common/box_12_bg.png");
    EXPECT_EQ(backgroundOf(*WidgetFactory::newEditBox({.background = "common/edit_bg.png"})), "common/edit_bg.png");
}

}  // namespace
}  // namespace ondavel::test
