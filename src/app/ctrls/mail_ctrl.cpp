/*
 * Sends the mailbox's requests and applies each accepted answer to the model, which also receives
 * mails pushed by the server. Calls about a single mail send only its id, so their callbacks hold
 * on to the page number the model needs to find it. Where an accepted answer may come without a
 * body, the code either passes an empty one on or leaves the model alone.
 */
#include "app/ctrls/mail_ctrl.h"

#include <vector>

#include "app/messages/m_mail.h"
#include "engine/core/log.h"
#include "proto/mail.pb.h"

namespace ondavel {

MailCtrl::MailCtrl() {
    addEvent(M_Mail::onRecvMail, [this](const ServerEvent<mail::NewMail>& event) {
        // Both levels are checked: an unset inner message would read as a blank default mail and
        // be added as if it were real.
        if (!event.data || !event.data->has_mail()) {
            logWarning("mail: a new-mail push without its mail");
            return;
        }
        getModel().addNewMail(event.data->mail());
    });
}

void MailCtrl::getAllMailsStatus() {
    request(M_Mail::getAllMailsStatus, [this](const RequestResult<mail::MailStatus>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // An accepted answer without a body is stored as an empty status rather than skipped.
        getModel().setMailData(result.data.value_or(mail::MailStatus()));
    });
}

void MailCtrl::readMail(int32_t pageType, int32_t mailId) {
    request(M_Mail::readMail, mailId, [this, pageType](const RequestResult<mail::MailContent>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Without content there is nothing to store, so the model stays as it is.
        if (result.data) getModel().readMail(pageType, *result.data);
    });
}

void MailCtrl::getAttachment(int32_t pageType, int32_t mailId) {
    request(M_Mail::getAttachment, mailId, [this, pageType](const RequestResult<mail::AttachResult>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The model is called even when the body is missing, with an empty result in its place.
        getModel().getAttachs(pageType, result.data.value_or(mail::AttachResult()));
    });
}

void MailCtrl::recvAllAttach(int32_t pageType) {
    request(M_Mail::recvAllAttach, pageType, [this, pageType](const RequestResult<mail::AttachResult>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().getAttachs(pageType, result.data.value_or(mail::AttachResult()));
    });
}

void MailCtrl::delMail(int32_t pageType, int32_t mailId) {
    request(M_Mail::delMail, mailId, [this, pageType](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The id removed is the one the server confirms in its answer, not the one that was asked
        // for.
        if (result.data) getModel().delMails(pageType, {*result.data});
    });
}

void MailCtrl::delAllMail(int32_t pageType) {
    request(M_Mail::delAllMail, pageType, [this, pageType](const RequestResult<mail::DeletedMails>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Only the listed ids are removed, so mails the server keeps stay in the model. A missing
        // body gives an empty list.
        std::vector<int32_t> ids;
        if (result.data) ids.assign(result.data->mail_ids().begin(), result.data->mail_ids().end());
        getModel().delMails(pageType, ids);
    });
}

}  // namespace ondavel
