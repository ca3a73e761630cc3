// The rules popup over the rule texts: its title and body, scrolling only when the body is longer than the list, and
// closing by its button only.
#include "app/views/component/rule_view.h"

#include <gtest/gtest.h>

#include "config/rule_config.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// An unknown key throws with its name in the message, so a renamed row fails the test clearly
// instead of through a null pointer.
RuleViewParams rulesOf(std::string_view key) {
    const RuleConfig* row = _C<RuleConfig>().find(std::string(key));
    if (!row) throw std::runtime_error("no rule " + std::string(key));
    return {.title = row->name, .content = row->content};
}

}  // namespace

TEST(RuleView, EveryFeatureHasItsRules) {
    test::AppFixture app;
    const auto rules = _C<RuleConfig>();
    // The count and the twelve keys below belong together: a row added to the table fails here
    // until its key joins the list.
    EXPECT_EQ(rules.size(), 12U);
    for (const char* key : {"arena_1", "arena_rank", "treasure_1", "coupon_1", "hunt_1", "lottery_1", "wish_well",
                            "crazy_1", "bless_1", "box_1", "replace_1", "invite_1"}) {
        const RuleConfig* row = rules.find(key);
        // Must be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(row->content.empty()) << key;
    }
    EXPECT_EQ(rules.find("lottery_1")->name, "幸运竞猜说明");
}

TEST(RuleView, ALongBodyScrollsOverItsWholeHeight) {
    test::AppFixture app;
    // The manager returns a base reference; the cast holds because RULE_VIEW opens a RuleView.
    auto& view = static_cast<RuleView&>(app.viewMgr().show(RULE_VIEW, rulesOf("lottery_1")));
    EXPECT_EQ(view.getUIChild<Text>("txtTitle")->text(), "幸运竞猜说明");
    auto& list = *view.getUIChild<ListView>("listContent");
    ASSERT_NE(view.content(), nullptr);
    const float body = view.content()->size().height;
    // Guards the test's own premise: were this text to fit the list, the scrolling checks below
    // would prove nothing.
    ASSERT_GT(body, list.size().height);
    EXPECT_FLOAT_EQ(list.innerSize().height, body);
    // It starts at the top, and a drag up brings the rest into view.
    EXPECT_NEAR(view.content()->worldBox().maxY(), list.worldBox().maxY(), 0.01);
    // Taken before the drag, because the check afterwards compares with it.
    const float top = list.innerPosition().y;
    const Vec2 middle = list.worldBox().center();
    // World y grows upwards, so +200 is a drag up, made in 10 moves. The two seconds after it let
    // the movement settle.
    test::drag(middle, middle + Vec2(0, 200), 10);
    test::run(2);
    // Asks for more than 100 of the 200 dragged, which leaves room for how the list treats the
    // start and the end of a drag.
    EXPECT_GT(list.innerPosition().y, top + 100);
    list.jumpToBottom();
    // At the other end the body's lower edge meets the list's, so no empty space is left under the
    // text.
    EXPECT_NEAR(view.content()->worldBox().minY(), list.worldBox().minY(), 0.01);
}

TEST(RuleView, AShortBodyStartsAtTheTopAndDoesNotScroll) {
    test::AppFixture app;
    auto& view = static_cast<RuleView&>(app.viewMgr().show(RULE_VIEW, rulesOf("arena_rank")));
    auto& list = *view.getUIChild<ListView>("listContent");
    // The scrolled area is never smaller than the list, even under a shorter body. Equal heights
    // leave nothing to scroll.
    EXPECT_FLOAT_EQ(list.innerSize().height, list.size().height);
    EXPECT_NEAR(view.content()->worldBox().maxY(), list.worldBox().maxY(), 0.01);
    const Vec2 before = list.innerPosition();
    const Vec2 middle = list.worldBox().center();
    test::drag(middle, middle + Vec2(0, 150), 10);
    test::run(2);
    // Compared exactly: a list that had moved and not come back fully would fail.
    EXPECT_EQ(list.innerPosition(), before);
}

TEST(RuleView, WithoutContentTheListIsEmptyAndOnlyTheButtonCloses) {
    test::AppFixture app;
    // Only the title is given. An empty content makes no label, hence the null content() and the
    // list without items.
    auto& view = static_cast<RuleView&>(app.viewMgr().show(RULE_VIEW, {.title = "开宝箱说明"}));
    EXPECT_EQ(view.content(), nullptr);
    EXPECT_EQ(view.getUIChild<ListView>("listContent")->itemCount(), 0U);
    EXPECT_EQ(view.getUIChild<Text>("txtTitle")->text(), "开宝箱说明");
    // Neither a tap near the screen's corner nor one on the list closes the popup.
    test::tap({30, 30});
    test::tap(view.getUIChild<ListView>("listContent")->worldBox().center());
    EXPECT_TRUE(app.viewMgr().isOpen(RULE_VIEW));
    test::tap(view.getUIChild<Button>("btnClose")->worldBox().center());
    EXPECT_FALSE(app.viewMgr().isOpen(RULE_VIEW));
}

TEST(RuleView, AnOpenPopupKeepsItsRowAndAReopenedOneShowsTheNew) {
    test::AppFixture app;
    auto& first = static_cast<RuleView&>(app.viewMgr().show(RULE_VIEW, rulesOf("box_1")));
    auto& again = static_cast<RuleView&>(app.viewMgr().show(RULE_VIEW, rulesOf("bless_1")));
    // Showing an open view returns the same object and drops the new parameters, so the title is
    // still that of box_1.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.getUIChild<Text>("txtTitle")->text(), "开宝箱说明");
    app.viewMgr().close(RULE_VIEW);
    // After the close the view is taken from show() again, and this time the parameters passed in
    // count.
    auto& fresh = static_cast<RuleView&>(app.viewMgr().show(RULE_VIEW, rulesOf("bless_1")));
    EXPECT_EQ(fresh.getUIChild<Text>("txtTitle")->text(), "Penjelasan Berkah keberuntungan");
    EXPECT_EQ(fresh.content()->getString(), rulesOf("bless_1").content);
}

}  // namespace ondavel
