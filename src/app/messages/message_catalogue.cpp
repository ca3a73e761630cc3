/*
 * Assembles the whole protocol into one Catalogue and hands out a single shared, read-only
 * instance. The first call of catalogue() runs build(), which loads the descriptor files, lets
 * each module's add function register its own messages, and fills the error tables last. Later
 * calls return the same object, so nothing can be registered after that first call. A new module
 * needs its header, its add call and, if it has one, its descriptor file.
 */
#include "app/messages/message_catalogue.h"

#include "app/errors/errmsg.h"
#include "app/messages/m_activity.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_bless.h"
#include "app/messages/m_boss.h"
#include "app/messages/m_box.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_chat.h"
#include "app/messages/m_coupon.h"
#include "app/messages/m_crazy_box.h"
#include "app/messages/m_disk.h"
#include "app/messages/m_fruit.h"
#include "app/messages/m_fund.h"
#include "app/messages/m_game.h"
#include "app/messages/m_lottery.h"
#include "app/messages/m_lucky_bag.h"
#include "app/messages/m_mail.h"
#include "app/messages/m_marquee.h"
#include "app/messages/m_misc.h"
#include "app/messages/m_mobile.h"
#include "app/messages/m_online_award.h"
#include "app/messages/m_pot.h"
#include "app/messages/m_rank.h"
#include "app/messages/m_red_money.h"
#include "app/messages/m_red_point.h"
#include "app/messages/m_role.h"
#include "app/messages/m_seven_day.h"
#include "app/messages/m_shop.h"
#include "app/messages/m_sign.h"
#include "app/messages/m_sign_disk.h"
#include "app/messages/m_task.h"
#include "app/messages/m_treasure_bowl.h"
#include "app/messages/m_wish_pool.h"
#include "lib/session/catalogue.h"

namespace ondavel {
namespace {

// In the order they are registered; game.pb defines the ping's reply.
constexpr const char* descriptorFiles[] = {
    "game.pb",    "auth.pb",      "role.pb",      "catch_fish.pb",   "disk.pb",      "chat.pb",          "marquee.pb",
    "fruit.pb",   "fund.pb",      "misc.pb",      "activity.pb",     "shop.pb",      "mobile.pb",        "red_money.pb",
    "rank.pb",    "boss.pb",      "mail.pb",      "online_award.pb", "task.pb",      "lucky_bag.pb",     "pot.pb",
    "box.pb",     "seven_day.pb", "sign.pb",      "wish_pool.pb",    "sign_disk.pb", "treasure_bowl.pb", "coupon.pb",
    "lottery.pb", "bless.pb",     "crazy_box.pb",
};

// Fills a local catalogue and returns it by value. The object may be moved on return, so an add
// function must not keep its address.
Catalogue build() {
    Catalogue catalogue;
    // The files go in before the messages whose bodies they describe. There are 31 files for 32
    // modules, because red points have none.
    for (const char* file : descriptorFiles) catalogue.addFile(file);
    addGameMessages(catalogue);
    addAuthMessages(catalogue);
    addCatchFishMessages(catalogue);
    addRoleMessages(catalogue);
    addMiscMessages(catalogue);
    addMobileMessages(catalogue);
    addRedPointMessages(catalogue);
    addRedMoneyMessages(catalogue);
    addActivityMessages(catalogue);
    addDiskMessages(catalogue);
    addOnlineAwardMessages(catalogue);
    addTaskMessages(catalogue);
    addSignMessages(catalogue);
    addSignDiskMessages(catalogue);
    addCouponMessages(catalogue);
    addTreasureBowlMessages(catalogue);
    addLuckyBagMessages(catalogue);
    addLotteryMessages(catalogue);
    addPotMessages(catalogue);
    addCrazyBoxMessages(catalogue);
    addBlessMessages(catalogue);
    addMailMessages(catalogue);
    addChatMessages(catalogue);
    addMarqueeMessages(catalogue);
    addBossMessages(catalogue);
    addSevenDayMessages(catalogue);
    addShopMessages(catalogue);
    addWishPoolMessages(catalogue);
    addFruitMessages(catalogue);
    addFundMessages(catalogue);
    addBoxMessages(catalogue);
    addRankMessages(catalogue);
    // Error codes live in a part of the catalogue that errors() exposes, so this call gets that
    // part and not the whole.
    addErrorTables(catalogue.errors());
    return catalogue;
}

}  // namespace

// The function-local static is built once, even when threads race for the first call, and an
// exception from build() leaves it unbuilt, so the next call tries again. Nothing that build()
// runs may call catalogue(), since entering the initialisation again is undefined.
const Catalogue& catalogue() {
    static const Catalogue built = build();
    return built;
}

}  // namespace ondavel
