#pragma once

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
    std::set<std::string> usedGiftCodes;
    // None until the player saves one.
    std::optional<DeliveryContact> contact;
    // The shop rows the role has bought at least once.
    std::set<int32_t> boughtRows;
    // When the month card runs out, on the server's clock; 0 for never bought.
    int64_t monthCardEnd = 0;
    // What the role won from lucky bags, oldest first.
    std::vector<PrizeRecord> luckyBagPrizes;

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
};

}  // namespace ondavel
