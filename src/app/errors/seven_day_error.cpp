/*
 * Gives the two seven-day refusal codes their Chinese texts in the ErrorTexts passed in.
 */
#include "app/errors/seven_day_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addSevenDayErrors(ErrorTexts& texts) {
    texts.add(SevenDayError::cannotGet, "奖励尚不可领取");
    texts.add(SevenDayError::alreadyGot, "奖励已领取");
}

}  // namespace ondavel
