#include "app/errors/activity_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addActivityErrors(ErrorTexts& texts) {
    texts.add(ActivityError::diskNotOpen, "转盘活动未开启");

    texts.add(ActivityError::sharedToday, "今日已分享过了, 明天再来吧");
    texts.add(ActivityError::rechargeTierNotReady, "该档位暂不可领取");
    texts.add(ActivityError::rechargeActivityEnded, "活动已结束");
}

}  // namespace ondavel
