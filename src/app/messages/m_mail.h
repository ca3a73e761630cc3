#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace mail {
class AttachResult;
class DeletedMails;
class MailContent;
class MailStatus;
class NewMail;
}  // namespace mail

namespace ondavel {

class Catalogue;

namespace M_Mail {
// Both pages of the mailbox.
inline constexpr Request<NoBody, mail::MailStatus> getAllMailsStatus{ModuleNumber::code(ModuleNumber::mail, 0x01)};
// A mail's text and attachments, by its id; the mail counts as read from then on.
inline constexpr Request<int32_t, mail::MailContent> readMail{ModuleNumber::code(ModuleNumber::mail, 0x02)};
// Hands over the attachments of one mail, by its id.
inline constexpr Request<int32_t, mail::AttachResult> getAttachment{ModuleNumber::code(ModuleNumber::mail, 0x03)};
// Hands over every attachment of a page, by its number.
inline constexpr Request<int32_t, mail::AttachResult> recvAllAttach{ModuleNumber::code(ModuleNumber::mail, 0x04)};
// Deletes one mail by its id; the reply is that id.
inline constexpr Request<int32_t, int32_t> delMail{ModuleNumber::code(ModuleNumber::mail, 0x05)};
// Deletes the read mails of a page without attachments, by the page's number.
inline constexpr Request<int32_t, mail::DeletedMails> delAllMail{ModuleNumber::code(ModuleNumber::mail, 0x06)};
// A mail that has just arrived.
inline constexpr Push<mail::NewMail> onRecvMail{ModuleNumber::code(ModuleNumber::mail, 0x07)};
}  // namespace M_Mail

void addMailMessages(Catalogue& catalogue);

}  // namespace ondavel
