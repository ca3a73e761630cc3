#include "app/messages/m_mail.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/mail.pb.h"

namespace ondavel {

void addMailMessages(Catalogue& catalogue) {
    catalogue.add(M_Mail::getAllMailsStatus, "mail", "getAllMailsStatus", {SERVICE::MAIL, "获取所有邮件状态"});
}

}  // namespace ondavel
