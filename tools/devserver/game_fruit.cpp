// The fruit slot machine: a roll costs FRUIT_COST gold unless the role has free rolls left (a new role has two); the
// three fruits are drawn one by one by the weights of the client's fruit table, and three of a kind pay that fruit's
// award in treasure cards. Both balances go out as pushes before the reply; a roll the role cannot pay is refused.
#include <array>

#include "app/errors/game_error.h"
#include "app/messages/m_fruit.h"
#include "app/messages/m_role.h"
#include "config/fruit_config.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/fruit.pb.h"

namespace ondavel {
namespace {

constexpr int64_t rollCost = 3000;

const FruitConfig* draw(ServerState& state) {
    const auto& rows = state.table<FruitConfig>().rows();
    int total = 0;
    for (const FruitConfig& row : rows) total += row.weight;
    if (total <= 0) return nullptr;
    int ticket = state.random().between(1, total);
    for (const FruitConfig& row : rows) {
        ticket -= row.weight;
        if (ticket <= 0) return &row;
    }
    return &rows.back();
}

Reply<fruit::RollResult> roll(ServerState& state, GameClient& client, RoleRecord& role) {
    const bool free = role.fruitFree > 0;
    if (!free && role.gold < rollCost) return refuse(GameError::goldNotEnough);
    std::array<const FruitConfig*, 3> drawn{};
    for (const FruitConfig*& fruit : drawn) {
        fruit = draw(state);
        if (!fruit) return refuse(SystemError::illegalOperation);
    }
    if (free) {
        --role.fruitFree;
    } else {
        role.gold -= rollCost;
        client.push(M_Role::onGoldUpdate, role.gold);
    }
    fruit::RollResult result;
    for (size_t k = 0; k < drawn.size(); ++k) {
        role.fruitLast[k] = drawn[k]->id;
        result.add_nums(drawn[k]->id);
    }
    if (drawn[0]->id == drawn[1]->id && drawn[1]->id == drawn[2]->id) {
        role.treasure += drawn[0]->award;
        client.push(M_Role::onTreasureUpdate, role.treasure);
    }
    logInfo("role {} rolled {} {} {} on the fruit machine{}", role.id, drawn[0]->id, drawn[1]->id, drawn[2]->id,
            free ? " for free" : "");
    return result;
}

}  // namespace

void addFruitRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Fruit::getInfo,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<int32_t> { return role.fruitFree; });
    routes.forRole(M_Fruit::roll,
                   [&state](GameClient& client, RoleRecord& role, NoBody) { return roll(state, client, role); });
}

}  // namespace ondavel
