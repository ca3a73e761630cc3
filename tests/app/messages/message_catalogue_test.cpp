#include "app/messages/message_catalogue.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_game.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/session/catalogue.h"
#include "lib/session/session.h"

namespace ondavel {

TEST(MessageCatalogue, HoldsTheTablesAsTheServerKnowsThem) {
    const Catalogue& messages = catalogue();
    struct Row {
        uint16_t id;
        const char* fullname;
        ProtoType type;
        const char* request;
        const char* response;
        ProtoLog log;
    };
    const Row rows[] = {
        {M_Game::ping.id, "game.ping", ProtoType::C2S, "", "game.Timestamp", ProtoLog::NONE},
        {M_Auth::login.id, "auth.login", ProtoType::C2S, "auth.LoginRequest", "auth.LoginResponse", ProtoLog::NONE},
        {M_Auth::createRole.id, "auth.createRole", ProtoType::C2S, "auth.CreateRoleInfo", "auth.LoginResponse",
         ProtoLog::REQUEST},
        {M_Auth::heartbeat.id, "auth.heartbeat", ProtoType::C2S, "", "", ProtoLog::NONE},
        {M_Auth::onOffline.id, "auth.onOffline", ProtoType::S2C, "", "auth.OfflineReason", ProtoLog::REQUEST},
        {M_Auth::getServerTime.id, "auth.getServerTime", ProtoType::C2S, "", "auth.ServerTime", ProtoLog::NONE},
        {M_CatchFish::enterRoom.id, "catch_fish.enterRoom", ProtoType::C2S, "", "catch_fish.RoomInfo", ProtoLog::EC},
        {M_CatchFish::fire.id, "catch_fish.fire", ProtoType::C2S, "catch_fish.FireInfo", "", ProtoLog::NONE},
        {M_CatchFish::hit.id, "catch_fish.hit", ProtoType::C2S, "catch_fish.HitInfo", "", ProtoLog::NONE},
        {M_CatchFish::aim.id, "catch_fish.aim", ProtoType::C2S, "catch_fish.AimInfo", "", ProtoLog::NONE},
        {M_CatchFish::updateGun.id, "catch_fish.updateGun", ProtoType::C2S, "catch_fish.UpdateGunInfo", "",
         ProtoLog::NONE},
        {M_CatchFish::getVipRoomList.id, "catch_fish.getVipRoomList", ProtoType::C2S, "", "catch_fish.VipRoomList",
         ProtoLog::NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fullname);
        const MessageDef* message = messages.find(row.id);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->fullname, row.fullname);
        EXPECT_EQ(message->type, row.type);
        EXPECT_EQ(message->request.protoName, row.request);
        EXPECT_EQ(message->response.protoName, row.response);
        EXPECT_EQ(message->log, row.log);
    }
    EXPECT_EQ(messages.find(M_Auth::login.id)->service, "AUTH");
    EXPECT_EQ(messages.files().size(), 31u);
    EXPECT_EQ(messages.files().at(1), "auth.pb");
    EXPECT_EQ(messages.files().back(), "crazy_box.pb");
}

TEST(MessageCatalogue, TheBuiltDescriptorFilesDefineEveryBody) {
    Engine engine{{.clock = std::make_shared<ManualClock>()}};
    engine.files().addSearchPath(RESOURCE_DIR);
    Session session;
    EXPECT_NO_THROW(session.registerAllProtos("pb/", catalogue()));
}

}  // namespace ondavel
