#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/models/model_base.h"

namespace mail {
class AttachResult;
class MailContent;
class MailInfo;
class MailStatus;
}  // namespace mail

namespace ondavel {

// The player's mailbox: the system page and the prize page, each from the newest push backwards and then in the
// order of the status reply. It changes only by the server's replies and pushes, never by a mail's end time, and
// after each change it lights or clears the "Mail" red point of the lobby.
class MailModel : public ModelBase {
public:
    enum MailType : int32_t { SYSTEM = 1, PROTAL = 2 };
    enum ReadState : int32_t { NO = 1, YES = 2 };
    // Whether a mail holds attachments still to claim.
    struct AnnexType {
        static constexpr int32_t YES = 1;
        static constexpr int32_t NO = 2;
    };
    static constexpr const char* RED_POINT = "Mail";

    // The payload is the mail as the model now holds it.
    static constexpr ModelEvent<mail::MailInfo> EVENT_READ_MAIL{"EVENT_READ_MAIL"};
    static constexpr ModelEvent<mail::MailInfo> EVENT_NEW_MAIL{"EVENT_NEW_MAIL"};
    // The ids of the mails emptied, or deleted.
    static constexpr ModelEvent<std::vector<int32_t>> EVENT_GET_ATTACH{"EVENT_GET_ATTACH"};
    static constexpr ModelEvent<std::vector<int32_t>> EVENT_DEL_MAIL{"EVENT_DEL_MAIL"};

    MailModel();
    ~MailModel() override;

    // Both pages as the server sent them; a missing list is an empty page. Pushes no red point.
    void setMailData(const mail::MailStatus& status);
    // Page 1 is the system page; any other number means the prize page. Empty until the first status.
    const std::vector<mail::MailInfo>& getMailList(int32_t pageType) const;
    // The mail of that id on the page; null when it is not there.
    const mail::MailInfo* findMail(int32_t pageType, int32_t mailId) const;

    // The read mail takes its text and attachments and counts as read.
    void readMail(int32_t pageType, const mail::MailContent& reply);
    // The listed mails of the page are read and empty; the goods handed over are celebrated when there are any.
    void getAttachs(int32_t pageType, const mail::AttachResult& reply);
    void delMails(int32_t pageType, const std::vector<int32_t>& ids);
    // Goes to the front of the page its `pageType` names.
    void addNewMail(const mail::MailInfo& mail);

    // Lights the red point while some mail of either page is unread or holds attachments; clears it otherwise.
    void checkRedPoint();
    bool hasAttach(int32_t pageType) const;
    bool hasUnreadMail(int32_t pageType) const;

    // The time a mail has left as its list line shows it: whole days, else hours, else minutes; a mail past its
    // end has 0 minutes left.
    static std::string leftTimeText(int64_t endTime, int64_t now);
    // The day a mail was sent in the device's time zone: "05 Mar 2026".
    static std::string sendDateText(int64_t sendTime, int utcOffset);

private:
    std::vector<mail::MailInfo>& page(int32_t pageType);

    std::vector<mail::MailInfo> _system;
    std::vector<mail::MailInfo> _portal;
};

}  // namespace ondavel
