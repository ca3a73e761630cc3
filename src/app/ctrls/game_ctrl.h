#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/game_res.h"
#include "app/models/game/game_model.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "lib/session/system_error.h"

namespace catch_fish {
class RoomInfo;
}  // namespace catch_fish

namespace ondavel {

struct MessageDef;
class ViewBase;

// Leads a login into the fishing room and out again: the first requests of every feature, the wait for the role,
// the preload under the loading screen, the room request and the fishing scene under the root view; and back to the
// login screen when the player leaves or the connection is lost.
class GameCtrl : public Ctrl<GameModel> {
public:
    static constexpr std::string_view KEY = "game";
    // The fishing scene sits below every view layer.
    static constexpr int SCENE_Z_ORDER = -1;
    // The black mask of a room change lies over every layer.
    static constexpr int MASK_Z_ORDER = 1000;
    static constexpr double MASK_FADE_SECONDS = 0.5;
    static constexpr std::string_view MASK_NAME = "gameBlackMask";
    // The banner stays above every other window of the view layer.
    static constexpr int MARQUEE_Z_ORDER = 10;

    GameCtrl();
    ~GameCtrl() override;

    // The game server accepted the login of `roleId`: sends the first request of every feature at once and waits
    // for the role's information (whatever its code) before it closes the login screen and loads the room.
    void authSuccess(int32_t roleId);
    // Preloads the room's resources under the loading screen, then asks for a room.
    void enterGame();
    // Replaces the fishing scene with a fresh one in `view`, for a fresh fishing controller whose model holds
    // `roomInfo` (when given; a VIP room's id with it when `isVipRoom`). A black mask fades over the change.
    void enterRoom(const catch_fish::RoomInfo* roomInfo, bool isVipRoom = false,
                   const ViewName<CatchSceneParams>& view = CATCH_FISH_VIEW);
    // Leaves the room and the server, resets every controller and the windows, and shows the login screen.
    void exitRoom();
    // After a lost connection, on the next frame: resets every controller, the session and the windows, and shows
    // the login screen (the update screen on phones with the hot update on).
    void relogin();
    // Ends the game on the next frame: the frame loop stops, and with it the program.
    void exitGame();

    // The current fishing scene; none outside a room.
    ViewBase* getCatchFishView() const { return _catchFishView.get(); }
    GameRes& getGameRes() { return *_gameRes; }

    void reset() override;

private:
    // Sees every matched reply until the role's information has come.
    void onReply(const MessageDef& message, ErrorCode errorCode);
    void onLoaded();
    void removeCatchFishView();
    void addBlackMask();

    std::unique_ptr<GameRes> _gameRes;
    Ref<ViewBase> _catchFishView;
};

}  // namespace ondavel
