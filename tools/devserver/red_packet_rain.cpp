/*
 * Runs a timed rain of gold packets for each playing role and answers its openings. `tick` has to
 * be called regularly: it makes a role's entry on first sight and has `advance` move it through
 * the cycle, pushing each change to the client. `open` relies on the flags and deadline those
 * steps left, pays the gold and returns the list of openings. The timing belongs to each role, but
 * that list is shared by all.
 */
#include "devserver/red_packet_rain.h"

#include <fmt/format.h>

#include "app/errors/red_money_error.h"
#include "app/messages/m_red_money.h"
#include "config/goods_award.h"
#include "devserver/game_client.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/red_money.pb.h"

namespace ondavel {
namespace {

constexpr int GOLD_GOODS = 1;
// A packet holds 500 to 5000 gold in steps of 500, or one in five none.
constexpr int64_t GOLD_STEP = 500;
constexpr int MAX_STEPS = 10;
constexpr int EMPTY_ONE_IN = 5;

// Who opened packets of the rain elsewhere before anyone here did, in the first second of the wave.
struct Earlier {
    const char* nickname;
    int64_t gold;
};
constexpr Earlier EARLIER[] = {{"浪里白条", 2500}, {"Nelayan", 0}, {"深海渔夫", 4500}};

// Time of day with no time zone applied: 3725 gives 01:02:05.
std::string clockText(int64_t now) {
    const int64_t second = now % 86'400;
    return fmt::format("{:02d}:{:02d}:{:02d}", second / 3600, second / 60 % 60, second % 60);
}

}  // namespace

void RedPacketRain::tick(int64_t now,
                         const std::function<void(const std::function<void(GameClient&)>&)>& forEachPlaying) {
    forEachPlaying([&](GameClient& client) {
        RoleRecord* role = client.role();
        if (!role) return;
        // A role seen before keeps its entry, and so its place in the cycle.
        auto [entry, fresh] = _rains.try_emplace(role->id);
        if (fresh) entry->second.cycleStart = now;
        advance(entry->second, client, now);
    });
}

void RedPacketRain::advance(Rain& rain, GameClient& client, int64_t now) {
    // The start, each wave and the end: 4 steps with two waves.
    constexpr size_t steps = std::size(WAVES) + 2;
    auto offset = [](size_t step) {
        if (step == 0) return START_AFTER;
        if (step <= std::size(WAVES)) return WAVES[step - 1];
        return END_AFTER;
    };
    // A loop, so that a late call catches up by pushing every step due, in order. With cycleStart
    // 1000 the rain starts at 1020, sends waves at 1025 and 1075, ends at 1135 and starts again at
    // 1320.
    while (now >= rain.cycleStart + offset(rain.step)) {
        if (rain.step == 0) {
            rain.running = true;
            client.push(M_RedMoney::onStart, NoBody{});
        } else if (rain.step < steps - 1) {
            // Reckoned from the schedule, not from `now`, so a late tick does not lengthen the
            // wave: one due at 1025 closes at 1055.
            rain.waveUntil = rain.cycleStart + offset(rain.step) + WAVE_LASTS;
            rain.opened = false;
            client.push(M_RedMoney::onMoneySend, NoBody{});
        } else {
            rain.running = false;
            client.push(M_RedMoney::onEnd, NoBody{});
        }
        if (++rain.step == steps) {
            rain.step = 0;
            // Adding the cycle instead of taking `now` keeps delays from piling up over the
            // cycles.
            rain.cycleStart += CYCLE;
        }
    }
}

bool RedPacketRain::running(int32_t roleId) const {
    auto entry = _rains.find(roleId);
    return entry != _rains.end() && entry->second.running;
}

Reply<red_money::RedPacketResult> RedPacketRain::open(ServerState& state, GameClient& client, RoleRecord& role) {
    const int64_t now = state.now();
    auto entry = _rains.find(role.id);
    if (entry == _rains.end() || !entry->second.running) return refuse(RedMoneyError::notRunning);
    // One packet a wave: `opened` stays set until `advance` sends the next wave. The closing
    // second itself is already too late.
    if (entry->second.opened || now >= entry->second.waveUntil) return refuse(RedMoneyError::noPacket);
    entry->second.opened = true;
    const bool empty = state.random().between(1, EMPTY_ONE_IN) == 1;
    const int64_t gold = empty ? 0 : GOLD_STEP * state.random().between(1, MAX_STEPS);
    if (gold > 0) giveAward(client, role, GoodsAward{.goodsId = GOLD_GOODS, .amount = gold}, now);
    // Happens once in a run, as the list is never emptied again. The seeded lines carry the start
    // of the opener's wave, found by taking WAVE_LASTS off its deadline, and the last of EARLIER
    // ends up on top.
    if (_lines.empty()) {
        const int64_t wave = entry->second.waveUntil - WAVE_LASTS;
        for (const Earlier& earlier : EARLIER)
            _lines.insert(_lines.begin(), Line{earlier.nickname, clockText(wave), earlier.gold});
    }
    _lines.insert(_lines.begin(), Line{role.nickname, clockText(now), gold});
    // New lines go in at the front, so cutting the tail drops the oldest.
    if (_lines.size() > LINES_KEPT) _lines.resize(LINES_KEPT);
    logInfo("role {} opened a red packet of {} gold", role.id, gold);

    red_money::RedPacketResult result;
    result.mutable_award_info()->set_amount(gold);
    for (const Line& line : _lines) {
        red_money::RedPacketRank& rank = *result.add_rank_info();
        rank.set_nickname(line.nickname);
        rank.set_get_time(line.time);
        rank.set_gold_num(line.gold);
    }
    return result;
}

}  // namespace ondavel
