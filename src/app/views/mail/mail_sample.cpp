/*
 * Puts five made-up system mails into the mail model and adds two gallery tabs to the mailbox. One
 * tab switches to the prize page, for which no mail is supplied. The other plays the part of the
 * server's answer: it builds a mail content by hand and gives it straight to the model, with no
 * request through the controller. A session with the registered messages is created first if the
 * app has none.
 */
#include "app/views/mail/mail_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/mail_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/mail/mail_view.h"
#include "config/material.h"
#include "engine/engine.h"
#include "proto/mail.pb.h"

namespace ondavel {
namespace {

// In seconds, like the send and end times it is added to.
constexpr int64_t DAY = 86400;
// Ids are counted from 1 in the order of the sample table, so this is its first row; a row put
// before it would take over the gift.
constexpr int32_t GIFT_MAIL = 1;

// Both spans are in seconds relative to now: age reaches back to the sending, left ahead to the
// expiry.
struct SampleMail {
    const char* title;
    int32_t status;
    int32_t mailType;
    int64_t age;
    int64_t left;
};

void fill(mail::MailInfo& info, int32_t id, const SampleMail& sample, int64_t now) {
    info.set_mail_id(id);
    info.set_title(sample.title);
    info.set_page_type(MailModel::SYSTEM);
    info.set_status(sample.status);
    info.set_mail_type(sample.mailType);
    info.set_send_time(now - sample.age);
    info.set_end_time(now + sample.left);
}

}  // namespace

MailViewParams mailSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    const int64_t now = engine().clock().epochMillis() / 1000;
    const SampleMail samples[] = {
        {"欢迎来到渔场", MailModel::NO, MailModel::AnnexType::YES, 0, 7 * DAY},
        {"新手补给", MailModel::NO, MailModel::AnnexType::YES, DAY, 6 * DAY},
        {"渔场公告", MailModel::YES, MailModel::AnnexType::NO, 2 * DAY, 5 * 3600},
        {"维护补偿", MailModel::YES, MailModel::AnnexType::NO, 3 * DAY, 40 * 60},
        {"周末鱼潮预告", MailModel::NO, MailModel::AnnexType::NO, 4 * DAY, 3 * DAY},
    };
    mail::MailStatus status;
    int32_t id = 0;
    for (const auto& sample : samples) fill(*status.add_system(), ++id, sample, now);
    ctrls().get<MailCtrl>().getModel().setMailData(status);

    stage.tab<MailView>("prize", [](MailView& view) { view.selectPage(MailModel::PROTAL); });
    stage.tab<MailView>("attachments", [](MailView& view) {
        // The page comes first: the view ignores a read mail that has no line on the page it
        // shows.
        view.selectPage(MailModel::SYSTEM);
        mail::MailContent content;
        content.set_mail_id(GIFT_MAIL);
        content.set_content(
            "亲爱的渔友：<br/>欢迎来到<font color=#fffc00>Ondavel</font>的海域！<br/>送上一份见面礼，祝您满载而归。");
        const std::pair<int, int> goods[] = {{Material::GOLD, 5000}, {Material::TREASURE, 1}, {Material::BAG, 2}};
        for (const auto& [goodsId, amount] : goods) {
            auto* item = content.add_attach();
            item->set_goods_id(goodsId);
            item->set_amount(amount);
        }
        ctrls().get<MailCtrl>().getModel().readMail(MailModel::SYSTEM, content);
    });
    return {};
}

}  // namespace ondavel
