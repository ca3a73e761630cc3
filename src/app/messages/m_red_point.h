#pragma once

#include "lib/session/message_handle.h"

namespace role {
class RedPoint;
}

namespace ondavel {

class Catalogue;

// Red points have no descriptor file of their own: their body is in role.pb.
namespace M_RedPoint {
inline constexpr Push<role::RedPoint> onActive{0x1f01};
}  // namespace M_RedPoint

void addRedPointMessages(Catalogue& catalogue);

}  // namespace ondavel
