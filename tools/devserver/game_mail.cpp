// The mailbox: a new role finds three welcome letters on the system page (two with gifts to claim) and two notices
// on the prize page (one with treasure cards), all unread. The rich text breaks no row by its width, so each
// letter carries its own line breaks, short enough for the reading panel. Claims hand the goods over by the balance
// pushes; a mail goes only when deleted, and a page's deletion takes its read mails that hold nothing to claim.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/messages/m_mail.h"
#include "config/goods_award.h"
#include "config/material.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/mail.pb.h"

namespace ondavel {
namespace {

// Keeps each role's mails in a Mailboxes object that all the handlers share. A box is filled from
// the fixed letters when it is first asked for, and from then on requests change it in place. The
// mail type carries the main rule: while it says that there is an attachment, the mail can be
// claimed but not deleted, and claiming flips it. The status only tells read from unread.
constexpr int64_t DAY = 24 * 3600;
constexpr int64_t WEEK = 7 * DAY;
constexpr int32_t SYSTEM_PAGE = 1;
constexpr int32_t PRIZE_PAGE = 2;
constexpr int32_t UNREAD = 1;
constexpr int32_t READ = 2;
constexpr int32_t WITH_ATTACHMENT = 1;
constexpr int32_t NOTHING_TO_CLAIM = 2;

struct Letter {
    const char* title;
    const char* content;
    int32_t page;
    // Pairs of goods id and amount; an empty list makes a mail with nothing to claim.
    std::vector<std::pair<int32_t, int32_t>> goods;
    // How long ago it was sent.
    int64_t age;
};

// Built once, on the first call, and shared by all roles. It holds ages instead of dates, so each
// box can work out its own times.
const std::vector<Letter>& welcomeLetters() {
    static const std::vector<Letter> letters{
        {"欢迎来到渔场",
         "亲爱的渔友：<br/>欢迎来到<font color=#fffc00>Ondavel</font>的海域！<br/>送上一份见面礼，"
         "祝您满载而归。",
         SYSTEM_PAGE,
         {{Material::GOLD, 5000}},
         0},
        {"新手补给",
         "新手补给已送达，请在附件中领取。<br/>每日登录还有更多惊喜。",
         SYSTEM_PAGE,
         {{Material::GOLD, 2000}, {Material::TREASURE, 1}, {Material::BAG, 2}},
         DAY},
        {"渔场公告", "本周末海域将迎来<font color=#fffc00>黄金鱼潮</font>，<br/>敬请期待！", SYSTEM_PAGE, {}, 2 * DAY},
        {"夺宝卡奖励", "恭喜您在夺宝活动中获得奖励，<br/>请查收附件。", PRIZE_PAGE, {{Material::TREASURE, 3}}, 0},
        {"奖品发放通知", "您兑换的奖品已安排发出，<br/>请留意收货信息。", PRIZE_PAGE, {}, 3 * DAY},
    };
    return letters;
}

// Every role's mails, made with its first question.
class Mailboxes {
public:
    explicit Mailboxes(ServerState& state) : _state(state) {}

    // The letters are made only when the role has no box. A box emptied by deletions stays in the
    // map, so deleted letters do not come back. The reference stays valid when boxes of other
    // roles are added, since a std::map does not move its values.
    std::vector<mail::MailInfo>& of(const RoleRecord& role) {
        auto it = _boxes.find(role.id);
        if (it == _boxes.end()) it = _boxes.emplace(role.id, welcome(role)).first;
        return it->second;
    }

    // Looks only in the role's own box, so the id of another role's mail gives null, as an unknown
    // id does. The pointer leads into the vector and must not be used after a mail is erased.
    mail::MailInfo* find(const RoleRecord& role, int32_t mailId) {
        for (auto& info : of(role))
            if (info.mail_id() == mailId) return &info;
        return nullptr;
    }

    // Hands over the attachments of `info` into `result`.
    void claim(GameClient& client, RoleRecord& role, mail::MailInfo& info, mail::AttachResult& result) {
        for (const auto& goods : info.attach()) {
            giveAward(client, role, GoodsAward{.goodsId = goods.goods_id(), .amount = goods.amount()}, _state.now());
            *result.add_recv_goods() = goods;
        }
        // Must follow the loop, which reads these same attachments.
        info.clear_attach();
        // This is what stops a second claim, since both claiming requests test the type. It also
        // makes the mail deletable.
        info.set_mail_type(NOTHING_TO_CLAIM);
        // A claim counts as reading, so a mail claimed unopened is also taken when its page is
        // cleared.
        info.set_status(READ);
        result.add_mail_ids(info.mail_id());
    }

private:
    std::vector<mail::MailInfo> welcome(const RoleRecord& role) const {
        std::vector<mail::MailInfo> mails;
        // Ids are built from the role's id: role 7 gets 701 to 705. They differ between roles as
        // long as there are fewer than 100 letters.
        int32_t next = role.id * 100;
        for (const Letter& letter : welcomeLetters()) {
            mail::MailInfo& info = mails.emplace_back();
            info.set_mail_id(++next);
            info.set_title(letter.title);
            info.set_content(letter.content);
            info.set_page_type(letter.page);
            info.set_status(UNREAD);
            // Derived from the goods list, so the type and the attachments agree from the start.
            info.set_mail_type(letter.goods.empty() ? NOTHING_TO_CLAIM : WITH_ATTACHMENT);
            info.set_send_time(_state.now() - letter.age);
            // The week runs from the pretended sending, not from now: a letter 3 days old ends 4
            // days from now.
            info.set_end_time(_state.now() - letter.age + WEEK);
            for (const auto& [goodsId, amount] : letter.goods) {
                auto* goods = info.add_attach();
                goods->set_goods_id(goodsId);
                goods->set_amount(amount);
            }
        }
        return mails;
    }

