#include "app/models/fund/fund_model.h"

namespace ondavel {

void FundModel::setAddressInfo(AddressInfo info) {
    _address = info;
    dispatchEvent(EVENT_ADDRESS_DATA, info);
}

}  // namespace ondavel
