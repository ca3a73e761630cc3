/*
 * Feeds the exchange views fixed data so that they can be shown without a server. useSampleCtrl
 * prepares the ground: it makes sure there is a session, sets the role's id and registers
 * SampleFundCtrl as what a FundCtrl is made from. A view that then asks its FundCtrl for a
 * contact, prizes or records has the model filled inside that very call. Each sample function
 * therefore calls useSampleCtrl before it touches a controller or a view.
 */
#include "app/views/exchange/exchange_sample.h"

#include <memory>
#include <vector>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/exchange/exchange_contact_view.h"
#include "app/views/fund/fund_contact_view.h"
#include "engine/core/crypto.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/ui/widget.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

constexpr int32_t SAMPLE_ROLE_ID = 10086;
// Lies between the prices below, so the shop shows prizes within the balance, up to 1200, beside
// two beyond it, at 3000 and 6000.
constexpr int64_t SAMPLE_TREASURE = 2460;

struct SamplePrize {
    const char* title;
    int64_t price;
    // A packaged picture that stands in for the prize's own.
    const char* picture;
};

constexpr SamplePrize PRIZES[] = {
    {"话费充值卡 10元", 120, "icon/prize_big_01.png"},
    {"足金金条 5g", 3000, "icon/prize_big_07.png"},
    {"智能手机", 6000, "icon/prize_big_08.png"},
    {"金币大礼包", 500, "icon/gold_big.png"},
    {"深海宝箱", 1200, "icon/chest.png"},
    {"夺宝卡礼盒", 300, "icon/card_big.png"},
};

// The prizes, each picture written to the cache under its digest as a fetch would leave it.
std::vector<ExchangeItem> samplePrizes() {
    std::vector<ExchangeItem> items;
    // The ids run from 101 to 106 in table order. They must differ, as the shop keeps one card per
    // id and skips a repeat.
    int64_t id = 101;
    for (const SamplePrize& prize : PRIZES) {
        ExchangeItem item{.itemId = id++, .title = prize.title, .price = prize.price};
        // A picture that cannot be read leaves the item without a digest from here, but the prize
        // is still listed.
        if (auto bytes = engine().files().readBytes(prize.picture)) {
            item.md5 = md5Hex(*bytes);
            // The digest comes from the same bytes that are written, so the file name the shop
            // derives from the item's md5 leads back to this picture.
            if (auto name = FundCtrl::imageName(item.md5)) engine().files().writeFile(*name, *bytes);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Answers as the shop's web API would, without one.
class SampleFundCtrl : public FundCtrl {
public:
    void getAddressInfo() override {
        getModel().setAddressInfo({.phoneNum = "13800001111",
                                   .name = "林小鱼",
                                   .province = "浙江省",
                                   .city = "舟山市",
                                   .address = "定海区海港路 8 号 3 幢 201 室",
                                   .qq = "2468013"});
    }
    void getExchangeItemInfos() override { getModel().setExchangeItemInfos(samplePrizes()); }
    void getExchangeRecords() override {
        getModel().setExchangeRecords({{"智能手机", 6000, "2026-12-28 21:40", "已发货"},
                                       {"足金金条 5g", 3000, "2026-12-20 12:05", "待发货"},
                                       {"话费充值卡 10元", 120, "2026-12-18 09:31", "已到账"},
                                       {"话费充值卡 10元", 120, "2026-12-02 22:17", "已到账"}});
    }
};

void useSampleCtrl() {
    // The role's controllers, which the shop reads, listen on a session.
    if (!app().hasSession()) {
        // The protocols are registered before the app takes the session, so nobody finds a session
        // that lacks them.
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().get<RoleCtrl>().getModel().setRoleId(SAMPLE_ROLE_ID);
    ctrls().setFactory<FundCtrl>([] { return std::make_unique<SampleFundCtrl>(); });
}

}  // namespace

void exchangeSample(GalleryStage&) {
    useSampleCtrl();
    ctrls().get<RoleCtrl>().getModel().setTreasure(SAMPLE_TREASURE);
    // The shop reads the customer data once, while it is built, and does not listen for changes,
    // so this has to be set before the shop is created.
    ctrls().get<LoginCtrl>().getModel().setCustomerData({.qq = "800012345"});
}

void exchangeContactSample(GalleryStage& stage) {
    useSampleCtrl();
    // The list is shown directly rather than through a touch on the province field, so the city
    // list is not closed along the way.
    stage.tab<ExchangeContactView>("province_list", [](ExchangeContactView& view) {
        ViewBase::needChild<Widget>(view.form(), "pnlListProvince").setVisible(true);
    });
}

void exchangeRecordsSample(GalleryStage&) {
    useSampleCtrl();
}

}  // namespace ondavel
