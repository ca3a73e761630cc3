// Requests and replies: framing, request ids, body codecs, merging and the spinner.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "support/captured_log.h"

namespace ondavel::test {
namespace {

// Any code other than zero serves here; the test expects it back unchanged.
constexpr ErrorCode goldNotEnough = 0x00a2;

}  // namespace

TEST_F(SessionTest, FramesEachBodyKindBigEndian) {
    connect();
    auth::LoginRequest login;
    login.set_uid("ann");
    login.set_sign_time(1700000000);
    // Each case calls send with another body type, so the call is wrapped in a function. The body
    // leaves out the header.
    struct Case {
        const char* what;
        std::function<void()> send;
        uint16_t id;
        Bytes body;
    };
    const Case cases[] = {
        {"no body", [&] { session->send(Msg::plain); }, 0x0106, {}},
        {"int8", [&] { session->send(Msg::small, int8_t{-2}); }, 0x0301, {0xFE}},
        {"int32", [&] { session->send(Msg::number, -2); }, 0x0302, {0xFF, 0xFF, 0xFF, 0xFE}},
        // An int64 goes out with two filler bytes behind it.
        {"int64",
         [&] { session->send(Msg::big, int64_t{0x0102030405060708}); },
         0x0303,
         {1, 2, 3, 4, 5, 6, 7, 8, 0x35, 0x36}},
        {"protobuf", [&] { session->send(Msg::login, login); }, 0x0101, bytesOf(login)},
    };
    // One session serves all cases, so the ids run on from 1 to 5. A case that sent two frames
    // would shift those after it.
    uint16_t requestId = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        // The length counts the message id, the request id and the body, but not its own two
        // bytes. The int64 case gives 4 + 10 = 14.
        EXPECT_EQ(requests[0].length, 4 + c.body.size());
        EXPECT_EQ(requests[0].id, c.id);
        EXPECT_EQ(requests[0].requestId, ++requestId);
        EXPECT_EQ(requests[0].body, c.body);
    }
}

TEST_F(SessionTest, RequestIdsRunTo32767ThenStartAgainAtOne) {
    connect();
    // Uses up the ids 1 to 32767, the largest value of a signed 16-bit number. The next id is 1,
    // so 0 is skipped.
    for (int i = 0; i < 32767; ++i) session->send(Msg::plain);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 32767u);
    EXPECT_EQ(requests.front().requestId, 1);
    EXPECT_EQ(requests.back().requestId, 32767);
    session->send(Msg::plain);
    // sent() returns only what was written since it was last called, so index 0 is the newest
    // request here.
    EXPECT_EQ(sent().at(0).requestId, 1);
    // A reset numbers from 1 too.
    session->send(Msg::plain);
    session->reset();
    session->send(Msg::plain);
    auto after = sent();
    // This one was sent before the reset and continues the count; the next was sent after it.
    EXPECT_EQ(after.at(0).requestId, 2);
    EXPECT_EQ(after.at(1).requestId, 1);
}

TEST_F(SessionTest, AFrameTooLongIsRefusedWithoutTakingARequestId) {
    connect();
    // The uid's tag and 3-byte length, behind the 6-byte header, fill the frame to the last byte its length counts.
    auth::LoginRequest longest;
    // The uid has 65527 bytes. With 4 bytes for tag and length the body is 65531, and 4 more for
    // the two ids make 65535, the most a 16-bit length can hold.
    longest.set_uid(std::string(Session::maxFrameSize - 6 - 4, 'a'));
    session->send(Msg::login, longest);
    auth::LoginRequest tooLong;
    // One byte more would need a length of 65536, which no longer fits in 16 bits.
    tooLong.set_uid(std::string(Session::maxFrameSize - 6 - 3, 'a'));
    int calls = 0;
    // The refusal comes as an exception from request() itself. The callback is not called, neither
    // now nor later.
    EXPECT_THROW(session->request(owner, Msg::login, tooLong, [&](const auto&) { ++calls; }), ProgramError);
    session->send(Msg::plain);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].length, 65535);
    EXPECT_EQ(requests[0].requestId, 1);
    EXPECT_EQ(requests[1].id, Msg::plain.id);
    // Id 2 directly follows the longest login, so the refused request used none.
    EXPECT_EQ(requests[1].requestId, 2);
    EXPECT_EQ(calls, 0);
}

