#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/mail/mail_model.h"

namespace ondavel {

// The player's mailbox on the server.
class MailCtrl : public Ctrl<MailModel> {
public:
    static constexpr std::string_view KEY = "mail";

    // Fetches both pages into the model; a refusal shows its error tip.
    void getAllMailsStatus();
};

}  // namespace ondavel
