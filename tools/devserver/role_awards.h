#pragma once

#include <cstdint>

#include "config/goods_award.h"

namespace ondavel {

class GameClient;
struct RoleRecord;

// Hands `award` to the role and pushes the changed balance or the new timed cannon, as the server does for every
// award: gold (goods 1) and treasure cards (goods 2) by their balance pushes, a cannon with a time as a timed cannon
// that ends `award.time` seconds after `now`, one without as a cannon for good. Other goods are only logged.
void giveAward(GameClient& client, RoleRecord& role, const GoodsAward& award, int64_t now);

}  // namespace ondavel
