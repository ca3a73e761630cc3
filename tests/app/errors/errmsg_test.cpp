/*
 * Checks that errmsg turns error codes of the system, game and feature groups into their texts,
 * and a code without a text into its decimal number.
 */
#include "app/errors/errmsg.h"

#include <gtest/gtest.h>

#include "app/errors/activity_error.h"
#include "app/errors/catch_fish_error.h"
#include "app/errors/fund_error.h"
#include "app/errors/game_error.h"

namespace ondavel {

TEST(Errmsg, GivesEachCodesTextOrTheCodeItself) {
    struct Case {
        ErrorCode code;
        const char* text;
    };
    // The last row is the fallback: 0x7fff has no text, so its number comes back as "32767".
    const Case cases[] = {
        {SystemError::success, "成功"},
        {SystemError::serialize, "顺序错误"},
        {SystemError::network, "网络异常"},
        {SystemError::roleIsSeal, "您的帐户已被封锁，请致电客服中心"},
        // Two codes, one text.
        {GameError::resourceNotEnough, "资源不足"},
        {GameError::unionResNotEnough, "资源不足"},
        {GameError::fightPointNotEnough, "战斗积分不足"},
        {CatchFishError::fireCding, "炮台冷却中"},
        {FundError::addressError, "收货地址错误"},
        {0x7fff, "32767"},
    };
    // The code is printed on failure, since two rows share a text and the text alone would not
    // tell them apart.
    for (const Case& c : cases) EXPECT_EQ(errmsg(c.code), c.text) << c.code;
    // Feature codes carry their module's number in the high byte.
    EXPECT_EQ(CatchFishError::fireCding >> 8, 0x02);
    // Two modules' codes must not collide, or one would show the other's text.
    EXPECT_NE(ActivityError::diskNotOpen, FundError::addressEmpty);
}

}  // namespace ondavel
