#pragma once

#include <cstdint>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/mail/mail_model.h"

namespace ondavel {

// The player's mailbox on the server: fetched once per login, then kept current by the new-mail push and the
// answers to reads, claims and deletions. Every refusal shows its error tip and changes nothing.
class MailCtrl : public Ctrl<MailModel> {
public:
    static constexpr std::string_view KEY = "mail";

    // Listens to the new-mail push on the current session.
    MailCtrl();

    // Fetches both pages into the model.
    void getAllMailsStatus();
    // Asks for the text and attachments of a mail of page `pageType`; every ask reads again.
    void readMail(int32_t pageType, int32_t mailId);
    void getAttachment(int32_t pageType, int32_t mailId);
    // Claims every attachment of the page.
    void recvAllAttach(int32_t pageType);
    void delMail(int32_t pageType, int32_t mailId);
    // Deletes what the server lets go of the page.
    void delAllMail(int32_t pageType);
};

}  // namespace ondavel
