/*
 * Turns short keys and row ids into strings for the views: resource paths, two button words, goods
 * names and a fixed list of tips. The functions are independent and keep no state. They only build
 * strings, so a path comes back whether or not anything exists there.
 */
#include "app/views/component/kit_lookup.h"

#include <fmt/format.h>

#include "engine/core/platform.h"
#include "engine/engine.h"

namespace ondavel::kit {

std::string text(std::string_view key) {
    if (key == "CONFIRM") return "确认";
    if (key == "CANCEL") return "取消";
    // An unlisted key comes back unchanged, so "OK" yields "OK" rather than a blank.
    return std::string(key);
}

std::string uiImage(std::string_view path) {
    return fmt::format("ui/{}", path);
}

std::string icon(std::string_view name) {
    return fmt::format("icon/{}.png", name);
}

std::string particle(std::string_view name) {
    return fmt::format("particle/{}", name);
}

std::string music(std::string_view name) {
    return fmt::format("sound/win32/{}.mp3", name);
}

// Gives a bare name without folder or suffix; icon() turns "gold_big" into "icon/gold_big.png". An
// id outside 1 to 3 gives nullopt.
std::optional<std::string> goodsIconBig(int goodsId) {
    switch (goodsId) {
        case 1: return "gold_big";
        case 2: return "card_big";
        case 3: return "bag_big";
        default: return std::nullopt;
    }
}

std::optional<std::string> goodsName(int goodsId) {
    switch (goodsId) {
        case 1: return "金币";
        case 2: return "夺宝卡";
        case 3: return "幸运袋";
        default: return std::nullopt;
    }
}

std::vector<std::string> loadingTips() {
    return {"绑定手机送5000金币,每天免费领取金币哦", "每天分享可以领取2000金币",
            "夺宝卡可以在夺宝活动中赢取奖品",        "夺宝卡可以在夺宝商城直接兑换礼品",
            "金币可以用来开宝箱,直接获得夺宝卡",     "捕鱼的时候有一定几率获得夺宝卡",
            "竞技场根据别人得分去选择鱼,更容易取胜"};
}

}  // namespace ondavel::kit
