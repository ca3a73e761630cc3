#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The mailbox window opens on the system page with no mail chosen.
struct MailViewParams {};

// The mailbox: the system and prize pages, a mail's text and attachments, the claims and deletions.
inline constexpr ViewName<MailViewParams> MAIL_VIEW{"MAIL_VIEW"};

}  // namespace ondavel
