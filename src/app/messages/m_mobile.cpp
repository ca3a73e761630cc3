/*
 * Enters the phone binding request in the catalogue; the answer is NoBody, so success brings no
 * data back.
 */
#include "app/messages/m_mobile.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/mobile.pb.h"

namespace ondavel {

void addMobileMessages(Catalogue& catalogue) {
    catalogue.add(M_Mobile::checkActiveCode, "mobile", "checkActiveCode", {SERVICE::AGENT, "绑定手机", ProtoLog::EC});
}

}  // namespace ondavel
