#pragma once

#include <cstdint>
#include <vector>

#include "app/models/model_base.h"

namespace mail {
class MailInfo;
class MailStatus;
}  // namespace mail

namespace ondavel {

// The player's mailbox: the system page and the prize page, newest first.
class MailModel : public ModelBase {
public:
    enum MailType : int32_t { SYSTEM = 1, PROTAL = 2 };

    MailModel();
    ~MailModel() override;

    // Both pages as the server sent them; a missing list is an empty page.
    void setMailData(const mail::MailStatus& status);
    // Page 1 is the system page; any other number means the prize page. Empty until the first status.
    const std::vector<mail::MailInfo>& getMailList(int32_t pageType) const;

private:
    std::vector<mail::MailInfo> _system;
    std::vector<mail::MailInfo> _portal;
};

}  // namespace ondavel
