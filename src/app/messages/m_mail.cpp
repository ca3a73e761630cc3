/*
 * Enters the mailbox's messages in the catalogue: six requests that read, claim or delete, and one
 * push for a mail that arrives.
 */
#include "app/messages/m_mail.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/mail.pb.h"

namespace ondavel {

void addMailMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "mail";
    const auto& service = SERVICE::MAIL;
    catalogue.add(M_Mail::getAllMailsStatus, module, "getAllMailsStatus", {service, "获取所有邮件状态"});
    catalogue.add(M_Mail::readMail, module, "readMail", {service, "读取邮件"});
    // The int32_t body changes meaning within these four: getAttachment and delMail want a mail
    // id, recvAllAttach and delAllMail a page number.
    catalogue.add(M_Mail::getAttachment, module, "getAttachment", {service, "领取附件"});
    catalogue.add(M_Mail::recvAllAttach, module, "recvAllAttach", {service, "一键领取附件"});
    catalogue.add(M_Mail::delMail, module, "delMail", {service, "删除邮件"});
    catalogue.add(M_Mail::delAllMail, module, "delAllMail", {service, "一键删除邮件"});
    catalogue.add(M_Mail::onRecvMail, module, "onRecvMail", {service, "新邮件"});
}

}  // namespace ondavel
