#include "devserver/ticket_pot.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/messages/m_pot.h"
#include "app/messages/m_role.h"
#include "devserver/game_client.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/pot.pb.h"

namespace ondavel {
namespace {

// Draws made before this server started, so that the past-draw list has rows from the first look.
constexpr const char* earlierDraws[] = {"40518", "93027", "16684"};

}  // namespace

TicketPot::TicketPot(ServerState& state, Everyone everyone) : _state(state), _everyone(std::move(everyone)) {
    int32_t number = 1;
    for (const char* code : earlierDraws) _rounds.push_back({.number = number++, .code = code});
    _rounds.push_back({.number = number});
    _phaseEnds = _state.now() + _betSeconds;
}

void TicketPot::setDurations(int32_t betSeconds, int32_t drawnSeconds) {
    _betSeconds = std::max(1, betSeconds);
    _drawnSeconds = std::max(1, drawnSeconds);
    _phaseEnds = _state.now() + (drawn() ? _drawnSeconds : _betSeconds);
}

int32_t TicketPot::leftSeconds() const {
    return static_cast<int32_t>(std::max<int64_t>(0, _phaseEnds - _state.now()));
}

const TicketPot::Round* TicketPot::round(int32_t number) const {
    auto found = std::find_if(_rounds.begin(), _rounds.end(), [number](const Round& r) { return r.number == number; });
    return found == _rounds.end() ? nullptr : &*found;
}

void TicketPot::tick() {
    if (_state.now() < _phaseEnds) return;
    if (drawn())
        pay();
    else
        drawNow();
}

bool TicketPot::drawNow(std::optional<std::string> code) {
    if (drawn()) return false;
    if (!code) {
        code.emplace();
        for (int i = 0; i < 5; ++i) code->push_back(static_cast<char>('0' + _state.random().between(0, 9)));
    }
    draw(*code);
    return true;
}

void TicketPot::payNow() {
    if (!drawn()) drawNow();
    pay();
}

void TicketPot::bet(int32_t roleId, const std::string& code, int32_t num) {
    Round& round = _rounds.back();
    auto& bets = round.bets[roleId];
    auto same = std::find_if(bets.begin(), bets.end(), [&](const Bet& b) { return b.code == code; });
    if (same == bets.end())
        bets.push_back({.code = code, .num = num});
    else
        same->num += num;
    _pool += POOL_PER_BET * num;
}

std::optional<int32_t> TicketPot::tierOf(const std::string& bet, const std::string& code) {
    int matched = 0;
    while (matched < CODE_DIGITS && bet[bet.size() - 1 - matched] == code[code.size() - 1 - matched]) ++matched;
    if (matched < CODE_DIGITS - TIERS + 1) return std::nullopt;
    return CODE_DIGITS + 1 - matched;
}

void TicketPot::draw(const std::string& code) {
    Round& round = _rounds.back();
    round.code = code;
    for (auto& [roleId, bets] : round.bets)
        for (Bet& bet : bets) {
            bet.pos = tierOf(bet.code, code);
            if (bet.pos) round.winners[*bet.pos - 1] += bet.num;
        }
    for (int t = 0; t < TIERS; ++t)
        if (round.winners[t] > 0) round.perBet[t] = std::min(_pool * SHARES[t] / 100, CAPS[t]) / round.winners[t];
    for (auto& [roleId, bets] : round.bets)
        for (Bet& bet : bets)
            if (bet.pos) bet.gold = round.perBet[*bet.pos - 1] * bet.num;
    _phaseEnds = _state.now() + _drawnSeconds;
    logInfo("number guessing: round {} drew {}", round.number, code);
    pot::CodeOpen push;
    push.set_lucky_num(code);
    push.set_left_sec(_drawnSeconds);
    _everyone([&](GameClient& client) { client.push(M_Pot::onCodeOpen, push); });
}

void TicketPot::pay() {
    const Round& round = _rounds.back();
    std::map<int32_t, int64_t> won;
    for (const auto& [roleId, bets] : round.bets)
        for (const Bet& bet : bets) won[roleId] += bet.gold;
    for (const auto& [roleId, gold] : won) {
        RoleRecord* role = _state.roles().find(roleId);
        if (!role || gold <= 0) continue;
        role->gold += gold;
        _pool -= gold;
        logInfo("number guessing: role {} won {} gold in round {}", roleId, gold, round.number);
    }
    _everyone([&](GameClient& client) {
        if (auto it = won.find(client.role()->id); it != won.end() && it->second > 0)
            client.push(M_Role::onGoldUpdate, client.role()->gold);
    });
    _rounds.push_back({.number = round.number + 1});
    if (_rounds.size() > KEPT_DRAWS + 1) _rounds.erase(_rounds.begin());
    _phaseEnds = _state.now() + _betSeconds;
    pot::NextRound push;
    push.set_round(current().number);
    push.set_gold_num(_pool);
    push.set_left_sec(_betSeconds);
    _everyone([&](GameClient& client) { client.push(M_Pot::onSendAward, push); });
}

}  // namespace ondavel
