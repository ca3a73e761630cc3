// The message box: its buttons and what they do, its layout, and its naming by the view manager.
#include "app/views/component/alert_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

Button& button(AlertView& box, std::string_view name) {
    // The cast gives null both for a missing name and for a node of another kind. Throwing then
    // fails the one test with the name in the message, instead of crashing on a null button.
    auto* found = dynamic_cast<Button*>(ViewBase::seekChild(&box, name));
    if (!found) throw std::runtime_error("no button " + std::string(name));
    return *found;
}

std::string titleOf(Button& button) {
    return button.child<Text>("txtTitle")->text();
}

void tapOn(const Node& node) {
    test::tap(node.worldBox().center());
}

}  // namespace

TEST(AlertView, InfoBoxHasOneConfirmButtonThatCloses) {
    test::AppFixture app;
    // No buttons are described, so the box supplies its own confirm button with the default title
    // and no cancel button.
    AlertView& box = app.viewMgr().alert({.content = "服务器维护中"});
    EXPECT_EQ(box.parent(), &app.viewMgr().layer(ViewMgr::Layer::alert));
    EXPECT_EQ(box.position(), Vec2(512, 288));
    EXPECT_EQ(ViewBase::seekChild(&box, "btnCancel"), nullptr);
    Button& ok = button(box, "btnOk");
    EXPECT_EQ(titleOf(ok), "确认");
    EXPECT_EQ(ok.size().height, AlertView::BUTTON_HEIGHT);
    EXPECT_TRUE(box.mask().visible());
    tapOn(ok);
    EXPECT_FALSE(app.viewMgr().isOpen(box.getName()));
}

TEST(AlertView, ConfirmBoxRunsTheHandlerOnTheRightAndCancelsOnTheLeft) {
    test::AppFixture app;
    int confirmed = 0;
    // The handler captures this by reference, so changing it between taps changes the answer of
    // the same box: true keeps it open, false lets it close.
    bool keepOpen = true;
    AlertView& box = app.viewMgr().alert({.type = AlertViewType::CONFIRM,
                                          .content = "确定花费5000金币？",
                                          .buttons = {{.title = "花费金币购买", .handler = [&] {
                                                           ++confirmed;
                                                           return keepOpen;
                                                       }}}});
    Button& ok = button(box, "btnOk");
    Button& cancel = button(box, "btnCancel");
    EXPECT_EQ(titleOf(cancel), "取消");
    EXPECT_LT(cancel.x(), 0);
    EXPECT_GT(ok.x(), 0);
    // Both take the cancel label's width, even though the confirm label is longer.
    const float width = cancel.child("txtTitle")->size().width + 2 * AlertView::BUTTON_TITLE_PADDING;
    // The confirm title given here is longer than the cancel title, so a button sized to its own
    // label would come out wider and fail this check.
    EXPECT_FLOAT_EQ(ok.size().width, width);
    EXPECT_FLOAT_EQ(cancel.size().width, width);

    tapOn(ok);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(app.viewMgr().isOpen(box.getName()));  // the handler asked to stay open
    keepOpen = false;
    tapOn(ok);
    EXPECT_EQ(confirmed, 2);
    EXPECT_FALSE(app.viewMgr().isOpen(box.getName()));

    AlertView& second =
        app.viewMgr().alert({.type = AlertViewType::CONFIRM, .buttons = {{.handler = [&] { ++confirmed; }}}});
    // Cancelling closes the box without running the confirm handler, so the count stays at 2. That
    // handler returns nothing, which the same field accepts beside one returning a bool.
    tapOn(button(second, "btnCancel"));
    EXPECT_EQ(confirmed, 2);
    EXPECT_FALSE(app.viewMgr().isOpen(second.getName()));
}

TEST(AlertView, NamesRunOnAndANamedBoxIsOpenedOnce) {
    test::AppFixture app;
    EXPECT_EQ(app.viewMgr().alert({}).getName(), "ALERT_VIEW_1");
    AlertView& named = app.viewMgr().alert({.content = "a", .name = "DISCONNECT"});
    // A second request under an open name returns the box that is already there, so the addresses
    // are equal.
    EXPECT_EQ(&app.viewMgr().alert({.content = "b", .name = "DISCONNECT"}), &named);
    // The named box used up number 2 although it doesn't show it, and the repeated request used
    // none, so the next unnamed box is number 3.
    EXPECT_EQ(app.viewMgr().alert({}).getName(), "ALERT_VIEW_3");
    // Starting over closes the open boxes and also resets the numbering, so the next unnamed box
    // is number 1 again.
    app.viewMgr().init();
    EXPECT_FALSE(app.viewMgr().isOpen("DISCONNECT"));
    EXPECT_EQ(app.viewMgr().alert({}).getName(), "ALERT_VIEW_1");
}

TEST(AlertView, ContentIsCentredAndACallersNodeSitsAtTheMiddle) {
    test::AppFixture app;
    AlertView& box = app.viewMgr().alert({.content = "短"});
    // The last child is just a starting guess. The loop then settles on an HTMLLabel with a text
    // width set, so the test doesn't depend on the order of the children.
    auto* label = dynamic_cast<HTMLLabel*>(box.children().back().get());
    for (const auto& child : box.children())
        if (auto* html = dynamic_cast<HTMLLabel*>(child.get()); html && html->textWidth() > 0) label = html;
    ASSERT_NE(label, nullptr);
    // The label wraps at 420 - 60 = 360. A text 20 wide, for example, would then be shifted by
    // (360 - 20) / 2 = 170.
    EXPECT_FLOAT_EQ(label->textWidth(), 420 - 60);
    // The rows' block is centred on the box: shifted right by half the room the text leaves.
    EXPECT_FLOAT_EQ(label->x(), (label->textWidth() - label->getContentWidth()) / 2);

    auto node = make<Text>("列表");
    // The raw pointer is taken before ownership moves into the box; afterwards the unique_ptr is
    // empty and this is the way to reach the node.
    Text* own = node.get();
    AlertView& custom = app.viewMgr().alert({.content = "不显示", .contentNode = std::move(node)});
    EXPECT_EQ(own->parent(), &custom);
    EXPECT_FLOAT_EQ(own->x(), 0);
    // With a caller's node in place, new content is written into that Text node, not into a label
    // of the box.
    custom.setContent("新的");
    EXPECT_EQ(own->text(), "新的");
}

TEST(AlertView, AHandlerMayClearTheWholeStage) {
    test::AppFixture app;
    // The handler clears every view, its own box included, while the button's tap is still being
    // handled. Neither the button nor the box may be relied on after it returns.
    AlertView& box = app.viewMgr().alert({.buttons = {{.handler = [&] { app.viewMgr().init(); }}}});
    tapOn(button(box, "btnOk"));
    app.engine().step(0.016);
    // Looked up by name because the reference to the box may no longer be valid.
    EXPECT_EQ(app.viewMgr().getViewByName("ALERT_VIEW_1"), nullptr);
}

}  // namespace ondavel
