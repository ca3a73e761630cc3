/*
 * Registers the texts for refusals in the fishing room, its private rooms and the arena, all under
 * one module number.
 */
#include "app/errors/catch_fish_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addCatchFishErrors(ErrorTexts& texts) {
    texts.add(CatchFishError::fireCding, "炮台冷却中");
    texts.add(CatchFishError::vipRoomNotExist, "房间不存在");
    texts.add(CatchFishError::vipRoomPasswordError, "房间密码错误");
    texts.add(CatchFishError::roomFull, "房间已满");
    texts.add(CatchFishError::gunLevelTooLow, "炮台倍数不足");
    // The arena has its own codes for a missing room, a wrong password and a full room, so that
    // its texts can name the arena.
    texts.add(CatchFishError::arenaNotExist, "竞技场房间不存在");
    texts.add(CatchFishError::arenaPasswordError, "竞技场房间密码错误");
    texts.add(CatchFishError::arenaFull, "竞技场房间已满");
    texts.add(CatchFishError::arenaBegan, "比赛已经开始");
    texts.add(CatchFishError::arenaNotJoined, "您不在该竞技场房间中");
    texts.add(CatchFishError::arenaOver, "比赛已经结束");
}

}  // namespace ondavel
