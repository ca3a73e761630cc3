/*
 * Lays out a service contact card and fills it in two steps: fixed captions and the player's id at
 * once, the service's own data when the model's event brings it. The request goes out at the end
 * of onCreate, after the widgets and the event handler are in place, because show writes into
 * those widgets and the answer may come within the call.
 */
#include "app/views/super_vip/super_vip_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/ctrls/super_vip_ctrl.h"
#include "app/utils/global.h"
#include "app/views/component/rich_text_scroll.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// The button must have a Text child named txtBtn, as the buttons of this layout do.
void setCaption(Button& button, const std::string& text) {
    ViewBase::needChild<Text>(button, "txtBtn").setText(text);
}

}  // namespace

SuperVipView::SuperVipView() : ViewBase(UI_FILE) {}

// Defined here because RichTextScroll is only declared in the header, and the unique_ptr needs the
// complete type to delete it.
SuperVipView::~SuperVipView() = default;

void SuperVipView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    SuperVipCtrl& ctrl = ctrls().get<SuperVipCtrl>();
    setModel(&ctrl.getModel());

    auto& concat = needUIChild<Button>("btnConcat");
    setCaption(concat, _T("SUPER_VIP_CONCAT_LABEL"));
    concat.onClick([] { viewMgr().show(SUPER_VIP_CONCAT); });
    needUIChild<Text>("txtPhoneTitle").setText(_T("SUPER_VIP_PHONE_TITLE"));
    needUIChild<Text>("txtQQTitle").setText(_T("SUPER_VIP_QQ_TITLE"));
    needUIChild<Text>("txtGameIdTitle").setText(_T("SUPER_VIP_GAME_ID_TITLE"));
    needUIChild<Text>("txtGameId").setText(fmt::format("{}", ctrls().get<RoleCtrl>().getModel().getRoleId()));
    // What a touch on the call button should do is not settled: it does nothing.
    auto& call = needUIChild<Button>("btnCall");
    setCaption(call, _T("SUPER_VIP_CALL_LABEL"));
    // Hidden only when the SDK is in use and lacks the method; without the SDK the button stays
    // visible.
    if (global().USE_SDK && !ctrls().get<SdkCtrl>().isSupportMethod("callTelephone")) call.setVisible(false);
    needUIChild<Button>("btnClose").onClick([this] { viewMgr().close(*this); });

    Node& panel = needUIChild("pnlContent");
    auto& tip = panel.add<HTMLLabel>(
        HTMLLabelParams{.textWidth = TIP_WIDTH, .fontSize = TIP_FONT_SIZE, .text = _T("SUPER_VIP_TIP")});
    tip.setName("htmlTip");
    tip.setAnchor({0, 1});
    tip.setPosition(0, panel.size().height);
    _content =
        std::make_unique<RichTextScroll>(needUIChild<ScrollView>("scrollContent"),
                                         HTMLLabelParams{.fontSize = CONTENT_FONT_SIZE}, CONTENT_LEFT, CONTENT_RIGHT);
    // Stands in the scroll area until show replaces it with the service's text.
    _content->setText(_T("SUPER_VIP_TIP"));

    addModelEvent(SuperVipModel::EVENT_GET_DATA, [this](const SuperVipData& data) { show(data); });
    ctrl.getVipInfo();
}

void SuperVipView::show(const SuperVipData& data) {
    // Data may come without the service's part; the card then keeps the texts it has.
    if (!data.vipInfo) return;
    needUIChild<Text>("txtQQ").setText(data.vipInfo->qq);
    needUIChild<Text>("txtPhone").setText(data.vipInfo->phone);
    _content->setText(data.vipInfo->content);
}

}  // namespace ondavel
