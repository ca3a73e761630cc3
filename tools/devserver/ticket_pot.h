#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ondavel {

class GameClient;
class ServerState;

// The number guessing's rounds, run on the server's clock. A round takes bets for `betSeconds`, then draws a
// five-digit code and tells everyone playing; `drawnSeconds` later it pays the winners from the pool by their balance
// pushes and opens the next round. A bet on a code wins the best tier its trailing digits reach (all five: tier 1,
// the last two: tier 4; the last alone wins nothing); each tier's share of the pool, up to the tier's cap, is split
// evenly among its winning bets, and what a tier does not pay stays in the pool. Every bet adds to the pool.
class TicketPot {
public:
    using Everyone = std::function<void(const std::function<void(GameClient&)>& fn)>;

    static constexpr int TIERS = 4;
    static constexpr int CODE_DIGITS = 5;
    // The tiers' shares of the pool, in percent, and the most each tier pays in all, as the rules tell them.
    static constexpr std::array<int, TIERS> SHARES{50, 25, 15, 10};
    static constexpr std::array<int64_t, TIERS> CAPS{20'000'000, 5'000'000, 2'000'000, 1'000'000};
    static constexpr int32_t CARDS_PER_BET = 5;
    static constexpr int64_t POOL_PER_BET = 5'000;
    static constexpr int64_t START_POOL = 1'000'000;
    static constexpr size_t KEPT_DRAWS = 20;

    struct Bet {
        std::string code;
        int32_t num = 0;
        // Known once the round is drawn: the tier won (none for no win) and the gold the bets on this code won.
        std::optional<int32_t> pos;
        int64_t gold = 0;
    };
    struct Round {
        int32_t number = 0;
        // "" until drawn.
        std::string code;
        // The winning bets and the gold of one bet, by tier (index 0 is tier 1).
        std::array<int32_t, TIERS> winners{};
        std::array<int64_t, TIERS> perBet{};
        // Each role's bets, one entry per code, in the order first bet.
        std::map<int32_t, std::vector<Bet>> bets;
    };

    // The rounds count from the server's start; `everyone` reaches every connection that plays a role.
    TicketPot(ServerState& state, Everyone everyone);

    // Draws or pays when its time has come.
    void tick();
    // Draws the current round now, with `code` when given; false when it is drawn already.
    bool drawNow(std::optional<std::string> code = std::nullopt);
    // Ends the current round now, drawing it first when it takes bets still: pays it and opens the next.
    void payNow();
    void setDurations(int32_t betSeconds, int32_t drawnSeconds);

    // Takes `num` bets of role `roleId` on `code`; the caller has charged the cards.
    void bet(int32_t roleId, const std::string& code, int32_t num);

    const Round& current() const { return _rounds.back(); }
    bool drawn() const { return !current().code.empty(); }
    int64_t pool() const { return _pool; }
    // Seconds to the draw, or once drawn to the next round; never below 0.
    int32_t leftSeconds() const;
    // Rounds of the run, oldest first; none for a round it does not know.
    const std::vector<Round>& rounds() const { return _rounds; }
    const Round* round(int32_t number) const;

private:
    void draw(const std::string& code);
    void pay();
    static std::optional<int32_t> tierOf(const std::string& bet, const std::string& code);

    ServerState& _state;
    Everyone _everyone;
    int32_t _betSeconds = 180;
    int32_t _drawnSeconds = 30;
    int64_t _pool = START_POOL;
    // When the current phase ends, on the server's clock.
    int64_t _phaseEnds = 0;
    std::vector<Round> _rounds;
};

}  // namespace ondavel
