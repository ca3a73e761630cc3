#pragma once

#include "lib/session/message_handle.h"

namespace mail {
class MailStatus;
}  // namespace mail

namespace ondavel {

class Catalogue;

namespace M_Mail {
// Both pages of the mailbox.
inline constexpr Request<NoBody, mail::MailStatus> getAllMailsStatus{0x1001};
}  // namespace M_Mail

void addMailMessages(Catalogue& catalogue);

}  // namespace ondavel