TEST_F(SessionTest, MatchesRepliesByRequestIdAcrossSplitChunks) {
    connect();
    std::vector<std::string> got;
    for (int i = 0; i < 3; ++i)
        session->request(owner, Msg::number, i, [&got, i](const RequestResult<int32_t>& result) {
            // A reply without data would show as -1, which no expected entry contains.
            got.push_back(fmt::format("{}:{}", i, result.data.value_or(-1)));
        });
    auto requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    // The replies come in another order; the message id of a reply is not what matches it.
    Bytes third = replyFrame(0x0302, requests[0].requestId, 0, {0, 0, 0, 10});
    Bytes chunk = replyFrame(0x0302, requests[2].requestId, 0, {0, 0, 0, 12}) +
                  replyFrame(0x0302, requests[1].requestId, 0, {0, 0, 0, 11});
    // Three bytes are the whole length and half of the message id, so the cut falls inside a
    // field.
    chunk.insert(chunk.end(), third.begin(), third.begin() + 3);
    serve(chunk);
    EXPECT_EQ(got, (std::vector<std::string>{"2:12", "1:11"}));
    // The frame has 12 bytes, 8 of header and 4 of body. The remaining nine come one at a time,
    // and the callback runs once the last is in.
    for (std::size_t i = 3; i < third.size(); ++i) serve({third[i]});
    EXPECT_EQ(got, (std::vector<std::string>{"2:12", "1:11", "0:10"}));
}

