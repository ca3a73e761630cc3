#pragma once

#include "app/models/model_base.h"

namespace ondavel {

// The shop's state and its cannon changes.
class ShopModel : public ModelBase {
public:
    // The shop's cards must work out their states again.
    static constexpr ModelEvent<> EVENT_UPDATE_SHOP_ITEM_STATE{"EVENT_UPDATE_SHOP_ITEM_STATE"};
    // The highest multiplier a cannon change keeps.
    static constexpr int MAX_EQUIP_LEVEL = 5000;

    // Puts cannon `gunId` on the player's seat at the current multiplier (capped), through the room; the role's own
    // record changes only by the room's push.
    void equipGun(int gunId);
};

}  // namespace ondavel
