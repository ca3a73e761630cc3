/*
 * Catalogues the two treasure box requests, both routed to the AGENT service rather than to
 * ACTIVITY or CATCH_FISH.
 */
#include "app/messages/m_box.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/box.pb.h"

namespace ondavel {

void addBoxMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "box";
    catalogue.add(M_Box::getInfo, module, "getInfo", {SERVICE::AGENT, "获取宝箱信息"});
    catalogue.add(M_Box::open, module, "open", {SERVICE::AGENT, "开启宝箱"});
}

}  // namespace ondavel
