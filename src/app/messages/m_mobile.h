#pragma once

#include "lib/session/message_handle.h"

namespace mobile {
class ActiveCode;
}

namespace ondavel {

class Catalogue;

namespace M_Mobile {
// Binds the phone that the verification code was sent to.
inline constexpr Request<mobile::ActiveCode, NoBody> checkActiveCode{0x0c01};
}  // namespace M_Mobile

void addMobileMessages(Catalogue& catalogue);

}  // namespace ondavel
