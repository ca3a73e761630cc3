/*
 * Prepares the private-room window for the gallery: a session if there is none, a controller that
 * answers from fixed data, and two further tabs that open its panels. The view's own code then
 * runs unchanged against that controller.
 */
#include "app/views/vip_room/vip_room_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/vip_room/vip_room_create.h"
#include "app/views/vip_room/vip_room_pwd.h"
#include "app/views/vip_room/vip_room_view.h"

namespace ondavel {
namespace {

// Answers the list as the server would, without one.
class SampleCatchFishCtrl : public CatchFishCtrl {
public:
    void getVipRoomList() override {
        // Five rooms at two to a row fill two rows and half of a third, and cover cards with and
        // without a lock or a minimum.
        getModel().setVipRoomList({
            {.roomId = 1024, .minGunLevel = 0, .hasPassword = true, .players = {{1, 2}, {3, 1}, {4, 5}}},
            {.roomId = 1031, .minGunLevel = 500, .hasPassword = false, .players = {{2, 3}, {4, 4}}},
            {.roomId = 1057, .minGunLevel = 5000, .hasPassword = true, .players = {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
            {.roomId = 1102, .minGunLevel = 100, .hasPassword = false, .players = {{3, 5}}},
            {.roomId = 1136, .minGunLevel = 0, .hasPassword = false, .players = {{1, 4}}},
        });
    }
};

}  // namespace

VipRoomViewParams vipRoomSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    // Must be set before the view is built, since its onCreate gets the controller and requests
    // the list.
    ctrls().setFactory<CatchFishCtrl>([] { return std::make_unique<SampleCatchFishCtrl>(); });
    stage.tab<VipRoomView>("create", [](VipRoomView& view) {
        view.createPanel().show();
        view.createPanel().toggleList();
    });
    stage.tab<VipRoomView>("password", [](VipRoomView& view) {
        view.createPanel().hide();
        // 1024 is the first room of the sample list, one that has a password.
        view.pwdPanel().show(1024);
    });
    return {};
}

}  // namespace ondavel
