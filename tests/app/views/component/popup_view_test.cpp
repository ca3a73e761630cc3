// The popup base: its frame and content geometry, its close button and blank-area closing, and its content hooks.
#include "app/views/component/popup_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// In world coordinates, because that is what tap() is given.
Vec2 centreOf(const Node& node) {
    return node.worldBox().center();
}

struct Counts {
    int closed = 0;
    int created = 0;
};

// A window that counts its closes and what it built.
class CountingPopup : public PopupView {
public:
    explicit CountingPopup(const PopupParams& params, std::string_view uiFile = {}) : PopupView(params, uiFile) {}
    void onClose() override { ++counts().closed; }
    // One counter shared by every CountingPopup, LayoutPopup included. It outlives the windows, so
    // closes can be read after a window is gone, and PopupTest clears it before each test.
    static Counts& counts() {
        static Counts value;
        return value;
    }

protected:
    // Called while the window is being built, and only when no layout file was given. The named
    // panel it leaves lets a test check where the content went.
    void createContent() override {
        ++counts().created;
        // The content panel is there already; the close button and the title are not needed for it.
        getContentPanel().add<Panel>().setName("built");
    }
};

// Differs only in naming a layout file, which takes the place of createContent().
class LayoutPopup : public CountingPopup {
public:
    explicit LayoutPopup(const PopupParams& params) : CountingPopup(params, "ui/rule_view") {}
};

constexpr ViewName<PopupParams> PLAIN_POPUP{"PLAIN_POPUP"};
constexpr ViewName<PopupParams> LAYOUT_POPUP{"LAYOUT_POPUP"};

struct PopupTest : ::testing::Test {
    // The app member is built before this body runs, so the views can be registered here. Both
    // names must be registered before a test shows them.
    PopupTest() {
        CountingPopup::counts() = {};
        app.app().views().add<CountingPopup>(PLAIN_POPUP);
        app.app().views().add<LayoutPopup>(LAYOUT_POPUP);
    }
    test::AppFixture app;
};

}  // namespace

TEST_F(PopupTest, DefaultWindowIsAFramedBoxWithACloseButtonAndNoTitle) {
    auto& popup = static_cast<PopupView&>(app.viewMgr().show(PLAIN_POPUP));
    // The frame is the content plus its insets: 904 + 20 + 20 is 944, and 406 + 15 + 75 is 496.
    EXPECT_EQ(popup.getContentPanel().size(), Size(904, 406));
    EXPECT_EQ(popup.getFrame().size(), Size(944, 496));
    EXPECT_EQ(popup.getFrame().worldBox().center(), Vec2(512, 288));
    // Inset 20 left and right, 15 at the bottom and 75 at the top.
    const Rect frame = popup.getFrame().worldBox();
    const Rect content = popup.getContentPanel().worldBox();
    EXPECT_FLOAT_EQ(content.x - frame.x, 20);
    EXPECT_FLOAT_EQ(content.y - frame.y, 15);
    EXPECT_FLOAT_EQ(frame.maxY() - content.maxY(), 75);
    ASSERT_NE(popup.getCloseButton(), nullptr);
    EXPECT_EQ(popup.getCloseButton()->name(), "btnClose");
    EXPECT_EQ(popup.getTxtTitle(), nullptr);
    // Found by name anywhere under the popup, then checked to hang directly on the content panel.
    EXPECT_EQ(ViewBase::seekChild(&popup, "built")->parent(), &popup.getContentPanel());
    EXPECT_EQ(CountingPopup::counts().created, 1);
    EXPECT_TRUE(popup.mask().visible());
}

TEST_F(PopupTest, CloseButtonClosesOnceAndTheFrameNeverCloses) {
    auto& popup = static_cast<PopupView&>(app.viewMgr().show(PLAIN_POPUP));
    test::tap(centreOf(popup.getContentPanel()));
    test::tap({5, 5});  // the mask, without blank closing
    EXPECT_TRUE(app.viewMgr().isOpen(PLAIN_POPUP));
    // Worked out before the window closes, because the same point is tapped again afterwards.
    const Vec2 close = centreOf(*popup.getCloseButton());
    test::tap(close);
    EXPECT_FALSE(app.viewMgr().isOpen(PLAIN_POPUP));
    // The button can still be hit in this frame, so closing has to count once however often it is
    // tapped.
    test::tap(close);  // still there until the end of the frame
    EXPECT_EQ(CountingPopup::counts().closed, 1);
}

TEST_F(PopupTest, BlankCloseTakesOnlyTouchesOutsideTheFrame) {
    auto& popup = static_cast<PopupView&>(
        app.viewMgr().show(PLAIN_POPUP, {.size = {400, 200}, .showClose = false, .isBlankClose = true}));
    EXPECT_EQ(popup.getCloseButton(), nullptr);
    test::tap(centreOf(popup.getFrame()) + Vec2(0, 100));  // on the frame's title band
    EXPECT_TRUE(app.viewMgr().isOpen(PLAIN_POPUP));
    test::tap({20, 20});
    EXPECT_FALSE(app.viewMgr().isOpen(PLAIN_POPUP));
    EXPECT_EQ(CountingPopup::counts().closed, 1);
}

TEST_F(PopupTest, TitleBandSitsAtTheTopAndSetTitleReplacesIt) {
    auto& popup = static_cast<PopupView&>(app.viewMgr().show(PLAIN_POPUP, {.title = "商城"}));
    // Exists only because a title was given. The same pointer is read after setTitle(), so the
    // text has to change in place instead of being rebuilt.
    Text* title = popup.getTxtTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "商城");
    const Rect frame = popup.getFrame().worldBox();
    EXPECT_NEAR(frame.maxY() - title->worldBox().maxY(), 15, 0.01);
    // 512 is the middle of the stage, where the frame is centred too.
    EXPECT_NEAR(title->worldBox().center().x, 512, 0.01);
    popup.setTitle("设置");
    EXPECT_EQ(title->text(), "设置");
}

TEST_F(PopupTest, LayoutGoesIntoTheContentPanelCentred) {
    auto& popup = static_cast<PopupView&>(app.viewMgr().show(LAYOUT_POPUP, {.size = {600, 300}}));
    Node* layout = popup.getUINode();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->parent(), &popup.getContentPanel());
    // Compared in world space, so the result does not depend on either node's anchor.
    EXPECT_EQ(layout->worldBox().center(), popup.getContentPanel().worldBox().center());
    // The layout supplied the content, so the hook was not called.
    EXPECT_EQ(CountingPopup::counts().created, 0);
}

}  // namespace ondavel
