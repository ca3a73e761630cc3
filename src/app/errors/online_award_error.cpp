/*
 * Registers the texts for an online award claimed too early or a second time.
 */
#include "app/errors/online_award_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addOnlineAwardErrors(ErrorTexts& texts) {
    texts.add(OnlineAwardError::timeNotReached, "在线时间未到,请稍后再来领取");
    texts.add(OnlineAwardError::alreadyGot, "该奖励今天已领取");
}

}  // namespace ondavel
