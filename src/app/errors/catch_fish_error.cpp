#include "app/errors/catch_fish_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addCatchFishErrors(ErrorTexts& texts) {
    texts.add(CatchFishError::fireCding, "炮台冷却中");
}

}  // namespace ondavel
