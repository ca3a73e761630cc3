#pragma once

#include <cstdint>
#include <functional>

namespace ondavel {

class GameClient;
struct RoleRecord;
class GameRoutes;
class MarqueeBoard;
class RedPacketRain;
class ServerState;
class TicketPot;

// Calls its second argument with every connection in the room of the first.
using RoomAudience = std::function<void(GameClient& member, const std::function<void(GameClient&)>& fn)>;
// Calls its argument with every connection that plays a role.
using Announce = std::function<void(const std::function<void(GameClient&)>& fn)>;

// Each adds the game-server requests of one feature.

// Login with the web login's token, role creation, the heartbeat and the server's clock.
void addAuthRequests(GameRoutes& routes, ServerState& state);
// The role's information, settings, statuses and claims.
void addRoleRequests(GameRoutes& routes, ServerState& state);
// The treasure hunt's join and the exchange shop's exchange.
void addFundRequests(GameRoutes& routes, ServerState& state);
// The arena's waiting rooms.
void addArenaRequests(GameRoutes& routes, ServerState& state);
// The arena's matches.
void addArenaMatchRequests(GameRoutes& routes, ServerState& state);
// The arena's rankings, rank prizes and the player's past matches.
void addArenaRankRequests(GameRoutes& routes, ServerState& state);
// Gift codes.
void addGiftCodeRequests(GameRoutes& routes, ServerState& state);
// Phone binding.
void addPhoneRequests(GameRoutes& routes, ServerState& state);
// The activities' time windows.
void addActivityRequests(GameRoutes& routes, ServerState& state);
// The login wheel.
void addDiskRequests(GameRoutes& routes, ServerState& state);
// Cannon changes in the room.
void addCannonRequests(GameRoutes& routes, ServerState& state);
// The online awards.
void addOnlineAwardRequests(GameRoutes& routes, ServerState& state);
// The daily tasks.
void addTaskRequests(GameRoutes& routes, ServerState& state);
// The weekly sign-in.
void addSignRequests(GameRoutes& routes, ServerState& state);
// The sign-in draw.
void addSignDiskRequests(GameRoutes& routes, ServerState& state);
// The coupons.
void addCouponRequests(GameRoutes& routes, ServerState& state);
// The recharge wheel.
void addRechargeWheelRequests(GameRoutes& routes, ServerState& state);
// The treasure bowl.
void addTreasureBowlRequests(GameRoutes& routes, ServerState& state);
// The lucky bags, whose big wins `everyone` hears.
void addLuckyBagRequests(GameRoutes& routes, ServerState& state, Announce everyone);
// The gold a lucky bag costs a role that has too few.
inline constexpr int64_t luckyBagPrice = 20'000;
// The crazy box.
void addCrazyBoxRequests(GameRoutes& routes, ServerState& state);
// The wishing well.
void addWishPoolRequests(GameRoutes& routes, ServerState& state);
// The blessing board.
void addBlessRequests(GameRoutes& routes, ServerState& state);
// The fishing room.
void addRoomRequests(GameRoutes& routes, ServerState& state);
// The seven-day awards.
void addSevenDayRequests(GameRoutes& routes, ServerState& state);
// The red-packet rain's status and its packets, which `rain` hands out.
void addRedMoneyRequests(GameRoutes& routes, ServerState& state, RedPacketRain& rain);
// The mailbox.
void addMailRequests(GameRoutes& routes, ServerState& state);
// The share award and the daily and cumulative recharge.
void addWelfareRequests(GameRoutes& routes, ServerState& state);
// The boss kill records.
void addBossRequests(GameRoutes& routes, ServerState& state);
// The shop's status, the month card and the test purchase.
void addShopRequests(GameRoutes& routes, ServerState& state);
// An order for shop row `rowId` paid outside the game (a phone's store): the role gets what the test purchase gives
// it, with the same pushes; false for a row the shop does not have.
bool payOrder(ServerState& state, GameClient& client, RoleRecord& role, int32_t rowId);
// The fruit slot machine.
void addFruitRequests(GameRoutes& routes, ServerState& state);
// The treasure boxes.
void addBoxRequests(GameRoutes& routes, ServerState& state);

// Quick chat, said to the rooms that `roomOf` gives.
void addChatRequests(GameRoutes& routes, ServerState& state, RoomAudience roomOf);
// The treasure-hunt board, whose big wins `everyone` hears.
void addLotteryRequests(GameRoutes& routes, ServerState& state, Announce everyone);
// The number guessing's bets and details, over the rounds that `pot` runs.
void addTicketRequests(GameRoutes& routes, TicketPot& pot);
// The announcement banner's waiting messages.
void addMarqueeRequests(GameRoutes& routes, const MarqueeBoard& board);

}  // namespace ondavel
