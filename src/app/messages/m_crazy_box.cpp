/*
 * Enters the crazy box's two requests in the catalogue; openBox sends a position and gets back a
 * config id, both int32_t, so the two are easy to mix up.
 */
#include "app/messages/m_crazy_box.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/crazy_box.pb.h"

namespace ondavel {

void addCrazyBoxMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "crazy_box";
    catalogue.add(M_CrazyBox::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取疯狂宝箱信息"});
    catalogue.add(M_CrazyBox::openBox, module, "openBox", {SERVICE::ACTIVITY, "打开疯狂宝箱"});
}

}  // namespace ondavel
