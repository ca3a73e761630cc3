/*
 * Runs the prize rounds and records the shop's exchanges. check() judges a join without changing
 * anything, and join() takes it without judging the round or count again, so check() must come
 * first. join() adds each entry to the prize's open round and to _log, which all prizes share, and
 * hands a full round to draw(), which picks the winner from the log's end and opens the next
 * round. The constructor builds its past rounds through the same join().
 */
#include "devserver/fund_hall.h"

#include <algorithm>
#include <utility>

namespace ondavel {
namespace {

constexpr int64_t millisPerDay = 86'400'000;

// The time of day of `millis` as the number HHMMSSmmm.
int64_t timeNumber(int64_t millis) {
    // The second modulo keeps times before the epoch in range: -1 becomes 86'399'999, hence
    // 235959999. An ordinary 13:05:09.042 gives 130509042.
    const int64_t inDay = ((millis % millisPerDay) + millisPerDay) % millisPerDay;
    const int64_t hours = inDay / 3'600'000;
    const int64_t minutes = inDay / 60'000 % 60;
    const int64_t seconds = inDay / 1000 % 60;
    return ((hours * 100 + minutes) * 100 + seconds) * 1000 + inDay % 1000;
}

struct Earlier {
    int32_t roleId;
    const char* nickname;
};
constexpr Earlier earlier[] = {{-1, "深海渔夫"}, {-2, "浪里白条"}, {-3, "Nelayan"}};

}  // namespace

int64_t FundHall::Round::countOf(int32_t roleId) const {
    return std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.roleId == roleId; });
}

FundHall::FundHall(int64_t millis) {
    _items = {{.itemId = 1, .title = "智能手机", .maxJoinNum = 100, .picture = "phone"},
              {.itemId = 2, .title = "足金金条 5g", .maxJoinNum = 50, .picture = "gold_bar"},
              {.itemId = 3, .title = "话费充值卡 50元", .maxJoinNum = 10, .picture = "phone_card"},
              {.itemId = 4, .title = "无线耳机", .maxJoinNum = 20, .picture = "earphones"}};
    _offers = {{.itemId = 101, .title = "话费充值卡 10元", .price = 120, .picture = "phone_card"},
               {.itemId = 102, .title = "无线耳机", .price = 800, .picture = "earphones"},
               {.itemId = 103, .title = "足金金条 5g", .price = 3000, .picture = "gold_bar"},
               {.itemId = 104, .title = "智能手机", .price = 6000, .picture = "phone"}};
    // Two rounds of each prize were played out before the run began, an hour apart, and the third has begun.
    for (Item& item : _items) {
        int64_t at = millis - 3 * 3'600'000 + item.itemId * 60'000;
        // open() takes the last round, so one must exist before the first join.
        item.rounds.push_back({.number = 1});
        for (int filled = 0; filled < 2; ++filled) {
            for (int32_t i = 0; i < item.maxJoinNum; ++i) {
                // 7 leaves 1 modulo 3, so neighbouring entries get different names, while filled
                // and itemId shift who starts: round 1 of item 1 goes -2, -3, -1.
                const Earlier& who = earlier[(i * 7 + filled + item.itemId) % std::size(earlier)];
                join(item.itemId, 1, who.roleId, who.nickname, at + i * 1'000);
            }
            at += 3'600'000;
        }
        // At most maxJoinNum - 1 entries, so this round stays open.
        join(item.itemId, std::min<int32_t>(3, item.maxJoinNum - 1), earlier[0].roleId, earlier[0].nickname, at);
    }
}

const FundHall::Item* FundHall::find(int32_t itemId) const {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const Item& i) { return i.itemId == itemId; });
    return it == _items.end() ? nullptr : &*it;
}

FundHall::Item* FundHall::findItem(int32_t itemId) {
    return const_cast<Item*>(std::as_const(*this).find(itemId));
}

const FundHall::Offer* FundHall::findOffer(int32_t itemId) const {
    auto it = std::find_if(_offers.begin(), _offers.end(), [&](const Offer& o) { return o.itemId == itemId; });
    return it == _offers.end() ? nullptr : &*it;
}

FundHall::Joined FundHall::check(int32_t itemId, int64_t round, int32_t count) const {
    const Item* item = find(itemId);
    if (!item) return Joined::noItem;
    if (item->open().number != round) return Joined::staleRound;
    if (count <= 0) return Joined::badCount;
    // The sum is taken in 64 bits, so a huge count cannot overflow it. With 8 of 10 entries taken,
    // 2 more fit and fill the round; 3 are too many.
    if (static_cast<int64_t>(item->open().entries.size()) + count > item->maxJoinNum) return Joined::tooMany;
    return Joined::ok;
}

void FundHall::join(int32_t itemId, int32_t count, int32_t roleId, const std::string& nickname, int64_t millis) {
    Item* item = findItem(itemId);
    if (!item) return;
    for (int32_t i = 0; i < count; ++i) {
        // Fetched anew for each entry, because draw() appends a round, which moves open() on and
        // may reallocate the vector.
        Round& round = item->open();
        round.entries.push_back({.roleId = roleId,
                                 .nickname = nickname,
                                 .ticket = firstTicket + static_cast<int64_t>(round.entries.size()),
                                 .millis = millis});
        // Logged before the draw, so the time of the entry that fills the round counts towards A.
        _log.push_back({.millis = millis, .num = timeNumber(millis), .nickname = nickname});
        if (static_cast<int32_t>(round.entries.size()) == item->maxJoinNum) draw(*item, millis);
    }
}

void FundHall::draw(Item& item, int64_t millis) {
    Round& round = item.open();
    const size_t taken = std::min(formulaRecords, _log.size());
    for (size_t i = 0; i < taken; ++i) {
        const CalRecord& record = _log[_log.size() - 1 - i];
        round.records.push_back(record);
        round.aPoint += record.num;
    }
    // Tickets run without gaps from firstTicket, so the remainder is also the winner's index: A =
    // 1'305'090'427 with 10 entries gives 7, number 10'000'008 and entries[7].
    round.winNum = round.aPoint % item.maxJoinNum + firstTicket;
    const Entry& winner = round.entries[static_cast<size_t>(round.winNum - firstTicket)];
    round.winnerId = winner.roleId;
    round.winner = winner.nickname;
    round.endMillis = millis;
    round.drawn = true;
    // Must stay last: the append may reallocate rounds and leave round and winner dangling.
    item.rounds.push_back({.number = round.number + 1});
}

void FundHall::exchange(const Offer& offer, int32_t roleId, int64_t millis) {
    _exchanges.push_back({.roleId = roleId, .title = offer.title, .price = offer.price, .millis = millis});
}

}  // namespace ondavel
