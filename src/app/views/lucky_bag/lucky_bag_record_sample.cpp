#include "app/views/lucky_bag/lucky_bag_record_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/lucky_bag/my_lucky_records.h"

namespace ondavel {

NoParams luckyBagRecordSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    // The gallery has no server: the window's own request fails with a tip, which is gone by the first picture.
    stage.setFirstShotAfter(2);
    stage.tab<MyLuckyRecords>("records", [](MyLuckyRecords&) {
        ctrls().get<LuckyBagCtrl>().getModel().setGoodsRecords({
            {.goodsName = "50000金币", .time = 1'520'258'607, .status = 2},
            {.goodsName = "夺宝卡x2", .time = 1'520'345'007, .status = 2},
            {.goodsName = "话费券(10元)", .time = 1'520'431'407, .status = 1},
            {.goodsName = "Crit(12小时)", .time = 1'520'517'807, .status = 0},
        });
    });
    return {};
}

}  // namespace ondavel
