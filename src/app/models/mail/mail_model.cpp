/*
 * Keeps two pages of mails in step with the server and reports each kind of change as an event.
 * Replies to reading, claiming and deleting find their mails by id within the page the caller
 * names, and a new mail names its own page. These changes end in checkRedPoint, which looks at
 * both pages; setMailData does not, so its caller has to ask for the red point.
 */
#include "app/models/mail/mail_model.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/award_items.h"
#include "app/utils/local_time.h"
#include "app/views/component/show_awards_params.h"
#include "app/views/view_mgr.h"
#include "proto/mail.pb.h"

namespace ondavel {
namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t HOURS_PER_DAY = 24;
constexpr int64_t MINUTES_PER_HOUR = 60;

bool listed(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A read mail still counts while its attachments are unclaimed, so reading alone may not clear the
// red point.
bool wantsAttention(const mail::MailInfo& info) {
    return info.mail_type() == MailModel::AnnexType::YES || info.status() == MailModel::NO;
}

}  // namespace

// Defined here rather than in the header, which just forward-declares mail::MailInfo: the vectors
// need the complete type to destroy their elements.
MailModel::MailModel() = default;
MailModel::~MailModel() = default;

void MailModel::setMailData(const mail::MailStatus& status) {
    _system.assign(status.system().begin(), status.system().end());
    _portal.assign(status.portal().begin(), status.portal().end());
}

const std::vector<mail::MailInfo>& MailModel::getMailList(int32_t pageType) const {
    return pageType == SYSTEM ? _system : _portal;
}

std::vector<mail::MailInfo>& MailModel::page(int32_t pageType) {
    return pageType == SYSTEM ? _system : _portal;
}

const mail::MailInfo* MailModel::findMail(int32_t pageType, int32_t mailId) const {
    // The pointer leads into the page's vector, so it holds until that page next gains, loses or
    // reloads mails.
    for (const auto& info : getMailList(pageType))
        if (info.mail_id() == mailId) return &info;
    return nullptr;
}

void MailModel::readMail(int32_t pageType, const mail::MailContent& reply) {
    for (auto& info : page(pageType)) {
        if (info.mail_id() != reply.mail_id()) continue;
        info.set_status(YES);
        info.set_content(reply.content());
        // mail_type is left alone: receiving the attachments is not claiming them, so hasAttach
        // keeps its answer until getAttachs.
        info.mutable_attach()->CopyFrom(reply.attach());
        dispatchEvent(EVENT_READ_MAIL, info);
        break;
    }
    checkRedPoint();
}

void MailModel::getAttachs(int32_t pageType, const mail::AttachResult& reply) {
    const std::vector<int32_t> ids(reply.mail_ids().begin(), reply.mail_ids().end());
    for (auto& info : page(pageType)) {
        if (!listed(ids, info.mail_id())) continue;
        // Claiming also counts as reading. The type must change along with the attachments,
        // because hasAttach and the red point go by the type and do not look at the attachments.
        info.set_status(YES);
        info.set_mail_type(AnnexType::NO);
        info.clear_attach();
    }
    if (reply.recv_goods_size() > 0) {
        ShowAwardsParams awards;
        // Goods for which goodsAward yields nothing are left out; if that leaves none, no award
        // window is asked for.
        for (const auto& goods : reply.recv_goods())
            if (auto item = goodsAward(goods.goods_id(), goods.amount())) awards.awards.push_back(std::move(*item));
        if (!awards.awards.empty()) viewMgr().showAwards(std::move(awards));
    }
    // Carries the reply's ids as they came, including any not found on the page.
    dispatchEvent(EVENT_GET_ATTACH, ids);
    checkRedPoint();
}

void MailModel::delMails(int32_t pageType, const std::vector<int32_t>& ids) {
    std::erase_if(page(pageType), [&](const mail::MailInfo& info) { return listed(ids, info.mail_id()); });
    dispatchEvent(EVENT_DEL_MAIL, ids);
    checkRedPoint();
}

void MailModel::addNewMail(const mail::MailInfo& mail) {
    auto& list = page(mail.page_type());
    list.insert(list.begin(), mail);
    dispatchEvent(EVENT_NEW_MAIL, list.front());
    checkRedPoint();
}

void MailModel::checkRedPoint() {
    // Both pages share one red point, so a change on one page must not clear it while the other
    // still has a mail that counts.
    const bool status = std::any_of(_system.begin(), _system.end(), wantsAttention) ||
                        std::any_of(_portal.begin(), _portal.end(), wantsAttention);
    ctrls().get<RoleCtrl>().getModel().pushRedPoint({.name = RED_POINT, .status = status});
}

bool MailModel::hasAttach(int32_t pageType) const {
    const auto& list = getMailList(pageType);
    return std::any_of(list.begin(), list.end(),
                       [](const mail::MailInfo& info) { return info.mail_type() == AnnexType::YES; });
}

bool MailModel::hasUnreadMail(int32_t pageType) const {
    const auto& list = getMailList(pageType);
    return std::any_of(list.begin(), list.end(), [](const mail::MailInfo& info) { return info.status() == NO; });
}

std::string MailModel::leftTimeText(int64_t endTime, int64_t now) {
    // A mail past its end waits for the server to remove it; it has no time left, not a wrapped-round day.
    const int64_t left = std::max<int64_t>(endTime - now, 0);
    // Divisions round down and just the largest unit is shown: 90000 seconds give 1 day, 5400 give
    // 1 hour without the 30 minutes, and 59 give 0 minutes.
    const int64_t days = left / SECONDS_PER_DAY;
    const int64_t hours = left / SECONDS_PER_HOUR % HOURS_PER_DAY;
    const int64_t minutes = left / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    std::string amount;
    if (days > 0)
        amount = fmt::sprintf(_T("MAIL_DAY_LABEL"), days);
    else if (hours > 0)
        amount = fmt::sprintf(_T("MAIL_HOUR_LABEL"), hours);
    else
        amount = fmt::sprintf(_T("MAIL_MIN_LABEL"), minutes);
    return fmt::sprintf(_T("MAIL_LEFT_TIME_LABEL"), amount);
}

std::string MailModel::sendDateText(int64_t sendTime, int utcOffset) {
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const LocalTime local = localTime(static_cast<double>(sendTime), utcOffset);
    // The table starts at index 0, so local.month must be 1 to 12: 3 picks "Mar". These names are
    // fixed and do not pass through the translated texts.
    return fmt::format("{:02d} {} {:04d}", local.day, months[static_cast<size_t>(local.month - 1)], local.year);
}

}  // namespace ondavel
