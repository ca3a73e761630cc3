#include "app/messages/m_seven_day.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/seven_day.pb.h"

namespace ondavel {

void addSevenDayMessages(Catalogue& catalogue) {
    catalogue.add(M_SevenDay::getInfo, "seven_day", "getInfo", {SERVICE::ACTIVITY, "获取七日奖励信息"});
}

}  // namespace ondavel