    ServerState& _state;
    std::map<int32_t, std::vector<mail::MailInfo>> _boxes;
};

// The list line of a mail: its text and attachments come only with a read.
mail::MailInfo summary(const mail::MailInfo& info) {
    // Works on a copy, so clearing the fields leaves the stored mail whole for a later read.
    mail::MailInfo line = info;
    line.clear_content();
    line.clear_attach();
    return line;
}

}  // namespace

void addMailRequests(GameRoutes& routes, ServerState& state) {
    // Held by every handler below, so the boxes live as long as the handlers do.
    auto boxes = std::make_shared<Mailboxes>(state);
    routes.forRole(M_Mail::getAllMailsStatus, [boxes](GameClient&, RoleRecord& role, const NoBody&) {
        mail::MailStatus status;
        // System mails go to one list of the reply and mails of any other page to the portal list.
        for (const auto& info : boxes->of(role))
            *(info.page_type() == SYSTEM_PAGE ? status.add_system() : status.add_portal()) = summary(info);
        return Reply<mail::MailStatus>(status);
    });
    routes.forRole(M_Mail::readMail, [boxes](GameClient&, RoleRecord& role, const int32_t& mailId) {
        mail::MailInfo* info = boxes->find(role, mailId);
        if (!info) return Reply<mail::MailContent>(refuse(SystemError::argument));
        // Changes the status alone: the attachments are shown but stay in the mail until they are
        // claimed.
        info->set_status(READ);
        mail::MailContent content;
        content.set_mail_id(mailId);
        content.set_content(info->content());
        content.mutable_attach()->CopyFrom(info->attach());
        return Reply<mail::MailContent>(content);
    });
    routes.forRole(M_Mail::getAttachment, [boxes](GameClient& client, RoleRecord& role, const int32_t& mailId) {
        mail::MailInfo* info = boxes->find(role, mailId);
        // An unknown mail and one already claimed are refused alike.
        if (!info || info->mail_type() != WITH_ATTACHMENT)
            return Reply<mail::AttachResult>(refuse(SystemError::illegalOperation));
        mail::AttachResult result;
        boxes->claim(client, role, *info, result);
        return Reply<mail::AttachResult>(result);
    });
    routes.forRole(M_Mail::recvAllAttach, [boxes](GameClient& client, RoleRecord& role, const int32_t& page) {
        mail::AttachResult result;
        // Claiming changes mails in place and never adds or removes one, so the loop over the box
        // stays valid. A page without anything to claim gives an empty result, not a refusal.
        for (auto& info : boxes->of(role))
            if (info.page_type() == page && info.mail_type() == WITH_ATTACHMENT)
                boxes->claim(client, role, info, result);
        return Reply<mail::AttachResult>(result);
    });
    routes.forRole(M_Mail::delMail, [boxes](GameClient&, RoleRecord& role, const int32_t& mailId) {
        auto& mails = boxes->of(role);
        const auto it = std::find_if(mails.begin(), mails.end(),
                                     [&](const mail::MailInfo& info) { return info.mail_id() == mailId; });
        // Unclaimed goods block the deletion, whether the mail was read or not; an unread mail
        // without goods may go.
        if (it == mails.end() || it->mail_type() == WITH_ATTACHMENT)
            return Reply<int32_t>(refuse(SystemError::illegalOperation));
        mails.erase(it);
        return Reply<int32_t>(mailId);
    });
    routes.forRole(M_Mail::delAllMail, [boxes](GameClient&, RoleRecord& role, const int32_t& page) {
        mail::DeletedMails deleted;
        // The predicate runs once for each mail, so it can also collect the ids for the reply,
        // which must be noted before the mail is gone. Unread mails stay even when they hold
        // nothing.
        std::erase_if(boxes->of(role), [&](const mail::MailInfo& info) {
            const bool goes = info.page_type() == page && info.status() == READ && info.mail_type() != WITH_ATTACHMENT;
            if (goes) deleted.add_mail_ids(info.mail_id());
            return goes;
        });
        return Reply<mail::DeletedMails>(deleted);
    });
}

}  // namespace ondavel
