/*
 * Registers the texts for refused bets in the number guessing.
 */
#include "app/errors/pot_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addPotErrors(ErrorTexts& texts) {
    texts.add(PotError::betClosed, "本期已开奖, 请等待下期竞猜");
    // A count below one gets this text too, although it speaks only of the number.
    texts.add(PotError::badCode, "竞猜号码有误");
}

}  // namespace ondavel
