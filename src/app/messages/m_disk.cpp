/*
 * Enters the login wheel's single request in the catalogue, with ProtoLog::EC besides its service
 * and title.
 */
#include "app/messages/m_disk.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/disk.pb.h"

namespace ondavel {

void addDiskMessages(Catalogue& catalogue) {
    catalogue.add(M_Disk::roll, "disk", "roll", {SERVICE::AGENT, "登录转盘抽奖", ProtoLog::EC});
}

}  // namespace ondavel
