// The banner's queue: its lists by priority, their order, the cap, the countdown and the server's edits.
#include "app/models/marquee/marquee_model.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "proto/marquee.pb.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

constexpr int32_t TEXT = MarqueeItem::FIRST_FREE_ID;

struct Fields {
    int32_t type = MarqueeItem::NORMAL;
    int32_t times = 1;
    int32_t interval = 0;
    int32_t leftTime = 0;
    std::string content = "text";
};

marquee::MarqueeItem message(int32_t id, int32_t priority, const Fields& fields = {}) {
    marquee::MarqueeItem item;
    item.set_id(id);
    item.set_priority(priority);
    item.set_type(fields.type);
    item.set_times(fields.times);
    item.set_time_interval(fields.interval);
    item.set_left_time(fields.leftTime);
    item.set_content(fields.content);
    return item;
}

marquee::KeyWordMsg keyWords(int32_t id, const std::vector<std::string>& words) {
    marquee::KeyWordMsg msg;
    msg.set_id(id);
    for (const auto& word : words) msg.add_words(word);
    return msg;
}

class MarqueeModelTest : public ::testing::Test {
protected:
    // The ids of one list, in order.
    std::vector<int32_t> ids(int32_t priority) const {
        std::vector<int32_t> out;
        auto it = model.getMarqueeList().find(priority);
        if (it != model.getMarqueeList().end())
            for (const auto& item : it->second) out.push_back(item.id);
        return out;
    }
    // The ids the next `ticks` ticks play; 0 for a tick that plays nothing.
    std::vector<int32_t> plays(int ticks) {
        std::vector<int32_t> out;
        for (int i = 0; i < ticks; ++i) {
            auto due = model.checkNewMarquee();
            out.push_back(due ? due->id : 0);
        }
        return out;
    }
    size_t queued() const {
        size_t count = 0;
        for (const auto& [priority, list] : model.getMarqueeList()) count += list.size();
        return count;
    }

    // The templates come from the built config table.
    test::AppFixture fixture;
    MarqueeModel model;
};

}  // namespace

TEST_F(MarqueeModelTest, TheHigherPriorityPlaysFirstAndLaterListsAreNotCountedThatTick) {
    model.addMsgBySentence(message(TEXT + 3, 3, {.leftTime = 2}));
    model.addMsgBySentence(message(TEXT + 1, 1));
    model.addMsgBySentence(message(TEXT + 2, 3));
    EXPECT_EQ(plays(1), std::vector<int32_t>{TEXT + 1});
    // The priority 3 list stood still: the message due now and the one counting down are as they were.
    const auto& three = model.getMarqueeList().at(3);
    EXPECT_EQ(three[0].leftTime, 0);
    EXPECT_EQ(three[1].leftTime, 2);
    // The walk stops at the first due message of a list too: the one behind it counts down only from the next tick.
    EXPECT_EQ(plays(4), (std::vector<int32_t>{TEXT + 2, 0, TEXT + 3, 0}));
    EXPECT_EQ(queued(), 0U);
}

TEST_F(MarqueeModelTest, AListRunsDueFirstThenSpecialThenIdThenArrival) {
    marquee::MarqueeList reply;
    *reply.add_marquees() = message(TEXT + 9, 5, {.leftTime = 3});
    *reply.add_marquees() = message(TEXT + 8, 5, {.type = MarqueeItem::NORMAL});
    *reply.add_marquees() = message(TEXT + 7, 5, {.type = MarqueeItem::SPECIAL});
    *reply.add_marquees() = message(TEXT + 6, 5, {.leftTime = 1});
    *reply.add_marquees() = message(TEXT + 8, 5);
    model.setMarquees(reply);
    EXPECT_EQ(ids(5), (std::vector<int32_t>{TEXT + 7, TEXT + 8, TEXT + 8, TEXT + 6, TEXT + 9}));
    const auto& list = model.getMarqueeList().at(5);
    // Arrival numbers start at 2 and break the tie of equal ids.
    EXPECT_EQ(list[1].index, 3);
    EXPECT_EQ(list[2].index, 6);
    EXPECT_EQ(plays(1), std::vector<int32_t>{TEXT + 7});
}

TEST_F(MarqueeModelTest, ListsAboveTwoKeepTenMessagesByDroppingTheSecond) {
    for (int i = 0; i < 11; ++i) model.addMsgByKeyWord(keyWords(1, {"Marlin", "金龟"}));
    const auto& four = model.getMarqueeList().at(4);
    ASSERT_EQ(four.size(), MarqueeModel::CAP);
    // The first in order keeps its turn; the second (arrival 3) made room.
    EXPECT_EQ(four[0].index, 2);
    EXPECT_EQ(four[1].index, 4);
    EXPECT_EQ(four.back().index, 12);
    // Priorities 1 and 2 grow without bound, and so does the first answer.
    for (int i = 0; i < 12; ++i) model.addMsgByKeyWord(keyWords(2, {"Marlin", "3"}));
    EXPECT_EQ(ids(2).size(), 12U);
    marquee::MarqueeList reply;
    for (int i = 0; i < 12; ++i) *reply.add_marquees() = message(TEXT + i, 6);
    model.setMarquees(reply);
    EXPECT_EQ(ids(6).size(), 12U);
}

