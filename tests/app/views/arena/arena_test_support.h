#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "app/views/component/alert_view.h"
#include "app/views/view_mgr.h"
#include "devserver/arena_hall.h"
#include "devserver/roles.h"
#include "devserver/server_faults.h"
#include "devserver/server_state.h"
#include "lib/session/system_error.h"
#include "proto/catch_fish.pb.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {

// The arena's windows against the local server: the player has treasure cards to pay fees with, and other players
// come on connections of their own.
class ArenaTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        serverRole().treasure = 1000;
        ctrls().get<ArenaCtrl>();
    }

    ArenaModel& model() { return ctrls().get<ArenaCtrl>().getModel(); }
    ArenaHall& hall() { return server.state().arenaHall(); }

    static catch_fish::ArenaRequest room(int level, const std::string& password = "", int32_t id = 0) {
        catch_fish::ArenaRequest request;
        request.set_room_id(id);
        request.set_type(ArenaModel::TYPE_TREASURE);
        request.set_level(level);
        request.set_password(password);
        return request;
    }

    // Another player with cards of his own.
    OtherPlayer other(const std::string& account) {
        OtherPlayer player = joinOther(account, account);
        server.state().roles().find(player.roleId)->treasure = 1000;
        return player;
    }
    // Sends a request on another player's connection and waits for its answer.
    template <class Req, class Resp>
    RequestResult<Resp> ask(OtherPlayer& player, Request<Req, Resp> message, const Req& body) {
        std::optional<RequestResult<Resp>> answer;
        player.session->request(_asking, message, body, [&](const RequestResult<Resp>& result) { answer = result; });
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(RequestResult<Resp>{.errorCode = SystemError::timeout});
    }
    int32_t created(OtherPlayer& player, int level, const std::string& password = "") {
        return ask(player, M_CatchFish::createArena, room(level, password)).data.value_or(0);
    }

    // The message box on screen, or none.
    AlertView* alert() {
        AlertView* box = nullptr;
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* shown = dynamic_cast<AlertView*>(child.get()); shown && !shown->closed()) box = shown;
        return box;
    }
    int enterRequests() { return server.state().faults().received(M_CatchFish::enterArena.id); }

private:
    Lifetime _asking;
};

}  // namespace ondavel::test
