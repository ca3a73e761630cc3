/*
 * Enters the gift code request in the catalogue; its answer carries the awards, not a bare
 * acknowledgement.
 */
#include "app/messages/m_misc.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/misc.pb.h"

namespace ondavel {

void addMiscMessages(Catalogue& catalogue) {
    catalogue.add(M_Misc::useMiscCode, "misc", "useMiscCode", {SERVICE::AGENT, "使用礼包码", ProtoLog::EC});
}

}  // namespace ondavel
