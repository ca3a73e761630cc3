/*
 * Registers the texts for a rain that is not running and for packets that are gone.
 */
#include "app/errors/red_money_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addRedMoneyErrors(ErrorTexts& texts) {
    texts.add(RedMoneyError::notRunning, "红包雨活动未开启");
    texts.add(RedMoneyError::noPacket, "红包已被抢光,下一波马上就来");
}

}  // namespace ondavel
