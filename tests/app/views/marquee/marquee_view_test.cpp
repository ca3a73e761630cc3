// The announcement banner over a role logged in on the local server, fed by the server's real answers and pushes.
#include "app/views/marquee/marquee_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/marquee_ctrl.h"
#include "app/views/marquee/marquee_view_name.h"
#include "devserver/marquee_board.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/ui/panel.h"
#include "lib/rich_text/html_label.h"
#include "proto/marquee.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"

namespace ondavel::test {
namespace {

constexpr double STEP = 1.0 / 30;
constexpr int32_t NOTICE_ID = MarqueeBoard::FIRST_TEXT_ID;

class MarqueeViewTest : public ServerTest {
protected:
    // Opens the banner and lets the server's answer with the waiting messages arrive, inside its first second.
    MarqueeView& open() {
        auto& view = static_cast<MarqueeView&>(fixture.viewMgr().show(MARQUEE_VIEW));
        roundTrip();
        return view;
    }
    MarqueeModel& model() { return ctrls().get<MarqueeCtrl>().getModel(); }
    const MarqueeItem* queued(int32_t id) {
        for (const auto& [priority, list] : model().getMarqueeList())
            for (const auto& item : list)
                if (item.id == id) return &item;
        return nullptr;
    }
    std::string showing(MarqueeView& view) {
        HTMLLabel* text = view.text();
        return text ? text->getString() : std::string();
    }
    // Steps until the text on the banner changes; the seconds that took.
    double untilTextChanges(MarqueeView& view, double within = 30) {
        const std::string before = showing(view);
        double waited = 0;
        while (showing(view) == before && waited < within) {
            advance(STEP, STEP);
            waited += STEP;
        }
        return waited;
    }
    uint8_t bannerOpacity(MarqueeView& view) { return part(view, "banner").opacity(); }

