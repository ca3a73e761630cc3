/*
 * Connects the prompt's two buttons to the download type held by the login model. onCreate() takes
 * that type once and decides from it whether the prompt may be closed. The replace button goes
 * through download(), which records the press in the role's settings before it deals with the
 * address.
 */
#include "app/views/replace_package/replace_package_view.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/download_url.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/button.h"

namespace ondavel {

ReplacePackageView::ReplacePackageView(ReplacePackageViewParams params)
    : ViewBase(UI_FILE), _params(std::move(params)) {}

void ReplacePackageView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    auto* close = &needUIChild<Button>("btnClose");
    auto* replace = &needUIChild<Button>("btnReplace");
    _downType = ctrls().get<LoginCtrl>().getModel().getDownType();
    // Only a forced update keeps the player here; a prompt without a download type has nothing to force.
    const bool closable =
        !_downType || _downType->flag == DownType::REMIND || _downType->flag == DownType::LIGHT_REMIND;
    close->setVisible(closable);
    close->setTouchEnabled(closable);
    close->onClick([this] { closeByButton(); });
    replace->onClick([this] { download(); });
}

void ReplacePackageView::download() {
    auto& role = ctrls().get<RoleCtrl>();
    RoleSetting& setting = role.getModel().getSetting();
    // Only the first press writes and saves the setting; later ones go straight on to the address.
    if (!setting.downloaded()) {
        setting.setDownloaded(true);
        role.saveSetting();
    }
    const std::string url = _downType ? _downType->downloadUrl : std::string();
    if (!isDownloadUrl(url)) {
        // The address may carry a token: it stays out of the log.
        logWarning("the new package's download address is not a web or store address; it is not opened");
        return;
    }
    engine().openUrl(url);
}

void ReplacePackageView::closeByButton() {
    // The handler is moved out first, because closing may destroy this view together with _params;
    // after close() only the local is used.
    auto handler = std::move(_params.closeHandler);
    viewMgr().close(*this);
    if (handler) handler();
}

}  // namespace ondavel
