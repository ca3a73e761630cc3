/*
 * Looks up the ended cannon in the shop catalogue and fits the popup to the result: buying, or
 * going to where the cannon is won. The constructor copies the row, onCreate() fills in the texts
 * and handlers, and onEnter() plays the opening that sets _ready, without which both buttons do
 * nothing.
 */
#include "app/views/shop/gun_time_out_view.h"

#include <algorithm>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/shop/shop_view_name.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

// The search is by gunId, while a purchase later uses the row's own id. If nothing matches, _gun
// stays empty and isBuyMode() is false.
GunTimeOutView::GunTimeOutView(GunTimeOutViewParams params) : ViewBase(UI_FILE), _params(params) {
    const auto guns = _C<ShopGun>();
    auto found = std::find_if(guns.rows().begin(), guns.rows().end(),
                              [&](const ShopGun& gun) { return gun.gunId == _params.gunId; });
    if (found != guns.rows().end()) _gun = *found;
}

void GunTimeOutView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _content = &needUIChild("pnlContent");
    auto* title = &needUIChild<Text>("txtTitle");
    auto* tip = &needUIChild<Text>("txtTip");
    auto* picture = &needUIChild<ImageView>("imgGun");
    auto* close = &needUIChild<Button>("btnClose");
    auto* buy = &needUIChild<Button>("btnBuy");
    auto* label = &needUIChild<Text>("txtBtn");
    if (!_gun) {
        logWarning("cannon {} has no row in the cannon catalogue", _params.gunId);
    } else {
        title->setText(_gun->name);
        picture->setImage(resPath::getIcon(_gun->icon + ".png"));
    }
    // Buy mode implies that a row was found, so the price can be read; an unknown cannon takes the
    // other branch.
    if (isBuyMode()) {
        label->setText(fmt::sprintf(_T("SHOP_BUY_TIME_OUT_GUN_LABEL"), _gun->price));
        tip->setText(_T("SHOP_BUY_TIME_OUT_GUN_TIP"));
    } else {
        label->setText(_T("SHOP_GET_LABEL"));
        tip->setText(_T("SHOP_GUN_TRY_END"));
    }
    close->onClick([this] {
        if (_ready) viewMgr().close(GUN_TIME_OUT);
    });
    buy->onClick([this] {
        if (_ready) onBuy();
    });
    addModelEvent(ctrls().get<RoleCtrl>().getModel(), RoleModel::EVENT_ACTIVITY_GUN_END, [this](int ended) {
        if (ended == _params.gunId) viewMgr().close(GUN_TIME_OUT);
    });
}

void GunTimeOutView::onEnter() {
    ViewBase::onEnter();
    // Entering again once the panel has grown in must not shrink it back to nothing.
    if (_ready) return;
    _content->setScale(0);
    _content->runAction(sequence(backOut(scaleTo(SCALE_IN_SECONDS, 1)), call([this] { _ready = true; })));
}

// An unknown cannon does nothing here.
void GunTimeOutView::onBuy() {
    if (isBuyMode()) return ctrls().get<ShopCtrl>().buy(ShopConst::Tab::GUN, _gun->id);
    if (!_gun) return;
    // `get` is set by now: a row without it would have been buy mode and returned above.
    const std::string& where = _gun->get->name;
    // The route is a window's name held as text; one that is not registered is only logged, and
    // the popup stays as it was.
    if (where == SHOP_VIEW.name) {
        viewMgr().show(SHOP_VIEW);
    } else if (app().views().contains(where)) {
        viewMgr().showByName(where);
    } else {
        logWarning("cannon {} is won in {}, which this build does not have", _gun->id, where);
    }
}

}  // namespace ondavel
