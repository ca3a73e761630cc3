#pragma once

#include "lib/session/message_handle.h"

namespace misc {
class MiscCode;
class MiscCodeResult;
}  // namespace misc

namespace ondavel {

class Catalogue;

namespace M_Misc {
// Redeems a gift code; the answer lists its awards.
inline constexpr Request<misc::MiscCode, misc::MiscCodeResult> useMiscCode{0x0901};
}  // namespace M_Misc

void addMiscMessages(Catalogue& catalogue);

}  // namespace ondavel
