/*
 * Registers the texts that errmsg shows for the treasure boxes' refusals.
 */
#include "app/errors/box_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addBoxErrors(ErrorTexts& texts) {
    texts.add(BoxError::timesNotEnough, "该宝箱的开启次数已用完");
    texts.add(BoxError::boxNotExist, "没有这个宝箱");
}

}  // namespace ondavel
