/*
 * Registers the Chinese texts of the sign-in draw's three refusal codes in the caller's
 * ErrorTexts.
 */
#include "app/errors/sign_disk_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addSignDiskErrors(ErrorTexts& texts) {
    texts.add(SignDiskError::drawn, "今天已经抽过奖了");
    texts.add(SignDiskError::boxNotReached, "签到天数不足, 宝箱还不能领取");
    texts.add(SignDiskError::boxClaimed, "宝箱已经领取过了");
}

}  // namespace ondavel
