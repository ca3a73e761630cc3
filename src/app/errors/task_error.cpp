#include "app/errors/task_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addTaskErrors(ErrorTexts& texts) {
    texts.add(TaskError::notClaimable, "任务还没有完成");
    // The 5 is fixed in the text, so a changed chest threshold needs this line changed too.
    texts.add(TaskError::chestNotEarned, "领取5个任务奖励后才能开启宝箱");
    texts.add(TaskError::chestClaimed, "宝箱已经领取过了");
}

}  // namespace ondavel
