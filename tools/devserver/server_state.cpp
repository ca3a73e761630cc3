#include "devserver/server_state.h"

#include <fstream>
#include <iterator>

#include "devserver/arena_hall.h"
#include "devserver/arena_matches.h"
#include "devserver/arena_ranks.h"
#include "devserver/fish_rooms.h"
#include "devserver/fund_hall.h"
#include "devserver/prize_images.h"
#include "devserver/secrets.h"
#include "engine/core/error.h"

namespace ondavel {

ServerState::ServerState(const Clock& clock, uint64_t seed, std::filesystem::path resourceDir, int robots)
    : _clock(clock),
      _startedAt(now()),
      _resourceDir(std::move(resourceDir)),
      _seed(seed),
      _random(seed),
      _apiKey(randomKey(apiKeyLength)),
      _faults(clock),
      _rooms(std::make_unique<FishRooms>(*this, robots)),
      _arenaHall(std::make_unique<ArenaHall>(*this)),
      _arenaMatches(std::make_unique<ArenaMatches>(*this)),
      _arenaRanks(std::make_unique<ArenaRanks>(*this)),
      _fund(std::make_unique<FundHall>(clock.epochMillis() + clock.utcOffsetSeconds() * 1000)),
      _prizeImages(std::make_unique<PrizeImages>()),
      // The account system signs with 32 lower-case hex digits.
      _appKey(randomHex(appKeyBytes)) {}

ServerState::~ServerState() = default;

std::string ServerState::readTable(const std::string& where) const {
    std::ifstream file(_resourceDir / where, std::ios::binary);
    require(file.good(), (_resourceDir / where).string() + " cannot be read: build the resources first");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool ServerState::hasTable(const std::string& where) const {
    std::error_code error;
    return std::filesystem::is_regular_file(_resourceDir / where, error);
}

void ServerState::setAddresses(std::string webBase, uint16_t gamePort) {
    _webBase = std::move(webBase);
    _gamePort = gamePort;
}

}  // namespace ondavel
