// The blessing board against answers the local server never gives: a blessing answered without its luck, and an
// info answer that names a prize without its luck.
#include <gtest/gtest.h>

#include "app/catch_fish/room_fixture.h"
#include "app/ctrls/bless_ctrl.h"
#include "app/messages/m_bless.h"
#include "app/views/bless/blessing_view.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "engine/ui/text.h"
#include "proto/bless.pb.h"
#include "support/app/screen.h"

namespace ondavel::test {
namespace {

class BlessReplyTest : public RoomFixture {
protected:
    BlessingView& open(const bless::BlessInfo& info) {
        auto& view = static_cast<BlessingView&>(fixture.viewMgr().show(BLESSING_VIEW));
        frame();
        const auto asked = sent();
        EXPECT_EQ(asked.size(), 1U);
        if (!asked.empty()) serve(replyFrame(M_Bless::getInfo.id, asked.back().requestId, 0, bytesOf(info)));
        return view;
    }
    std::string luckText(BlessingView& view) { return part<Text>(view, "txtLuckyValue").text(); }
};

TEST_F(BlessReplyTest, ABlessingAnsweredWithoutItsLuckIsNoWinAndAsksForTheLuckAgain) {
    bless::BlessInfo info;
    bless::BlessLuckInfo* one = info.add_infos();
    one->set_id(1);
    one->set_luck_value(1834);
    BlessingView& view = open(info);
    EXPECT_EQ(luckText(view), "0.1834%");

    tapOn(part(view, "btnBlessing"));
    frame();
    auto asked = sent();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].id, M_Bless::bless.id);
    serve(replyFrame(M_Bless::bless.id, asked[0].requestId, 0));
    frame();
    // Nothing was won and the luck stays as last known; the server's record is asked for instead.
    EXPECT_EQ(fixture.viewMgr().getViewByName(AWARDS_VIEW), nullptr);
    EXPECT_EQ(fixture.viewMgr().getViewByName(AWARD_VIEW), nullptr);
    EXPECT_EQ(ctrls().get<BlessCtrl>().getModel().luckOf(1), 1834);
    EXPECT_EQ(luckText(view), "0.1834%");
    asked = sent();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].id, M_Bless::getInfo.id);
}

TEST_F(BlessReplyTest, APrizeNamedWithoutItsLuckCountsAsZero) {
    bless::BlessInfo info;
    info.add_infos()->set_id(1);
    bless::BlessLuckInfo* two = info.add_infos();
    two->set_id(2);
    two->set_luck_value(BlessModel::FULL_LUCK);
    BlessingView& view = open(info);
    EXPECT_EQ(luckText(view), "0%");
    EXPECT_FALSE(ctrls().get<BlessCtrl>().getModel().getInfo().contains(1));
    view.select(2);
    EXPECT_EQ(luckText(view), "100%");
}

}  // namespace
}  // namespace ondavel::test
