#include "app/ctrls/mail_ctrl.h"

#include "app/messages/m_mail.h"
#include "proto/mail.pb.h"

namespace ondavel {

void MailCtrl::getAllMailsStatus() {
    request(M_Mail::getAllMailsStatus, [this](const RequestResult<mail::MailStatus>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setMailData(result.data.value_or(mail::MailStatus()));
    });
}

}  // namespace ondavel
