/*
 * Enters the red point push in the catalogue under a module name of its own, though its body type
 * comes from role.pb.h.
 */
#include "app/messages/m_red_point.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/role.pb.h"

namespace ondavel {

void addRedPointMessages(Catalogue& catalogue) {
    catalogue.add(M_RedPoint::onActive, "red_point", "onActive", {SERVICE::AGENT, "红点提示"});
}

}  // namespace ondavel
