#pragma once

#include <optional>

#include "app/models/fund/address_info.h"
#include "app/models/model_base.h"

namespace ondavel {

// The treasure hunt's state between its screens: the player's saved delivery contact. Everything else the server
// sends is relayed to the screens as it comes.
class FundModel : public ModelBase {
public:
    static constexpr ModelEvent<AddressInfo> EVENT_ADDRESS_DATA{"EVENT_ADDRESS_DATA"};

    // The contact the server has for the player becomes the saved one, and the screens hear it.
    void setAddressInfo(AddressInfo info);
    // None until the server has told one.
    const AddressInfo* getAddressInfo() const { return _address ? &*_address : nullptr; }

private:
    std::optional<AddressInfo> _address;
};

}  // namespace ondavel
