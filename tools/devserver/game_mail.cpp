// The mailbox: every role finds a welcome letter with a gift to claim on the system page and a prize notice on the
// prize page, both unread.
#include "app/messages/m_mail.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/mail.pb.h"

namespace ondavel {
namespace {

constexpr int64_t WEEK = 7 * 24 * 3600;
constexpr int32_t UNREAD = 1;
constexpr int32_t WITH_ATTACHMENT = 1;
constexpr int32_t NOTHING_TO_CLAIM = 2;

void fill(mail::MailInfo& info, int32_t id, const char* title, int32_t page, int32_t mailType, int64_t now) {
    info.set_mail_id(id);
    info.set_title(title);
    info.set_page_type(page);
    info.set_status(UNREAD);
    info.set_mail_type(mailType);
    info.set_send_time(now);
    info.set_end_time(now + WEEK);
}

}  // namespace

void addMailRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Mail::getAllMailsStatus, [&state](GameClient&, RoleRecord& role, const NoBody&) {
        mail::MailStatus status;
        const int32_t first = role.id * 10;
        fill(*status.add_system(), first + 1, "欢迎来到渔场", 1, WITH_ATTACHMENT, state.now());
        fill(*status.add_portal(), first + 2, "奖品发放通知", 2, NOTHING_TO_CLAIM, state.now());
        return Reply<mail::MailStatus>(status);
    });
}

}  // namespace ondavel