    Shots shots;
};

}  // namespace

TEST_F(MarqueeViewTest, TheWaitingMessagesScrollInTurnAndTheBannerFadesWhenNoneIsDue) {
    // A sea behind it, for the pictures.
    auto& sea = fixture.root().add<Sprite>("ui/login/scene_sign.png");
    sea.setAnchor({0, 0});
    sea.setZOrder(-1);
    MarqueeView& view = open();
    EXPECT_FALSE(view.isPlaying());
    EXPECT_EQ(bannerOpacity(view), 0);
    EXPECT_FALSE(view.mask().visible());

    // The first second brings the welcome in: special, by name, through the wide strip at the slow speed.
    advance(1.0 + MarqueeView::FADE_SECONDS + STEP, STEP);
    ASSERT_TRUE(view.isPlaying());
    EXPECT_NE(showing(view).find("Marlin"), std::string::npos) << showing(view);
    EXPECT_TRUE(part(view, "imgSpecial").visible());
    EXPECT_FALSE(part(view, "imgNormal").visible());
    EXPECT_EQ(bannerOpacity(view), 255);
    EXPECT_NEAR(part(view, "banner").position().y, 144, 0.01);
    advance(1.5, STEP);
    shots.shoot("marquee_special", {162, 400, 700, 80});
    // It takes no touches: a tap on it reaches what lies below.
    auto& below = fixture.root().add<Panel>();
    below.setSize({1024, 60});
    below.setAnchor({0.5F, 0.5F});
    below.setPosition(512, 288 + 144);
    below.setTouchEnabled(true);
    // Below the windows, where the fishing scene lies.
    below.setZOrder(-1);
    int taps = 0;
    below.onClick([&] { ++taps; });
    tapOn(part(view, "txtMarquee"));
    EXPECT_EQ(taps, 1);
    const float welcomeWidth = view.text()->size().width;

    // At its end the standing notice follows at once, in the normal frame, at the normal speed.
    const double welcomeLeft = untilTextChanges(view);
    EXPECT_NEAR(welcomeLeft + 1.5 + STEP, (welcomeWidth + MarqueeView::SPECIAL_CLIP.width) / MarqueeView::SPECIAL_SPEED,
                0.2);
    ASSERT_NE(showing(view).find("健康游戏"), std::string::npos) << showing(view);
    EXPECT_TRUE(part(view, "imgNormal").visible());
    EXPECT_FALSE(part(view, "imgSpecial").visible());
    EXPECT_NEAR(view.text()->position().x, MarqueeView::TEXT_START, 5);
    advance(2, STEP);
    shots.shoot("marquee_normal", {162, 400, 700, 80});

    // While it scrolls no countdown moves; its end takes one tick at once.
    const float noticeWidth = view.text()->size().width;
    ASSERT_NE(queued(NOTICE_ID), nullptr);
    EXPECT_EQ(queued(NOTICE_ID)->leftTime, 120);
    const double noticeLeft = untilTextChanges(view);
    EXPECT_NEAR(noticeLeft + 2, (noticeWidth + MarqueeView::NORMAL_CLIP.width) / MarqueeView::NORMAL_SPEED, 0.2);
    EXPECT_EQ(queued(NOTICE_ID)->leftTime, 119);
    EXPECT_EQ(queued(NOTICE_ID)->times, 2);

    // Nothing due: the banner fades away and hides its frames, then counts down once a second.
    EXPECT_FALSE(view.isPlaying());
    advance(0.3, STEP);
    EXPECT_EQ(bannerOpacity(view), 0);
    EXPECT_FALSE(part(view, "imgNormal").visible());
    advance(3, STEP);
    EXPECT_EQ(queued(NOTICE_ID)->leftTime, 116);
}

TEST_F(MarqueeViewTest, TheServersNewsIsQueuedByPriorityAndItsEditsApply) {
    MarqueeView& view = open();
    MarqueeBoard& board = server.marquee();
    // The waiting messages are taken back.
    board.remove(MarqueeBoard::FIRST_TEXT_ID + roleId);
    board.remove(NOTICE_ID);
    // A small catch is no news; a big one is, at its template's priority 4; an arena prize at priority 1.
    EXPECT_FALSE(board.announceCatch("Coral", "小丑鱼", 5));
    EXPECT_TRUE(board.announceCatch("Coral", "黄金鲨", 200));
    board.announce(9, {"Reef", "50"});
    marquee::MarqueeItem text;
    text.set_content("old");
    text.set_type(MarqueeItem::NORMAL);
    text.set_priority(6);
    text.set_times(1);
    const int32_t textId = board.say(text);
    text.set_id(textId);
    text.set_content("今晚八点开启<font color=#ffd24a>双倍金币</font>活动！");
    board.alter(text);
    roundTrip();

    const auto& queue = model().getMarqueeList();
    EXPECT_TRUE(queue.at(2).empty());
    EXPECT_TRUE(queue.at(5).empty());
    ASSERT_EQ(queue.at(4).size(), 1U);
    EXPECT_EQ(queue.at(4)[0].content, "Coral捕获黄金鲨(200倍)!");
    ASSERT_NE(queued(textId), nullptr);
    EXPECT_EQ(queued(textId)->content, text.content());

    advance(1.2, STEP);
    EXPECT_EQ(showing(view), "Reef在竞技场中取得胜利并获得50张夺宝卡");
    untilTextChanges(view);
    EXPECT_EQ(showing(view), "Coral捕获黄金鲨(200倍)!");
    untilTextChanges(view);
    EXPECT_EQ(showing(view), text.content());
}

TEST_F(MarqueeViewTest, ClosedMidScrollItLeavesNoTimerAndPushesWaitForItsReturn) {
    // Before the banner is up nobody listens: the news of then is not kept.
    server.marquee().announce(8, {"Early", "10"});
    roundTrip();
    const size_t timersBefore = fixture.engine().scheduler().size();
    MarqueeView& view = open();
    EXPECT_EQ(queued(8), nullptr);
    advance(2, STEP);
    ASSERT_TRUE(view.isPlaying());

    fixture.viewMgr().close(MARQUEE_VIEW);
    advance(STEP, STEP);
    EXPECT_EQ(fixture.engine().scheduler().size(), timersBefore);
    ASSERT_NE(queued(NOTICE_ID), nullptr);
    const MarqueeItem notice = *queued(NOTICE_ID);

    // A push while no banner shows is queued and waits: nothing counts down.
    server.marquee().announce(8, {"A", "500"});
    roundTrip();
    advance(5, STEP);
    ASSERT_NE(queued(8), nullptr);
    EXPECT_EQ(queued(8)->content, "A在竞技场中取得胜利并获得500金币");
    EXPECT_EQ(*queued(NOTICE_ID), notice);

    // Back up, the banner plays the queue again (the server's welcome, sent anew, first).
    MarqueeView& again = open();
    advance(1.2, STEP);
    EXPECT_TRUE(again.isPlaying());
    EXPECT_NE(showing(again).find("Marlin"), std::string::npos);
}

}  // namespace ondavel::test
