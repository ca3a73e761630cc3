#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace fruit {
class RollResult;
}  // namespace fruit

namespace ondavel {

class Catalogue;

namespace M_Fruit {
// The free rolls left.
inline constexpr Request<NoBody, int32_t> getInfo{ModuleNumber::code(ModuleNumber::fruit, 0x01)};
// One roll, free or paid; the server draws the fruits and settles the balances.
inline constexpr Request<NoBody, fruit::RollResult> roll{ModuleNumber::code(ModuleNumber::fruit, 0x02)};
}  // namespace M_Fruit

void addFruitMessages(Catalogue& catalogue);

}  // namespace ondavel
