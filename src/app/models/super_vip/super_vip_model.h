#pragma once

#include <optional>

#include "app/models/model_base.h"
#include "app/models/super_vip/super_vip_data.h"

namespace ondavel {

// The super VIP service's last answer: the service contact and the member's own contact, which a good save changes
// in place so that a form opened later shows what was saved.
class SuperVipModel : public ModelBase {
public:
    static constexpr ModelEvent<SuperVipData> EVENT_GET_DATA{"EVENT_GET_DATA"};

    // Keeps the answer and tells the screens.
    void setVipData(SuperVipData data);
    // The saved member contact takes `info`'s values (and exists from now on).
    void updateVipInfo(const VipAddressInfo& info);

    // None until an answer carried one.
    const VipServiceInfo* getVipInfo() const { return _data.vipInfo ? &*_data.vipInfo : nullptr; }
    const VipAddressInfo* getAddressInfo() const { return _data.address ? &*_data.address : nullptr; }

private:
    SuperVipData _data;
};

}  // namespace ondavel