TEST_F(MarqueeModelTest, AMessagePlaysItsTimesWithItsIntervalBetween) {
    model.addMsgBySentence(message(TEXT + 1, 2, {.times = 3, .interval = 5}));
    model.addMsgBySentence(message(TEXT + 2, 2, {.times = 0}));
    const int32_t a = TEXT + 1;
    const int32_t b = TEXT + 2;
    // The second play waits a tick longer: the tick that played `b` stopped before `a`.
    EXPECT_EQ(plays(13), (std::vector<int32_t>{a, b, 0, 0, 0, 0, a, 0, 0, 0, 0, a, 0}));
    EXPECT_EQ(queued(), 0U);
    // No interval: due again at the very next tick.
    model.addMsgBySentence(message(TEXT + 3, 2, {.times = 2, .interval = 0}));
    EXPECT_EQ(plays(3), (std::vector<int32_t>{TEXT + 3, TEXT + 3, 0}));
}

TEST_F(MarqueeModelTest, KeywordsFillTheTemplateAsLiteralTextInOrder) {
    model.addMsgByKeyWord(keyWords(8, {"A", "500"}));
    auto due = model.checkNewMarquee();
    ASSERT_TRUE(due);
    EXPECT_EQ(due->content, "A在竞技场中取得胜利并获得500金币");
    EXPECT_EQ(due->priority, 3);
    EXPECT_EQ(due->type, 1);
    EXPECT_EQ(due->times, 0);
    // A player's name is never markup.
    model.addMsgByKeyWord(keyWords(1, {"<font color=#ff0000>X</font>", "鲨鱼", "extra"}));
    due = model.checkNewMarquee();
    ASSERT_TRUE(due);
    EXPECT_EQ(due->content, "&lt;font color=#ff0000&gt;X&lt;/font&gt;捕获鲨鱼!");
}

TEST_F(MarqueeModelTest, PushesThatCannotBeQueuedAreDropped) {
    model.addMsgByKeyWord(keyWords(6, {"A", "5"}));   // three placeholders, two words
    model.addMsgByKeyWord(keyWords(99, {"A", "B"}));  // no such template
    model.addMsgBySentence(message(99, 1));           // a template id with no row
    for (int32_t priority : {0, 11, -3}) model.addMsgBySentence(message(TEXT + 1, priority));
    marquee::MarqueeItem noId = message(TEXT, 1);
    noId.clear_id();
    model.addMsgBySentence(noId);
    marquee::MarqueeList reply;
    *reply.add_marquees() = message(TEXT + 2, 12);
    model.setMarquees(reply);
    EXPECT_EQ(queued(), 0U);
}

TEST_F(MarqueeModelTest, TemplatesTakeTheirRowAndTheFirstAnswerKeepsItsCountdown) {
    marquee::MarqueeList reply;
    // A template by id: the row's text, kind and priority, one play; its countdown as sent.
    *reply.add_marquees() = message(9, 7, {.times = 4, .interval = 3, .leftTime = 2, .content = "ignored"});
    // A template id the table lacks keeps what was sent.
    *reply.add_marquees() = message(77, 6, {.leftTime = 1, .content = "kept"});
    auto noCountdown = message(TEXT + 1, 6);
    noCountdown.clear_left_time();
    *reply.add_marquees() = noCountdown;
    model.setMarquees(reply);
    ASSERT_EQ(ids(1), std::vector<int32_t>{9});
    const MarqueeItem& nine = model.getMarqueeList().at(1)[0];
    EXPECT_EQ(nine.content, "%s在竞技场中取得胜利并获得%s张夺宝卡");
    EXPECT_EQ(nine.type, MarqueeItem::SPECIAL);
    EXPECT_EQ(nine.times, 1);
    EXPECT_EQ(nine.timeInterval, 0);
    EXPECT_EQ(nine.leftTime, 2);
    EXPECT_EQ(ids(6), (std::vector<int32_t>{TEXT + 1, 77}));
    EXPECT_EQ(model.getMarqueeList().at(6)[1].content, "kept");
    // A sentence push of a template is due at once, its text unformatted.
    model.addMsgBySentence(message(7, 9, {.leftTime = 8}));
    ASSERT_EQ(ids(3), std::vector<int32_t>{7});
    EXPECT_EQ(model.getMarqueeList().at(3)[0].leftTime, 0);
}

TEST_F(MarqueeModelTest, AlterAndDeleteTouchOnlyQueuedIds) {
    model.addMsgBySentence(message(TEXT + 1, 4, {.leftTime = 0, .content = "old"}));
    model.addMsgBySentence(message(TEXT + 2, 4, {.leftTime = 0}));
    model.addMsgBySentence(message(TEXT + 1, 6));
    const auto before = model.getMarqueeList();
    model.changeMsg(message(TEXT + 9, 4));
    model.changeMsg(message(55, 4));  // a template the table lacks
    model.delectMsg(TEXT + 9);
    EXPECT_EQ(model.getMarqueeList(), before);

    // The first of the id in every list is replaced, keeping its list and arrival number, and the list re-sorts.
    model.changeMsg(message(TEXT + 1, 8, {.leftTime = 4, .content = "new"}));
    ASSERT_EQ(ids(4), (std::vector<int32_t>{TEXT + 2, TEXT + 1}));
    const MarqueeItem& changed = model.getMarqueeList().at(4)[1];
    EXPECT_EQ(changed.content, "new");
    EXPECT_EQ(changed.index, 2);
    EXPECT_EQ(model.getMarqueeList().at(6)[0].content, "new");
    EXPECT_EQ(model.getMarqueeList().count(8), 0U);

    // A delete takes the first from priority 1 up.
    model.delectMsg(TEXT + 1);
    EXPECT_EQ(ids(4), std::vector<int32_t>{TEXT + 2});
    EXPECT_EQ(ids(6), std::vector<int32_t>{TEXT + 1});
}

}  // namespace ondavel
