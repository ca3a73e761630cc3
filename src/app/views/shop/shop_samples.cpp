#include "app/views/shop/shop_samples.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/shop/shop_view.h"
#include "engine/ui/list_view.h"

namespace ondavel {
namespace {

constexpr int BOUGHT_ROW = 101;
constexpr int MONTH_CARD_DAYS = 5;
constexpr int64_t SAMPLE_RECHARGE = 60;
constexpr int SAMPLE_GUN = 9;
// Long enough for every card to have slid in.
constexpr double CARDS_IN_SECONDS = 1.0;

// Answers the shop window's two requests as the server would, without one.
class SampleShopCtrl : public ShopCtrl {
public:
    void getShopInfo() override {
        ShopStatusInfo info;
        for (const ShopTab& tab : getModel().tabs())
            for (const auto& [id, row] : tab.config) info.gold.push_back({.shopIndex = id, .status = id == BOUGHT_ROW});
        getModel().setShopInfo(std::move(info));
    }
    void getMonthCardDays() override { getModel().setMonthCardDays(MONTH_CARD_DAYS); }
};

// The controllers need a session to listen on; an unconnected one does, since nothing is sent.
void ensureSession() {
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

}  // namespace

ShopViewParams shopSample(GalleryStage& stage) {
    ensureSession();
    ctrls().setFactory<ShopCtrl>([] { return std::make_unique<SampleShopCtrl>(); });
    stage.setFirstShotAfter(CARDS_IN_SECONDS);
    stage.tab<ShopView>("end", [](ShopView& view) {
        if (auto* list = view.getUIChild<ListView>("listItems")) list->jumpToRight();
    });
    return {};
}

GunTimeOutViewParams gunTimeOutSample(GalleryStage&) {
    ensureSession();
    return {.gunId = SAMPLE_GUN};
}

NoParams gunUnlockSample(GalleryStage&) {
    ensureSession();
    ctrls().get<RoleCtrl>().getModel().setChargeNum(SAMPLE_RECHARGE);
    return {};
}

}  // namespace ondavel
