/*
 * Registers the texts of the weekly sign-in's refusals; the two box texts repeat those of the
 * sign-in draw.
 */
#include "app/errors/sign_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addSignErrors(ErrorTexts& texts) {
    texts.add(SignError::daySigned, "这一天已经签到过了");
    texts.add(SignError::dayNotSignable, "这一天还不能签到");
    texts.add(SignError::boxNotReached, "签到天数不足, 宝箱还不能领取");
    texts.add(SignError::boxClaimed, "宝箱已经领取过了");
}

}  // namespace ondavel
