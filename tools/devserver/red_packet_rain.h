#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devserver/game_reply.h"

namespace red_money {
class RedPacketResult;
}  // namespace red_money

namespace ondavel {

class GameClient;
class ServerState;
struct RoleRecord;

// The local server's red-packet rain, which comes to each playing role on a cycle of its own, from the first time
// the rain sees it: the rain starts START_AFTER seconds in, hands out a wave of packets at each of WAVES, each to be
// opened once until the other players have taken the rest (WAVE_LASTS, half the time the client shows a wave), ends
// at END_AFTER, and comes again CYCLE seconds after its last start. A
// packet holds some gold or none, paid at once by the balance push; the rain keeps the latest openings of every
// player, after three of players elsewhere, for the list of who got how much.
class RedPacketRain {
public:
    static constexpr int64_t START_AFTER = 20;
    static constexpr int64_t WAVES[] = {25, 75};
    static constexpr int64_t WAVE_LASTS = 30;
    static constexpr int64_t END_AFTER = 135;
    static constexpr int64_t CYCLE = 300;
    static constexpr size_t LINES_KEPT = 10;

    // Starts, hands out and ends what is due for the roles that `forEachPlaying` gives.
    void tick(int64_t now, const std::function<void(const std::function<void(GameClient&)>&)>& forEachPlaying);
    bool running(int32_t roleId) const;
    // Opens the role's packet of its current wave, or refuses when it has none to open.
    Reply<red_money::RedPacketResult> open(ServerState& state, GameClient& client, RoleRecord& role);

private:
    struct Rain {
        int64_t cycleStart = 0;
        // The next of: start, the waves, end.
        size_t step = 0;
        bool running = false;
        int64_t waveUntil = 0;
        bool opened = true;
    };
    struct Line {
        std::string nickname;
        std::string time;
        int64_t gold = 0;
    };

    void advance(Rain& rain, GameClient& client, int64_t now);

    std::map<int32_t, Rain> _rains;
    // Newest first.
    std::vector<Line> _lines;
};

}  // namespace ondavel
