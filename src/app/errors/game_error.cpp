/*
 * Registers the texts for the common game codes, which belong to no single feature.
 */
#include "app/errors/game_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addGameErrors(ErrorTexts& texts) {
    using namespace GameError;
    // unionResNotEnough below has the same wording, so the text on the screen does not tell which
    // of the two codes the server sent.
    texts.add(resourceNotEnough, "资源不足");
    texts.add(goldNotEnough, "金币不足");
    texts.add(treasureNotEnough, "夺宝卡不足");
    texts.add(luckyBagNotEnough, "福袋不足");
    texts.add(bagNotEnough, "包不足");
    texts.add(openHoleResLimit, "材料不足");
    texts.add(petGemNotEnough, "钻石不足");
    texts.add(starCoreNotEnough, "星核不足");
    texts.add(petCoinNotEnough, "硬币不足");
    texts.add(upmaterialNotEnough, "材料增长不足");
    texts.add(resourceNotExist, "资源不可用");
    texts.add(unionResNotEnough, "资源不足");
    texts.add(goodsNotEnough, "工具数量不足");
    texts.add(goodsNotExist, "无可用的工具");
    texts.add(roleLevelNotEnough, "等级不足");
    texts.add(fightPointNotEnough, "战斗积分不足");
}

}  // namespace ondavel
