#include "app/errors/activity_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addActivityErrors(ErrorTexts& texts) {
    texts.add(ActivityError::diskNotOpen, "转盘活动未开启");
}

}  // namespace ondavel
