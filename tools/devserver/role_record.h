#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ondavel {

// A cannon a role holds until `endSec` on the server's clock.
struct TimedGun {
    int32_t gunId = 0;
    int64_t endSec = 0;
};

// Where a role's real prizes go, as its player saved it.
struct DeliveryContact {
    std::string phoneNum;
    std::string name;
    std::string province;
    std::string city;
    std::string address;
    std::string qq;
};

// A prize the role won in a lobby game: `status` 1 until it has been handed over.
struct PrizeRecord {
    std::string goodsName;
    int64_t time = 0;
    int32_t status = 1;
};

// A finished arena match of the role: the room kind, when it ended (server clock seconds), the place, the score and
// the award paid (0: none) in goods `goodsId`.
struct ArenaResultRecord {
    int32_t type = 0;
    int32_t level = 0;
    int64_t time = 0;
    int32_t rank = 0;
    int64_t score = 0;
    int64_t award = 0;
    int32_t goodsId = 0;
};

// One player's role as the server keeps it for the run.
struct RoleRecord {
    int32_t id = 0;
    std::string account;
    std::string nickname;
    int32_t avatar = 1;

    int64_t gold = 0;
    int32_t treasure = 0;
    int32_t gun = 1;
    int32_t gunLevel = 1;
    std::vector<int32_t> guns;
    std::vector<TimedGun> endGuns;
    int64_t chargeNum = 0;
    // Empty while no phone is bound.
    std::string mobileNum;
    // Cards the golden cannon gathered and the role has not claimed.
    int32_t goldGunCards = 0;

    // The text of the JSON object the client keeps here, sent back as it was saved.
    std::string setting = "{}";
    // A row of the returning-player gifts to offer; 0 for none.
    int32_t returnStatus = 0;
    bool changeBagClaimed = false;
    // The server day (epoch seconds / 86400) of the last login-wheel roll; none yet.
    int64_t diskDay = -1;
    // Time online counts from `onlineFrom`, on the server day `onlineDay`.
    int64_t onlineDay = -1;
    int64_t onlineFrom = 0;
    // The online_award rows claimed on `onlineDay`.
    std::vector<int32_t> onlineGot;
    // The seven-day event, from the server day of the role's first question about it (-1: not asked yet): each
    // day's login and recharge award states and what was recharged that day; `sevenDayChargeSeen` is the recharge
    // total already counted.
    int64_t sevenDayFirst = -1;
    std::array<int32_t, 7> sevenDayLogin{};
    std::array<int32_t, 7> sevenDayCharge{};
    std::array<int64_t, 7> sevenDayMoney{};
    int64_t sevenDayChargeSeen = 0;
    std::set<std::string> usedGiftCodes;
    // None until the player saves one.
    std::optional<DeliveryContact> contact;
    // The shop rows the role has bought at least once.
    std::set<int32_t> boughtRows;
    // When the month card runs out, on the server's clock; 0 for never bought.
    int64_t monthCardEnd = 0;
    // What the role won from lucky bags, oldest first.
    std::vector<PrizeRecord> luckyBagPrizes;
    // The lucky bags the role owns (a new role has some to try), and its own latest wins, newest first.
    int32_t luckyBags = 3;
    std::vector<std::string> luckyBagWins;
    // The lucky_bag_config rows of the last opening, in the order drawn.
    std::vector<int32_t> luckyBagDrawn;

    // The recharge wheel: rolls left, the sectors won in the order won, and the recharge total its targets were last
    // counted against.
    int32_t rollNum = 1;
    std::vector<int32_t> rollGot;
    int64_t rollCharged = 0;
    // The coupons: each position's face (0: not opened), each prize's state by row (0 not earned, 1 claimable,
    // 2 claimed), the openings left and the prizes won, oldest first.
    std::array<int32_t, 12> couponFaces{};
    std::array<int32_t, 12> couponStates{};
    int32_t couponLeft = 3;
    std::vector<PrizeRecord> couponPrizes;
    int64_t couponCharged = 0;
    // The treasure bowl: draws taken and left, the gold still in it, and the recharge total its targets were last
    // counted against; the first draw stands for the first target.
    int32_t bowlJoined = 0;
    int32_t bowlLeft = 1;
    int64_t bowlGold = 2'000'000;
    int64_t bowlCharged = 40'000;
    // Recharges as the recharge activities count them (in fen), each with its time on the server's clock.
    struct Recharge {
        int64_t time = 0;
        int64_t amount = 0;
    };
    std::vector<Recharge> recharges;
    // The claimed tiers of the daily recharge by local day, and of the cumulative one by the start of its cycle.
    std::map<int64_t, std::set<int32_t>> dailyRechargeClaims;
    std::map<int64_t, std::set<int32_t>> roundRechargeClaims;
    // The local day of the last share that was paid; none yet.
    int64_t shareDay = -1;
    // The crazy box: the cycle, and the crazy_config id placed at each board position (0: still closed).
    int32_t crazyCycle = 1;
    std::array<int32_t, 12> crazyBoxes{};
    // The names of the prizes a lobby game last drew for the role, in the order drawn, so that a script can hold the
    // screen against them.
    std::vector<std::string> lastDrawn;
    // The fruit machine's free rolls left and the fruits of the last roll; the treasure boxes' openings left by box
    // id from 1, and the cards of the last opening.
    int32_t fruitFree = 2;
    std::array<int32_t, 3> fruitLast{};
    std::array<int32_t, 3> boxLeft{2, 1, 1};
    int32_t boxLastCards = 0;
    // The blessing board: each prize's luck by its bless_config row (1,000,000 is full), and the prizes won, oldest
    // first.
    std::map<int32_t, int32_t> blessLuck;
    std::vector<PrizeRecord> blessPrizes;
    // The role's finished arena matches, oldest first; the rankings sum their scores by day and by week.
    std::vector<ArenaResultRecord> arenaResults;
};

}  // namespace ondavel
