#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "config/config_table.h"
#include "devserver/accounts.h"
#include "devserver/lottery_board.h"
#include "devserver/roles.h"
#include "devserver/server_faults.h"
#include "devserver/wish_pool.h"
#include "devserver/zembo_accounts.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace ondavel {

class ArenaHall;
class ArenaMatches;
class ArenaRanks;
class FishRooms;
class FundHall;
class PrizeImages;

// Everything the server knows in one run, shared by the web API and the game server. Touched on the polling
// thread only.
class ServerState {
public:
    // Keeps `clock`, which must outlive the state; a fresh signing key is made at once. The client's config tables
    // are read from `resourceDir`.
    // `robots` fill the empty seats of every public fishing room.
    ServerState(const Clock& clock, uint64_t seed, std::filesystem::path resourceDir = {}, int robots = 0);
    ~ServerState();
    ServerState(const ServerState&) = delete;
    ServerState& operator=(const ServerState&) = delete;

    // Seconds since the epoch on the server's clock.
    int64_t now() const { return clock().epochMillis() / 1000; }
    // When the server started, on its clock.
    int64_t startedAt() const { return _startedAt; }
    const Clock& clock() const { return _clock; }
    Random& random() { return _random; }
    // The seed the server's chance started from.
    uint64_t seed() const { return _seed; }
    // The web API's signing key of this run.
    const std::string& apiKey() const { return _apiKey; }

    // The client's own config table of `Row`, read on first use; a ProgramError when it is missing.
    template <class Row>
    const ConfigTable<Row>& table() {
        auto it = _tables.find(typeid(Row));
        if (it == _tables.end()) {
            const std::string where = std::string("config/") + std::string(Row::TABLE) + ".json";
            auto table = std::make_shared<const ConfigTable<Row>>(ConfigTable<Row>::parse(where, readTable(where)));
            it = _tables.emplace(typeid(Row), table).first;
        }
        return *static_cast<const ConfigTable<Row>*>(it->second.get());
    }

    Accounts& accounts() { return _accounts; }
    Roles& roles() { return _roles; }
    ServerFaults& faults() { return _faults; }
    FishRooms& rooms() { return *_rooms; }
    ArenaHall& arenaHall() { return *_arenaHall; }
    ArenaMatches& arenaMatches() { return *_arenaMatches; }
    ArenaRanks& arenaRanks() { return *_arenaRanks; }
    LotteryBoard& lottery() { return _lottery; }
    WishPool& wishPool() { return _wishPool; }
    // The treasure hunt and exchange shop, and the prize pictures the web server hands out.
    FundHall& fund() { return *_fund; }
    PrizeImages& prizeImages() { return *_prizeImages; }

    // The account system's users and its signing key ("appKey" of the client's settings) of this run.
    ZemboAccounts& zembo() { return _zembo; }
    const std::string& appKey() const { return _appKey; }

    // Where the client reaches the web API ("http://127.0.0.1:PORT/") and the game server.
    const std::string& webBase() const { return _webBase; }
    uint16_t gamePort() const { return _gamePort; }
    void setAddresses(std::string webBase, uint16_t gamePort);

    // The text of the client's file `where` below the resources; a ProgramError when it cannot be read.
    std::string readTable(const std::string& where) const;
    // Whether the resources hold `where`.
    bool hasTable(const std::string& where) const;

private:
    static constexpr std::size_t apiKeyLength = 24;
    static constexpr std::size_t appKeyBytes = 16;

    const Clock& _clock;
    int64_t _startedAt = 0;
    std::filesystem::path _resourceDir;
    std::map<std::type_index, std::shared_ptr<const void>> _tables;
    uint64_t _seed;
    Random _random;
    std::string _apiKey;
    Accounts _accounts;
    Roles _roles;
    ServerFaults _faults;
    std::unique_ptr<FishRooms> _rooms;
    std::unique_ptr<ArenaHall> _arenaHall;
    std::unique_ptr<ArenaMatches> _arenaMatches;
    std::unique_ptr<ArenaRanks> _arenaRanks;
    LotteryBoard _lottery;
    WishPool _wishPool;
    std::unique_ptr<FundHall> _fund;
    std::unique_ptr<PrizeImages> _prizeImages;
    ZemboAccounts _zembo;
    std::string _appKey;
    std::string _webBase;
    uint16_t _gamePort = 0;
};

}  // namespace ondavel
