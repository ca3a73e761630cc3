/*
 * Builds the whole local server around one shared ServerState: request handlers are registered on
 * the web and game route tables, and the two network servers then answer from those tables.
 * Features that must reach players are handed callbacks that walk the game server's connections.
 * start() opens the ports before it writes the settings, because the addresses contain them. After
 * that poll() does the work: it first takes in network traffic, then steps the rooms, the arena,
 * the rain and the ticket pot.
 */
#include "devserver/dev_server.h"

#include <set>

#include <fmt/format.h>

#include "app/messages/message_catalogue.h"
#include "devserver/arena_hall.h"
#include "devserver/arena_matches.h"
#include "devserver/client_settings.h"
#include "devserver/fish_room.h"
#include "devserver/fish_rooms.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/game_server.h"
#include "devserver/hostile_replies.h"
#include "devserver/marquee_board.h"
#include "devserver/red_packet_rain.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "devserver/ticket_pot.h"
#include "devserver/timed_guns.h"
#include "devserver/update_service.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"
#include "devserver/web_server.h"
#include "engine/core/log.h"

namespace ondavel {

// The members are built in the order the class declares them, so _options is ready before _state
// reads its seed and folders. The body then follows its own dependencies: handlers first, then the
// two servers that take the filled tables, and last the callbacks that the rooms and the arena
// need.
DevServer::DevServer(DevServerOptions options, const Clock& clock)
    : _options(std::move(options)),
      _state(std::make_unique<ServerState>(clock, _options.seed, _options.resourceDir, _options.robots)),
      _methods(std::make_unique<WebMethods>(_state->apiKey())),
      _routes(std::make_unique<GameRoutes>(catalogue())),
      _marquee(std::make_unique<MarqueeBoard>([this](const std::function<void(GameClient&)>& fn) {
          // _game is still null when this callback is made and is looked up only when it runs.
          // Nothing may broadcast through it, or through the similar ones below, until the
          // constructor has created the game server.
          _game->forEachClient([&](GameClient& client) {
              // A connection has no role before it has logged in to the game, and such a
              // connection is passed over.
              if (client.role()) fn(client);
          });
      })),
      _rain(std::make_unique<RedPacketRain>()) {
    addLoginMethods(*_methods, *_state);
    addNoticeMethods(*_methods, *_state);
    addFundMethods(*_methods, *_state);
    addSuperVipMethods(*_methods, *_state);
    addZemboMethods(*_methods, *_state);
    addFundRequests(*_routes, *_state);
    addAuthRequests(*_routes, *_state);
    addRoleRequests(*_routes, *_state);
    addGiftCodeRequests(*_routes, *_state);
    addPhoneRequests(*_routes, *_state);
    addActivityRequests(*_routes, *_state);
    addDiskRequests(*_routes, *_state);
    addCannonRequests(*_routes, *_state);
    addOnlineAwardRequests(*_routes, *_state);
    addTaskRequests(*_routes, *_state);
    addSignRequests(*_routes, *_state);
    addSignDiskRequests(*_routes, *_state);
    addCouponRequests(*_routes, *_state);
    addRechargeWheelRequests(*_routes, *_state);
    addTreasureBowlRequests(*_routes, *_state);
    // The rain is shared: the requests registered here and the tick in poll() work on the same
    // object, so it is created in the initializer list, before this line.
    addRedMoneyRequests(*_routes, *_state, *_rain);
    addLuckyBagRequests(*_routes, *_state, [this](const std::function<void(GameClient&)>& fn) {
        _game->forEachClient([&](GameClient& client) {
            if (client.role()) fn(client);
        });
    });
    addCrazyBoxRequests(*_routes, *_state);
    addWishPoolRequests(*_routes, *_state);
    addBlessRequests(*_routes, *_state);
    addRoomRequests(*_routes, *_state);
    addArenaRequests(*_routes, *_state);
    addArenaMatchRequests(*_routes, *_state);
    addArenaRankRequests(*_routes, *_state);
    addMailRequests(*_routes, *_state);
    addSevenDayRequests(*_routes, *_state);
    addShopRequests(*_routes, *_state);
    addWelfareRequests(*_routes, *_state);
    addBossRequests(*_routes, *_state);
    addFruitRequests(*_routes, *_state);
    addBoxRequests(*_routes, *_state);
    addMarqueeRequests(*_routes, *_marquee);
    addLotteryRequests(*_routes, *_state, [this](const std::function<void(GameClient&)>& fn) {
        _game->forEachClient([&](GameClient& client) {
            if (client.role()) fn(client);
        });
    });
    // Chat alone gets a sender-dependent audience: forEachInRoom picks the sender's room, or
    // everyone playing.
    addChatRequests(*_routes, *_state, [this](GameClient& member, const std::function<void(GameClient&)>& fn) {
        forEachInRoom(member, fn);
    });
    // Created here and not in the initializer list; the line after it dereferences the pointer, so
    // the two cannot be swapped.
    _ticketPot = std::make_unique<TicketPot>(*_state, [this](const std::function<void(GameClient&)>& fn) {
        _game->forEachClient([&](GameClient& client) {
            if (client.role()) fn(client);
        });
    });
    addTicketRequests(*_routes, *_ticketPot);
    _web = std::make_unique<WebServer>(*_methods);
    _web->setFaults(_state->faults());
    _web->servePrizeImages(_state->prizeImages());
    _updates = std::make_unique<UpdateService>();
    _web->serveUpdates(*_updates);
    _web->route("/" + std::string(accountPath),
                [this](const WebForm& form) { return answerAccountCall(*_state, form); });
    _web->route("/" + std::string(relayPath), [this](const WebForm& form) { return answerRelayCall(*_state, form); });
    _game = std::make_unique<GameServer>(*_routes, _state->faults());
    // Unlike the arena's callbacks below, this walk also includes connections that have no role
    // yet.
    _state->rooms().setClients([this](const std::function<void(GameClient&)>& fn) { _game->forEachClient(fn); });
    _state->arenaHall().setClients([this](const std::function<void(GameClient&)>& fn) {
        _game->forEachClient([&](GameClient& client) {
            if (client.role()) fn(client);
        });
    });
    _state->arenaMatches().setClients([this](const std::function<void(GameClient&)>& fn) {
        _game->forEachClient([&](GameClient& client) {
            if (client.role()) fn(client);
        });
    });
    // Lets the fishing rooms ask the arena for a role's match room without holding a reference to
    // the matches themselves.
    _state->rooms().setMatchRooms([this](int32_t roleId) { return _state->arenaMatches().roomOf(roleId); });
    _state->rooms().setAnnounce([this](const std::string& nickname, const std::string& fish, int32_t multiple) {
        _marquee->announceCatch(nickname, fish, multiple);
    });
}

// Stopping here, in the body, closes the connections while every member still exists; the members
// are destroyed only afterwards.
DevServer::~DevServer() {
    stop();
}

// The order matters: both servers must listen before their ports can be read, setAddresses must
// run before webBase() is used, and the settings must be written before the update key goes into
// the same file.
void DevServer::start() {
    _game->start();
    _web->start();
    _state->setAddresses(fmt::format("http://127.0.0.1:{}/", _web->port()), _game->port());
    writeClientSettings(_options.resourceDir / "global.json", _options.settingsFile, _state->webBase(),
                        _state->apiKey(),
                        {{"appKey", _state->appKey()},
                         {"sdkUrl", _state->webBase() + std::string(accountPath)},
                         {"relayUrl", _state->webBase() + std::string(relayPath)}});
    logInfo("local server: web API at {}, game server at 127.0.0.1:{}", _state->webBase(), _game->port());
    // The assets' addresses hold the port, known only now.
    if (_options.updateDir) _updates->publish(*_options.updateDir, fmt::format("http://127.0.0.1:{}", _web->port()));
    // Must follow writeClientSettings, which replaces the whole file and would drop a key put
    // there earlier.
    _updates->writeKeyInto(_options.settingsFile);
}

// Traffic comes first, so a request that has arrived takes effect before this frame's ticks.
void DevServer::poll() {
    _game->poll();
    _web->poll();
    _state->rooms().tick();
    _state->arenaHall().tick();
    _state->arenaMatches().tick();
    // Read once, so the rain and every player's timed guns are judged at the same moment within a
    // frame.
    const int64_t now = _state->now();
    _rain->tick(now, [this](const std::function<void(GameClient&)>& fn) { _game->forEachClient(fn); });
    _ticketPot->tick();
    _game->forEachClient([now](GameClient& client) {
        if (client.role()) endTimedGuns(client, *client.role(), now);
    });
    ServerFaults& faults = _state->faults();
    // Asked once per frame, outside the loop, so one answer covers every playing connection.
    if (faults.unaskedDue())
        _game->forEachClient([&](GameClient& client) {
            if (!client.role()) return;
            // Each connection gets a push of its own, which is why the body can be moved out; an
            // empty result sends nothing to that connection.
            if (auto push = faults.hostile()->unasked()) client.pushBytes(push->messageId, std::move(push->body));
        });
}

// Runs a second time when the owner stopped the server before destroying it, so both servers'
// stop() must accept being called again.
void DevServer::stop() {
    _web->stop();
    _game->stop();
}

uint16_t DevServer::webPort() const {
    return _web->port();
}

uint16_t DevServer::gamePort() const {
    return _game->port();
}

const std::string& DevServer::webBase() const {
    return _state->webBase();
}

// When nobody plays the role, `fn` is simply not called and the caller is not told.
void DevServer::toRole(int32_t roleId, const std::function<void(GameClient&)>& fn) {
    _game->forEachClient([&](GameClient& client) {
        if (client.role() && client.role()->id == roleId) fn(client);
    });
}

void DevServer::dropConnections() {
    logInfo("local server: dropping every game connection");
    _game->closeConnections();
}

void DevServer::refuseConnections(bool refusing) {
    logInfo("local server: {} game connections", refusing ? "refusing" : "accepting");
    _game->setRefusing(refusing);
}

// The players seated in the member's fishing room; outside a room, everyone playing.
void DevServer::forEachInRoom(GameClient& member, const std::function<void(GameClient&)>& fn) {
    // Null both for a member without a role and for one who sits in no room; the two cases share
    // the wider audience below.
    const FishRoom* room = member.role() ? _state->rooms().roomOf(member.role()->id) : nullptr;
    std::set<uint64_t> seated;
    // The connection ids are gathered before the first call, so `fn` cannot change who is reached
    // by changing the seats. Robots have no connection and are left out.
    if (room)
        for (const auto& [pos, seat] : room->seats())
            if (!seat.robot) seated.insert(seat.clientId);
    _game->forEachClient([&](GameClient& client) {
        // In a room the match is by connection id and not by role, so only the connection that
        // took the seat hears it.
        if (room ? seated.contains(client.id()) : client.role() != nullptr) fn(client);
    });
}

const std::string& DevServer::apiKey() const {
    return _state->apiKey();
}

const std::string& DevServer::appKey() const {
    return _state->appKey();
}

}  // namespace ondavel
