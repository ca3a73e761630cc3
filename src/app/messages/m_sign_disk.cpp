#include "app/messages/m_sign_disk.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/sign_disk.pb.h"

namespace ondavel {

void addSignDiskMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "sign_disk";
    catalogue.add(M_SignDisk::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取签到抽奖信息"});
}

}  // namespace ondavel
