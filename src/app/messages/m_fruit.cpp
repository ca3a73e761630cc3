/*
 * Enters the fruit machine's two requests in the catalogue; roll sends no body, so the client
 * cannot state whether a roll is free or paid.
 */
#include "app/messages/m_fruit.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/fruit.pb.h"

namespace ondavel {

void addFruitMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "fruit";
    catalogue.add(M_Fruit::getInfo, module, "getInfo", {SERVICE::AGENT, "获取水果机免费次数"});
    catalogue.add(M_Fruit::roll, module, "roll", {SERVICE::AGENT, "水果机摇奖"});
}

}  // namespace ondavel
