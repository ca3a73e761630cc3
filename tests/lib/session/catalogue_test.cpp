/*
 * Registers messages and error codes, then looks them up again to check what was derived from the
 * typed handles. The handle's template arguments become body types and its number the key for
 * find. Clashing entries have to raise ProgramError, whose text programError hands back for
 * comparison.
 */
#include "lib/session/catalogue.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "proto/auth.pb.h"

namespace ondavel {
namespace {

// Catches ProgramError alone; any other exception passes through and fails the test. "no error"
// makes a missing throw show up as a text mismatch.
std::string programError(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ProgramError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(Catalogue, TakesBodyTypesFromTheHandle) {
    Catalogue catalogue;
    catalogue.add(Request<int8_t, auth::ServerTime>{0x0105}, "auth", "getServerTime",
                  {"AUTH", "获取服务器时间", ProtoLog::EC});
    catalogue.add(Push<int64_t>{0x0310}, "role", "onGoldUpdate");
    catalogue.add(Request<auth::LoginRequest, NoBody>{0x0101}, "auth", "login");

    const MessageDef* time = catalogue.find(0x0105);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->type, ProtoType::C2S);
    EXPECT_EQ(time->request, (BodyType{BodyKind::int8, ""}));
    EXPECT_EQ(time->response, (BodyType{BodyKind::proto, "auth.ServerTime"}));
    EXPECT_EQ(time->fullname, "auth.getServerTime");
    EXPECT_EQ(time->service, "AUTH");
    EXPECT_EQ(time->desc, "获取服务器时间");
    EXPECT_EQ(time->log, ProtoLog::EC);

    const MessageDef* gold = catalogue.find(0x0310);
    EXPECT_EQ(gold->type, ProtoType::S2C);
    // A push has no request side, so its single body type lands in response.
    EXPECT_EQ(gold->request.kind, BodyKind::none);
    EXPECT_EQ(gold->response.kind, BodyKind::int64);
    EXPECT_EQ(gold->desc, "onGoldUpdate");  // the name stands in for a missing description
    EXPECT_EQ(gold->log, ProtoLog::NONE);

    EXPECT_EQ(catalogue.find(0x0101)->request.protoName, "auth.LoginRequest");
    EXPECT_EQ(catalogue.find(0x0101)->response.kind, BodyKind::none);
    EXPECT_EQ(catalogue.find(0x0999), nullptr);
}

TEST(Catalogue, RefusesASecondMessageWithTheSameIdOrFullName) {
    Catalogue catalogue;
    catalogue.add(Request<NoBody, NoBody>{0x0103}, "auth", "heartbeat");
    EXPECT_EQ(programError([&] { catalogue.add(Push<int32_t>{0x0103}, "role", "onAgain"); }),
              "had the same proto id[103], name[onAgain]");
    // The id is new here, so only the full name, service and name joined by a dot, can clash. Ids
    // appear in these texts as hex without a prefix: 0x0199 gives 199.
    EXPECT_EQ(programError([&] { catalogue.add(Push<int32_t>{0x0199}, "auth", "heartbeat"); }),
              "had the same proto fullname[auth.heartbeat], id[199]");
    EXPECT_EQ(catalogue.protos().size(), 1u);
}

TEST(ErrorTexts, OneTextPerCodeAcrossTablesAndTheNumberForUnknownCodes) {
    ErrorTexts texts;
    texts.add(0x00a1, "资源不足");
    texts.add(0x00ac, "资源不足");
    EXPECT_EQ(texts.text(0x00a1), texts.text(0x00ac));
    EXPECT_EQ(programError([&] { texts.add(0x00a1, "金币不足"); }), "had the same error code[a1], msg[金币不足]");
    // Unlike the hex in the clash text, an unknown code reads as decimal: 0x7fff is 32767.
    EXPECT_EQ(texts.text(0x7fff), "32767");
}

}  // namespace ondavel
