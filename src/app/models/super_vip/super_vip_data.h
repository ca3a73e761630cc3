#pragma once

#include <optional>

#include "app/models/super_vip/vip_address_info.h"
#include "app/models/super_vip/vip_service_info.h"

namespace ondavel {

// One answer about the super VIP service: the service contact, and the member's saved contact when he left one.
struct SuperVipData {
    std::optional<VipServiceInfo> vipInfo;
    std::optional<VipAddressInfo> address;
};

}  // namespace ondavel
