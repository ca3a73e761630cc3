#pragma once

#include "app/views/mail/mail_view_name.h"

namespace ondavel {

class GalleryStage;

// A mailbox of several mails for the gallery, some read and some with gifts, with an empty prize page and a mail
// opened on its attachments as further tabs.
MailViewParams mailSample(GalleryStage& stage);

}  // namespace ondavel
