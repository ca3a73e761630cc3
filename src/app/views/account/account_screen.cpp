/*
 * Holds the parts that several account screens use, so that they look and act alike. Boxes are
 * built here with their trimming attached, and the panel with the other logins follows the login
 * model through an event. The channel login takes one of two routes, depending on the host's
 * version.
 */
#include "app/views/account/account_screen.h"

#include <string>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_base.h"
#include "app/views/view_mgr.h"
#include "engine/action/actions.h"
#include "engine/ui/edit_box.h"

namespace ondavel::accountScreen {
namespace {

constexpr float BOX_FONT_SIZE = 22;
constexpr Color4 BOX_TEXT_GREY{127, 127, 127, 255};
constexpr float BOX_INSET = 8;
// Hosts from this version on tell the channel which login to offer.
constexpr int TYPED_LOGIN_VERSION = 7;

void showOtherLogin(Widget& panel) {
    if (!global().USE_SDK) return;
    const auto& type = ctrls().get<LoginCtrl>().getModel().getLoginType();
    // With no login type the pointer test gives false and the panel is hidden; the event calls
    // this again once one arrives.
    panel.setVisible(type && type->isQQWeixinLogin);
}

}  // namespace

EditBox& addBox(Node& holder, std::string_view name, float width, std::size_t maxLength,
                std::string_view placeholderKey, bool masked) {
    auto made = WidgetFactory::newEditBox({.size = {width, BOX_HEIGHT},
                                           .fontSize = BOX_FONT_SIZE,
                                           .fontColor = BOX_TEXT_GREY,
                                           .maxLength = maxLength,
                                           .inputMode = InputMode::url,
                                           .password = masked,
                                           .placeHolder = _T(placeholderKey)});
    made->setName(std::string(name));
    // Anchored at the middle of its left edge, the box starts BOX_INSET units into the holder and
    // sits centred in its height.
    made->setAnchor({0, 0.5F});
    made->setPosition(BOX_INSET, holder.size().height / 2);
    EditBox& box = holder.add(std::move(made));
    // The handler is tied to the box's own lifetime, which keeps the captured reference valid.
    // Trimming waits for the end of editing, so blanks stay while the player types.
    box.onEvent(box.lifetime(), [&box](EditBoxEvent event) {
        if (event == EditBoxEvent::ended) box.setText(typedText::trim(box.text()));
    });
    return box;
}

void enter(Node& panel) {
    // Set before the action starts, so the panel grows from nothing; the ease overshoots full size
    // a little before it settles at 1.
    panel.setScale(0);
    panel.runAction(backOut(scaleTo(ENTER_SECONDS, 1)));
}

void bindOtherLogin(ViewBase& view, Widget& panel) {
    // Run once now, because the event below reports only later changes.
    showOtherLogin(panel);
    view.addModelEvent(ctrls().get<LoginCtrl>().getModel(), LoginModel::EVENT_LOGIN_TYPE,
                       [&panel] { showOtherLogin(panel); });
}

void channelLogin(ViewBase& view, std::string_view type) {
    SdkCtrl& sdk = ctrls().get<SdkCtrl>();
    // From version 7 on the type is passed along and the screen stays open here; an older host
    // gets no type, so "QQ" and "WX" start the same login.
    if (global().VERSION_CODE >= TYPED_LOGIN_VERSION) return sdk.login(std::string(type));
    // `view` is not used after the close.
    viewMgr().close(view);
    sdk.login();
}

}  // namespace ondavel::accountScreen
