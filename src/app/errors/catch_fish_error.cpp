#include "app/errors/catch_fish_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addCatchFishErrors(ErrorTexts& texts) {
    texts.add(CatchFishError::fireCding, "炮台冷却中");
    texts.add(CatchFishError::vipRoomNotExist, "房间不存在");
    texts.add(CatchFishError::vipRoomPasswordError, "房间密码错误");
    texts.add(CatchFishError::roomFull, "房间已满");
    texts.add(CatchFishError::gunLevelTooLow, "炮台倍数不足");
}

}  // namespace ondavel
