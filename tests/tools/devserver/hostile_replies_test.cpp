/*
 * Checks that a seeded HostileReplies bends replies, pushes and web answers repeatably, keeps game
 * bodies within a size limit and spares the heartbeat. The tests draw many times from one instance
 * and look at the whole lot, since a single draw shows nothing of the mix. What comes out depends
 * on the seed and on the calls made so far, so two instances agree only if they get the same calls
 * in the same order. The last test goes through GameClient with a manual clock, to count the
 * frames that each fate leads to.
 */
#include "devserver/hostile_replies.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/messages/m_role.h"
#include "app/messages/message_catalogue.h"
#include "devserver/game_client.h"
#include "devserver/game_routes.h"
#include "devserver/server_faults.h"
#include "engine/core/clock.h"
#include "lib/session/catalogue.h"
#include "lib/session/session.h"
#include "proto/role.pb.h"

namespace ondavel {
namespace {

// 65527 bytes; a body of exactly this size still passes.
constexpr std::size_t maxBody = 65535 - 8;

// The pointers aim at the catalogue's own entries, not at copies, so they hold only while the
// catalogue keeps them.
std::vector<const MessageDef*> messages(ProtoType type) {
    std::vector<const MessageDef*> found;
    for (const auto& [id, def] : catalogue().protos())
        if (def.type == type) found.push_back(&def);
    return found;
}

TEST(HostileReplies, BendsEveryMessageOfTheCatalogueIntoAFrameAndRepeatsItsSeed) {
    HostileReplies first(7, catalogue());
    HostileReplies again(7, catalogue());
    std::set<HostileReplies::Fate> fates;
    int empty = 0;
    int changed = 0;
    const Bytes real{0x08, 0x96, 0x01, 0x12, 0x02, 0x68, 0x69};
    for (int round = 0; round < 20; ++round) {
        for (const MessageDef* message : messages(ProtoType::C2S)) {
            // Both instances take each call in step; one more call on either side would shift all
            // later draws and break the comparisons.
            auto bent = first.bendReply(message->id, 0, real);
            auto same = again.bendReply(message->id, 0, real);
            EXPECT_EQ(bent.body, same.body) << message->fullname;
            EXPECT_EQ(bent.fate, same.fate);
            EXPECT_LE(bent.body.size(), maxBody) << message->fullname;
            fates.insert(bent.fate);
            // Each comparison adds 0 or 1. An empty body counts in both totals, since the real one
            // is not empty.
            empty += bent.body.empty();
            changed += bent.body != real;
        }
        for (const MessageDef* message : messages(ProtoType::S2C)) {
            const Bytes pushed = first.bendPush(message->id, real);
            EXPECT_EQ(pushed, again.bendPush(message->id, real)) << message->fullname;
            EXPECT_LE(pushed.size(), maxBody) << message->fullname;
        }
    }
    // The four fates are now, late, never and twice; each must turn up within the 20 rounds.
    EXPECT_EQ(fates.size(), 4U);
    EXPECT_GT(empty, 0);
    EXPECT_GT(changed, 0);
}

TEST(HostileReplies, LeavesTheHeartbeatAlone) {
    HostileReplies hostile(1, catalogue());
    for (int i = 0; i < 50; ++i) {
        const auto bent = hostile.bendReply(heartbeatRequest.id, 0, {});
        EXPECT_EQ(bent.fate, HostileReplies::Fate::now);
        EXPECT_EQ(bent.code, 0);
        EXPECT_TRUE(bent.body.empty());
    }
}

TEST(HostileReplies, PushesEveryKindButTheSessionsEndUnasked) {
    HostileReplies hostile(3, catalogue());
    std::set<uint16_t> pushed;
    for (int i = 0; i < 5000; ++i) {
        const auto push = hostile.unasked();
        // Asserted, because the next lines dereference the push.
        ASSERT_TRUE(push);
        EXPECT_LE(push->body.size(), maxBody);
        pushed.insert(push->messageId);
    }
    // Checked both ways: each other S2C kind must have come up in the 5000 draws, and
    // auth.onOffline not once.
    for (const MessageDef* message : messages(ProtoType::S2C))
        EXPECT_EQ(pushed.contains(message->id), message->fullname != "auth.onOffline") << message->fullname;
}

TEST(HostileReplies, GivesTheRoleHostileValues) {
    // A made-up body holds the values a reader must not trust: out-of-range numbers and long or broken texts.
    HostileReplies hostile(5, catalogue());
    std::set<int64_t> golds;
    bool longName = false;
    for (int i = 0; i < 400; ++i) {
        role::RoleInfo info;
        info.set_gold(100);
        info.set_nickname("diver");
        std::string bytes;
        info.SerializeToString(&bytes);
        const auto bent = hostile.bendReply(M_Role::getRoleInfo.id, 0, Bytes(bytes.begin(), bytes.end()));
        role::RoleInfo read;
        // A bent body may no longer parse. Those are skipped, as only values that reach a reader
        // matter here.
        if (!read.ParseFromArray(bent.body.data(), static_cast<int>(bent.body.size()))) continue;
        if (read.has_gold()) golds.insert(read.gold());
        longName |= read.nickname().size() > 1000;
    }
    EXPECT_TRUE(golds.contains(-1));
    // The real gold must get through at times too, so not every reply is spoilt.
    EXPECT_TRUE(golds.contains(100));
    EXPECT_TRUE(longName);
}

TEST(HostileReplies, BendsWebRepliesIntoNothingCutAndWrongShapes) {
    HostileReplies hostile(11, catalogue());
    const std::string real = R"({"errorCode":0,"data":{"list":[{"id":1,"name":"a"}],"count":3}})";
    int none = 0;
    int broken = 0;
    int bent = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string body = hostile.bendWeb(real);
        if (body.empty()) {
            ++none;
            continue;
        }
        // With exceptions off, text that is not JSON gives a discarded value. The rest is compared
        // as parsed and dumped again, so a difference in spacing alone does not count as bent.
        const auto json = nlohmann::json::parse(body, nullptr, false);
        if (json.is_discarded())
            ++broken;
        else if (json.dump() != nlohmann::json::parse(real).dump())
            ++bent;
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(broken, 0);
    EXPECT_GT(bent, 0);
}

TEST(HostileReplies, AClientSendsLateRepliesWhenDueAndNeverTheLostOnes) {
    ManualClock clock;
    ServerFaults faults(clock);
    faults.setHostile(2);
    GameRoutes routes(catalogue());
    std::vector<Bytes> sent;
    GameClient client(routes, faults, [&](Bytes frame) { sent.push_back(std::move(frame)); });
    int late = 0;
    int never = 0;
    int twice = 0;
    // Bent alike by a second source of the same seed, to know each reply's fate.
    HostileReplies oracle(2, catalogue());
    for (uint16_t i = 1; i <= 200; ++i) {
        const auto fate = oracle.bendReply(M_Role::getRoleInfo.id, 0, {}).fate;
        late += fate == HostileReplies::Fate::late;
        never += fate == HostileReplies::Fate::never;
        twice += fate == HostileReplies::Fate::twice;
        client.reply(M_Role::getRoleInfo.id, i, 0, {});
    }
    ASSERT_GT(late, 0);
    ASSERT_GT(never, 0);
    // Late replies are still held and lost ones never come, while a doubled one gives two frames.
    // With 10 late, 20 never and 5 twice, 175 frames are out now and 185 once the late ones are
    // due.
    EXPECT_EQ(static_cast<int>(sent.size()), 200 - late - never + twice);
    clock.advance(13);
    client.answerWaiting();
    EXPECT_EQ(static_cast<int>(sent.size()), 200 - never + twice);
}

}  // namespace
}  // namespace ondavel
