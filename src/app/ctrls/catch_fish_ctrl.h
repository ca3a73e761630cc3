#pragma once

#include <functional>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/catch_fish/aim_info.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/models/catch_fish/create_vip_room_info.h"
#include "app/models/catch_fish/enter_vip_room_info.h"
#include "app/models/catch_fish/fire_info.h"
#include "app/models/catch_fish/hit_info.h"
#include "app/models/catch_fish/update_gun_info.h"

namespace ondavel {

// The fishing room of the player: one controller per room, dropped at every room change. It sends the own shots,
// hits and aims and the room's requests, and hands the room's sixteen pushes to the model, which it holds from its
// construction until the scene has been drawn and calls unfreezeEvents.
class CatchFishCtrl : public Ctrl<CatchFishModel> {
public:
    static constexpr std::string_view KEY = "catch_fish";

    // Listens to the room's pushes on the current session and holds them.
    CatchFishCtrl();

    // Asks the server for a room, under the request overlay. The room comes back as a room change of the game
    // flow, then `callback` runs; a refusal shows its error tip, then `failed` runs with its code.
    void enterRoom(std::function<void()> callback = {}, std::function<void(ErrorCode)> failed = {});
    // Sends the own shot. A shot refused for another reason than a time-out or the cannon's cooling gives its
    // bullet number back and shows the tip; a time-out stops the heads-up layer's automatic and aimed fire.
    void fire(const FireInfo& fire);
    // Reports the own hits of a frame; the answer is not looked at.
    void hit(const HitInfo& hits);
    // Aims at `aim.objectId`, or stops aiming; a refusal shows its tip.
    void aim(const AimInfo& aim);
    void stopAim();
    // Asks the room to switch a cannon, without the request overlay; the model is switching until the answer. The
    // change itself comes with the room's push; a granted request runs `callback`, a refused one shows its tip.
    void updateGun(const UpdateGunInfo& info, std::function<void()> callback = {});
    // Asks for the private rooms, which the model keeps.
    virtual void getVipRoomList();
    // Opens or joins a private room: it comes back as a room change of the game flow, then `callback` runs.
    void createVipRoom(const CreateVipRoomInfo& info, std::function<void()> callback = {});
    void enterVipRoom(const EnterVipRoomInfo& info, std::function<void()> callback = {});
    // The skills of the freeze and the berserk cannon; the model tells when they are granted.
    void freeze();
    void crit();

    // Ends the hold of the room's pushes and delivers the held ones, message by message in a fixed order (every
    // held entry, then every held leave, then the births, and so on), each message's in arrival order.
    void unfreezeEvents();

private:
    void listenToRoom();
};

}  // namespace ondavel
