/*
 * Stores an answer before announcing it, while a saved contact replaces the old one without an
 * event.
 */
#include "app/models/super_vip/super_vip_model.h"

namespace ondavel {

void SuperVipModel::setVipData(SuperVipData data) {
    _data = std::move(data);
    dispatchEvent(EVENT_GET_DATA, _data);
}

void SuperVipModel::updateVipInfo(const VipAddressInfo& info) {
    _data.address = info;
}

}  // namespace ondavel
