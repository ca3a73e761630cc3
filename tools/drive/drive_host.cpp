/*
 * Carries out what a running script asks of the world outside the client: printed lines,
 * screenshots, frame figures, and reads of and orders to the local server in the same process. A
 * host holds nothing but a reference to its Drive, so the Drive must outlive it, and several hosts
 * on one Drive act on the same server. The server methods ask the Drive for its server on each
 * call and hand over to ScriptHost's own version when there is none. With a server they work on
 * its objects directly, not through the client's connection.
 */
#include "drive/drive_host.h"

#include <cstdio>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "app/messages/message_catalogue.h"
#include "devserver/arena_hall.h"
#include "devserver/arena_matches.h"
#include "devserver/arena_ranks.h"
#include "devserver/dev_server.h"
#include "devserver/fish_rooms.h"
#include "devserver/game_features.h"
#include "devserver/prize_images.h"
#include "devserver/roles.h"
#include "devserver/server_faults.h"
#include "devserver/server_state.h"
#include "devserver/ticket_pot.h"
#include "drive/drive.h"
#include "lib/session/catalogue.h"

namespace ondavel {
namespace {

// Merges lambdas into one callable by inheriting from them. The using line brings their call
// operators into one overload set, so std::visit picks the lambda by the alternative's type. An
// alternative that no lambda accepts is a compile error, so a new kind of ServerOrder has to be
// handled in tellServer.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Deduces the base classes from the lambdas given in braces, as lambda types have no names to
// write out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// Takes the length from the view, which need not end in a zero byte. The flush makes each line
// appear at once even when the output goes to a pipe or a file.
void DriveHost::print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool DriveHost::shot(const std::string& file) {
    return _drive.shoot(file);
}

// Each percentile copies and partly sorts the durations of all frames so far, so a call costs more
// the longer the run has lasted.
FrameFigures DriveHost::figures() const {
    return {
        .drawCalls = _drive.lastDrawCalls(),
        .updateMsP99 = _drive.times().updateP99(),
        .frameMsP99 = _drive.times().frameP99(),
    };
}

// Reads the record the server holds, not what the client shows, so a script can compare the two. A
// role the server does not know gives nullopt, not 0.
std::optional<int64_t> DriveHost::serverGold(int64_t roleId) const {
    DevServer* server = _drive.server();
    if (!server) return ScriptHost::serverGold(roleId);
    const RoleRecord* role = server->state().roles().find(static_cast<int32_t>(roleId));
    if (!role) return std::nullopt;
    return role->gold;
}

// An empty list can mean an unknown role as well as a role with nothing in lastDrawn.
std::vector<std::string> DriveHost::serverDrawn(int64_t roleId) const {
    DevServer* server = _drive.server();
    if (!server) return ScriptHost::serverDrawn(roleId);
    const RoleRecord* role = server->state().roles().find(static_cast<int32_t>(roleId));
    if (!role) return {};
    return role->lastDrawn;
}

std::optional<int64_t> DriveHost::serverCards(int64_t roleId) const {
    DevServer* server = _drive.server();
    if (!server) return ScriptHost::serverCards(roleId);
    const RoleRecord* role = server->state().roles().find(static_cast<int32_t>(roleId));
    if (!role) return std::nullopt;
    return role->treasure;
}

}  // namespace ondavel

namespace ondavel {

// Takes effect before it returns, between two frames or within one, depending on when the script's
// runner calls it. An order that cannot be carried out leaves as a runtime_error.
void DriveHost::tellServer(const script::ServerOrder& order) {
    DevServer* server = _drive.server();
    if (!server) return ScriptHost::tellServer(order);
    std::visit(Overloaded{
                   [&](const script::ServerDrop&) { server->dropConnections(); },
                   [&](const script::ServerRefuse& c) { server->refuseConnections(c.on); },
                   [&](const script::ServerMaintenance& c) { server->state().faults().setMaintenance(c.on); },
                   [&](const script::ServerStall& c) { server->state().faults().stall(c.seconds); },
                   [&](const script::ServerReject& c) { server->state().faults().setRejecting(c.on); },
                   [&](const script::ServerTide&) { server->state().rooms().startTide(); },
                   [&](const script::ServerFreeze&) { server->state().rooms().freeze(); },
                   [&](const script::ServerBomb&) { server->state().rooms().dropBomb(); },
                   [&](const script::ServerSeat& c) { server->state().rooms().seatNext(c.seat); },
                   [&](const script::ServerRefuseRequest& c) {
                       // The name is resolved to its id first, so a misspelt request throws before
                       // any refusal is set.
                       server->state().faults().refuseNext(requestId(c.message), static_cast<ErrorCode>(c.code));
                   },
                   [&](const script::ServerTicket& c) {
                       TicketPot& pot = server->ticketPot();
                       // Paying ignores the code. Otherwise an empty code is passed as nullopt and
                       // any other as the number to draw; drawNow answers false when the round has
                       // been drawn.
                       if (c.pay)
                           pot.payNow();
                       else if (!pot.drawNow(c.code.empty() ? std::nullopt : std::optional(c.code)))
                           throw std::runtime_error("the number guessing's round is drawn already");
                   },
                   [&](const script::ServerPay& c) {
                       // Goes through every role on record, and fetches the record again by its id
                       // because payOrder gets it from find, not from the loop.
                       for (const auto& [id, role] : server->state().roles().all())
                           server->toRole(id, [&](GameClient& client) {
                               if (!payOrder(server->state(), client, *server->state().roles().find(id), c.row))
                                   throw std::runtime_error(fmt::format("the shop has no row {}", c.row));
                           });
                   },
                   [&](const script::ServerBlessLuck& c) {
                       // The loop only reads the ids; the write goes through find, which has a
                       // record for each id that all() lists. Luck for other prizes stays as it
                       // was.
                       for (const auto& [id, role] : server->state().roles().all())
                           server->state().roles().find(id)->blessLuck[c.prize] = c.luck;
                   },
                   [&](const script::ServerArena& c) {
                       using What = script::ServerArena::What;
                       if (c.what == What::end) return server->state().arenaMatches().endAll();
                       if (c.what == What::settle) return server->state().arenaRanks().settleNow();
                       // The ids are gathered before any room is filled, so that fill never runs
                       // while the loop is still walking the hall's rooms.
                       std::vector<int32_t> waiting;
                       for (const ArenaHall::Room& room : server->state().arenaHall().rooms())
                           if (!room.began) waiting.push_back(room.id);
                       for (int32_t id : waiting) server->state().arenaHall().fill(id);
                   },
                   [&](const script::ServerImages& c) {
                       using Fault = script::ServerImages::Fault;
                       // Starts from none, so an order that names none of the three faults clears
                       // the one set before.
                       PrizeImages::Fault fault = PrizeImages::Fault::none;
                       if (c.fault == Fault::corrupt) fault = PrizeImages::Fault::corrupt;
                       if (c.fault == Fault::cut) fault = PrizeImages::Fault::cut;
                       if (c.fault == Fault::missing) fault = PrizeImages::Fault::missing;
                       server->state().prizeImages().setFault(fault);
                   },
                   [&](const script::ServerHostile& c) {
                       // The order's own seed wins over the server's: with a server seed of 1, an
                       // order with seed 7 uses 7 and one without uses 1. Off passes nullopt,
                       // whatever seed it carries.
                       server->state().faults().setHostile(c.on ? std::optional(c.seed.value_or(server->state().seed()))
                                                                : std::nullopt);
                   },
                   [&](const script::ServerContact&) {
                       // Replaces the whole contact of each role, including one the player has
                       // entered.
                       for (const auto& [id, role] : server->state().roles().all())
                           server->state().roles().find(id)->contact = DeliveryContact{.phoneNum = "13800001111",
                                                                                       .name = "林小鱼",
                                                                                       .province = "浙江",
                                                                                       .city = "舟山",
                                                                                       .address = "海港路 8 号"};
                   },
               },
               order);
}

// Only client-to-server messages match, so the full name of a reply or a push throws like an
// unknown one.
uint16_t DriveHost::requestId(std::string_view message) {
    for (const auto& [id, def] : catalogue().protos())
        if (def.fullname == message && def.type == ProtoType::C2S) return id;
    throw std::runtime_error(fmt::format("the protocol has no request named {}", message));
}

// Without a server the name is not looked up at all; with one, an unknown name throws instead of
// counting as 0.
int DriveHost::requestsReceived(std::string_view message) const {
    DevServer* server = _drive.server();
    if (!server) return ScriptHost::requestsReceived(message);
    return server->state().faults().received(requestId(message));
}

}  // namespace ondavel