TEST_F(SessionTest, DecodesReplyBodiesByTheResponseType) {
    connect();
    std::optional<RequestResult<auth::ServerTime>> time;
    // Clears the earlier result, sends the request and returns its id. As an argument of
    // replyFrame() it runs before serve(), so the request is waiting when its reply comes. Index 0
    // holds because each earlier request has already been taken from sent().
    auto askTime = [&] {
        time.reset();
        session->request(owner, Msg::serverTime, [&](const auto& result) { time = result; });
        return sent().at(0).requestId;
    };

    auth::ServerTime now;
    now.set_time(1767225600);
    serve(replyFrame(0x0105, askTime(), 0, bytesOf(now)));
    ASSERT_TRUE(time && time->ok() && time->data);
    EXPECT_EQ(time->data->time(), 1767225600);

    // An 8-byte reply is an empty message, with the code as sent.
    serve(replyFrame(0x0105, askTime(), goldNotEnough));
    // An error code does not remove the data: the callback gets both the code and an empty
    // message.
    ASSERT_TRUE(time && time->data);
    EXPECT_EQ(time->errorCode, goldNotEnough);
    EXPECT_FALSE(time->data->has_time());

    {
        // A body that does not decode turns success into serialize.
        CapturedLog log;
        // 0xFF announces a further byte that never comes, so protobuf cannot parse it.
        serve(replyFrame(0x0105, askTime(), 0, {0xFF}));
        ASSERT_TRUE(time);
        EXPECT_EQ(time->errorCode, SystemError::serialize);
        EXPECT_FALSE(time->data);
        // The text in brackets is the one testCatalogue() registers for SystemError::serialize.
        EXPECT_TRUE(log.contains("request:auth.getServerTime, response error:[顺序错误]"));
    }

    std::optional<RequestResult<int32_t>> number;
    auto askNumber = [&] {
        number.reset();
        session->request(owner, Msg::number, 0, [&](const auto& result) { number = result; });
        return sent().at(0).requestId;
    };
    serve(replyFrame(0x0302, askNumber(), 0, {0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(number->data, -2);
    // No body gives no number, and that is no error; a short one does not decode.
    serve(replyFrame(0x0302, askNumber(), 0));
    EXPECT_TRUE(number->ok());
    EXPECT_FALSE(number->data);
    {
        CapturedLog log;
        serve(replyFrame(0x0302, askNumber(), 0, {0, 1}));
        EXPECT_EQ(number->errorCode, SystemError::serialize);
    }

    std::optional<RequestResult<int64_t>> big;
    session->request(owner, Msg::big, int64_t{0}, [&](const auto& result) { big = result; });
    // The highest and the lowest bit are set, which tests the sign and the byte order across all
    // eight bytes.
    serve(replyFrame(0x0303, sent().at(0).requestId, 0, {0x80, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(big->data, std::numeric_limits<int64_t>::min() + 1);

    // A message without a reply body ignores whatever bytes come.
    std::optional<RequestResult<NoBody>> plain;
    session->request(owner, Msg::plain, [&](const auto& result) { plain = result; });
    serve(replyFrame(0x0106, sent().at(0).requestId, 0, {1, 2, 3}));
    EXPECT_TRUE(plain && plain->ok() && !plain->data);
}

// The callback runs inside request(), before connect() is called. The request is dropped and not
// queued, so nothing is sent once the connection is up.
TEST_F(SessionTest, OfflineRequestCallsBackAtOnceWithNetwork) {
    int calls = 0;
    session->request(owner, Msg::number, 5, [&](const RequestResult<int32_t>& result) {
        ++calls;
        EXPECT_EQ(result.errorCode, SystemError::network);
    });
    EXPECT_EQ(calls, 1);
    connect();
    EXPECT_TRUE(sent().empty());
}

TEST_F(SessionTest, MergeSendsNothingWhileTheSameMessageWaits) {
    connect();
    int first = 0;
    int merged = 0;
    session->request(owner, Msg::plain, [&](const auto&) { ++first; });
    // The merged request is not attached to the waiting one: its callback is dropped, and the
    // reply reaches only the first.
    session->request(owner, Msg::plain, [&](const auto&) { ++merged; }, {.merge = true});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    serve(replyFrame(0x0106, requests[0].requestId, 0));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(merged, 0);

    // Without merge both go.
    session->request(owner, Msg::plain, [](const auto&) {});
    session->request(owner, Msg::plain, [](const auto&) {});
    EXPECT_EQ(sent().size(), 2u);

    // A waiting request whose owner has gone does not swallow a new one.
    {
        // The owner ends while its request still waits. Both frames are on the wire, which is why
        // two are counted below.
        Lifetime gone;
        session->request(gone, Msg::number, 1, [](const auto&) {});
    }
    session->request(owner, Msg::number, 2, [](const auto&) {}, {.merge = true});
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(SessionTest, SpinnerShowsPerRequestAndTheFirstReplyHidesIt) {
    Spinner spinner;
    // The session keeps this pointer to a local object until reset() lets go of it at the end of
    // the test.
    session->setRequestView(&spinner);
    connect();
    session->request(owner, Msg::plain, [](const auto&) {});
    session->request(owner, Msg::plain, [](const auto&) {});
    // This request and the send below leave the count alone, so four frames go out and the spinner
    // shows twice.
    session->request(owner, Msg::plain, [](const auto&) {}, {.showView = false});
    session->send(Msg::plain);  // no callback: never touches it
    EXPECT_EQ(spinner.shows, 2);
    auto requests = sent();
    serve(replyFrame(0x0106, requests[0].requestId, 0));
    EXPECT_FALSE(spinner.visible);  // while the second still waits
    // The replies to the request without a view and to the plain send hide nothing, so the count
    // stays at one. The second request is never answered.
    serve(replyFrame(0x0106, requests[2].requestId, 0));
    serve(replyFrame(0x0106, requests[3].requestId, 0));
    EXPECT_EQ(spinner.hides, 1);
    // A reset hides it and lets go of it.
    session->reset();
    // Reset hides the spinner even though it is already hidden, so the count rises from one to
    // two.
    EXPECT_EQ(spinner.hides, 2);
    session->request(owner, Msg::plain, [](const auto&) {});
    EXPECT_EQ(spinner.shows, 2);
}

TEST_F(SessionTest, UnmatchedUnknownAndShortFramesAreSkippedAndTheNextHandled) {
    connect();
    std::vector<ErrorCode> codes;
    session->request(owner, Msg::plain, [&](const auto& result) { codes.push_back(result.errorCode); });
    uint16_t requestId = sent().at(0).requestId;
    // A reply that stops after its request id: it has no error code, so it answers nothing.
    Bytes shortReply;
    // The length 4 covers just the message id and the request id, so the frame is well formed but
    // ends before the error code.
    put16(shortReply, 4);
    put16(shortReply, 0x0106);
    put16(shortReply, requestId);
    CapturedLog log;
    // The short reply carries the id of the waiting request and comes before the real one. The
    // code 7 shows that the request was still waiting afterwards.
    serve(replyFrame(0x0106, 999, 0) + pushFrame(0x7777, {1, 2}) + shortReply + replyFrame(0x0106, requestId, 7));
    EXPECT_EQ(codes, std::vector<ErrorCode>{7});
    EXPECT_TRUE(log.contains("the response has not matched request[999], proto:auth.plain"));
    EXPECT_TRUE(log.contains("id[0x7777] of proto is invalid"));
    EXPECT_TRUE(log.contains("reply of 6 bytes to auth.plain is shorter than its header"));
    EXPECT_TRUE(session->isConnected());
}

TEST_F(SessionTest, HookSeesEveryMatchedReplyAfterItsCallback) {
    connect();
    std::vector<std::string> order;
    session->setRequestCallback([&](const MessageDef& message, ErrorCode code) {
        order.push_back(fmt::format("hook {} {}", message.fullname, code));
    });
    session->request(owner, Msg::plain, [&](const auto&) { order.push_back("callback"); });
    // The first reply has an error code and still reaches the hook. The second matches no request,
    // so the hook is not called for it.
    serve(replyFrame(0x0106, sent().at(0).requestId, 7) + replyFrame(0x0106, 999, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "hook auth.plain 7"}));
}

TEST_F(SessionTest, CallbackOfAGoneOwnerIsSkipped) {
    connect();
    int calls = 0;
    {
        // The request goes out while its owner lives, and the owner ends before the reply. The
        // reply is still matched, but the callback is skipped.
        Lifetime window;
        session->request(window, Msg::plain, [&](const auto&) { ++calls; });
    }
    serve(replyFrame(0x0106, sent().at(0).requestId, 0));
    EXPECT_EQ(calls, 0);
}

}  // namespace ondavel::test
