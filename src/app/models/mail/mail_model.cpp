#include "app/models/mail/mail_model.h"

#include "proto/mail.pb.h"

namespace ondavel {

MailModel::MailModel() = default;
MailModel::~MailModel() = default;

void MailModel::setMailData(const mail::MailStatus& status) {
    _system.assign(status.system().begin(), status.system().end());
    _portal.assign(status.portal().begin(), status.portal().end());
}

const std::vector<mail::MailInfo>& MailModel::getMailList(int32_t pageType) const {
    return pageType == SYSTEM ? _system : _portal;
}

}  // namespace ondavel
