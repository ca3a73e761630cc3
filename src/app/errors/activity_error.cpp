/*
 * Registers the user texts for the activities' refusals. The codes belong to several modules
 * (activity, coupon, treasureBowl, crazyBox and bless) but share this one table. A code added to
 * the header needs its line here, or errmsg shows the player a bare number.
 */
#include "app/errors/activity_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addActivityErrors(ErrorTexts& texts) {
    texts.add(ActivityError::diskNotOpen, "转盘活动未开启");
    texts.add(ActivityError::rollTimesNotEnough, "抽奖次数不足, 充值即可获得");
    texts.add(ActivityError::couponTimesNotEnough, "刮卡次数不足, 充值即可获得");
    texts.add(ActivityError::couponCardOpened, "这张刮刮卡已经刮开了");
    texts.add(ActivityError::couponAwardNotReady, "还不能领取这份奖励");
    texts.add(ActivityError::bowlTimesNotEnough, "聚宝盆次数不足, 充值即可获得");
    texts.add(ActivityError::crazyTimesNotEnough, "开箱次数不足, 充值即可获得");
    texts.add(ActivityError::crazyBoxOpened, "这个宝箱已经打开了");

    texts.add(ActivityError::sharedToday, "今日已分享过了, 明天再来吧");
    texts.add(ActivityError::rechargeTierNotReady, "该档位暂不可领取");
    texts.add(ActivityError::rechargeActivityEnded, "活动已结束");
    texts.add(ActivityError::blessLuckNotFull, "幸运值未满, 还不能领取");
    texts.add(ActivityError::blessLuckFull, "幸运值已满, 请先领取奖品");
}

}  // namespace ondavel
