/*
 * Runs HttpClient against servers on this machine and checks what its callbacks receive.
 * LocalServer serves the routes below for ordinary exchanges, while RawServer lets a test write a
 * reply byte by byte, so that it can stall, break off or be malformed. A request is started with
 * an owner and a callback, and its answer comes in a later frame. The tests therefore run frames,
 * with pumpUntil until a condition holds or with step to move the clock by a number of seconds,
 * and then read the response out of an Answers object.
 */
#include "lib/http/http_client.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lib/http/http_test.h"
#include "lib/http/local_server.h"
#include "lib/http/raw_server.h"
#include "support/paths.h"

namespace ondavel {
namespace {

using test::Answers;
using test::LocalServer;
using test::RawServer;

// Each byte is the digit of its own offset, so a body shows which range was served: bytes 2 to 5
// are "2345".
constexpr const char* digits = "0123456789";

void routes(httplib::Server& server) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Signature", "c2lnbmVk");
        res.set_content("hello", "text/plain");
    });
    server.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    // Serves ranges itself, and tells which range it was asked for.
    server.Get("/digits", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Asked-Range", req.get_header_value("Range"));
        res.set_content(digits, "application/octet-stream");
    });
    // Sends back the form as the server decoded it, so that the test checks the meaning of what
    // was sent and not one particular escaping. Of several fields with one name, only the last
    // would be kept.
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& [name, value] : req.params) fields[name] = value;
        nlohmann::json echo{{"fields", fields},
                            {"type", req.get_header_value("Content-Type")},
                            {"length", req.get_header_value("Content-Length")}};
        res.set_content(echo.dump(), "application/json");
    });
}

// A file that cannot be opened reads as an empty string, so a test that has to tell a missing file
// from an empty one asks exists() as well.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the contents are on disk
// before the caller goes on.
void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

class HttpClientTest : public test::HttpTest {};

TEST_F(HttpClientTest, GetsBodiesStatusesAndHeaders) {
    LocalServer server(routes);
    Answers hello, moved, missing;
    http.get(owner, server.url("/hello"), hello.collect());
    http.get(owner, server.url("/old"), moved.collect());
    http.get(owner, server.url("/missing"), missing.collect());
    ASSERT_TRUE(pumpUntil([&] { return hello.arrived() && moved.arrived() && missing.arrived(); }));

    EXPECT_TRUE(hello.last().ok());
    EXPECT_EQ(hello.last().status, 200);
    EXPECT_EQ(hello.last().body, "hello");
    // The server sent this as X-Signature: header names are found whatever their case.
    EXPECT_EQ(hello.last().headers.find("x-signature"), "c2lnbmVk");

    EXPECT_EQ(moved.last().status, 200);
    EXPECT_EQ(moved.last().body, "hello");
    // The headers are those of the final reply only. Location came with the redirect and must not
    // be left over from it.
    EXPECT_FALSE(moved.last().headers.contains("Location"));

    // An error status is an answer, but not a good one.
    EXPECT_TRUE(missing.last().answered());
    EXPECT_FALSE(missing.last().ok());
    EXPECT_EQ(missing.last().status, 404);
    EXPECT_EQ(missing.last().body, "no such thing");
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpClientTest, PostsFormsWithTheirTypeAndLength) {
    LocalServer server(routes);
    Answers filled, empty;
    // The value holds the form's own separators. Sent unescaped, it would reach the server as two
    // fields, name = "a" and b = "c d".
    http.postForm(owner, server.url("/echo"), FormFields{{"name", "a&b=c d"}, {"n", "1"}}, filled.collect());
    http.postForm(owner, server.url("/echo"), FormFields{}, empty.collect());
    ASSERT_TRUE(pumpUntil([&] { return filled.arrived() && empty.arrived(); }));

    ASSERT_TRUE(filled.last().ok());
    auto echo = nlohmann::json::parse(filled.last().body);
    EXPECT_EQ(echo["fields"], (nlohmann::json{{"name", "a&b=c d"}, {"n", "1"}}));
    EXPECT_EQ(echo["type"], "application/x-www-form-urlencoded");
    ASSERT_TRUE(empty.last().ok());
    // An empty form still states its length. The echo holds the header's text, hence "0" and not a
    // number.
    EXPECT_EQ(nlohmann::json::parse(empty.last().body)["length"], "0");
}

TEST_F(HttpClientTest, AsksForByteRanges) {
    LocalServer server(routes);
    struct Case {
        ByteRange range;
        const char* asked;
        const char* body;
    };
    // Both ends of a range are inclusive, so {2, 5} is four bytes. Without a last byte, the range
    // runs to the end of the resource.
    for (const Case& c : {Case{{2, 5}, "bytes=2-5", "2345"}, Case{{7, std::nullopt}, "bytes=7-", "789"}}) {
        Answers answer;
        http.send(owner, {.url = server.url("/digits"), .range = c.range}, answer.collect());
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived(); }));
        EXPECT_EQ(answer.last().status, 206) << c.asked;
        EXPECT_EQ(answer.last().headers.find("X-Asked-Range"), c.asked);
        EXPECT_EQ(answer.last().body, c.body);
    }
}

// The three downloads build on each other: the first leaves the old target alone, the second
// breaks off and leaves four bytes in the part file, and the third goes on from those.
TEST_F(HttpClientTest, DownloadReplacesItsTargetOnlyWhenWholeAndResumesWhatBrokeOff) {
    LocalServer server(routes);
    auto target = test::scratchDir() / "digits.bin";
    const auto part = HttpClient::partFile(target);
    writeFile(target, "old");

    Answers missing;
    http.download(owner, {.url = server.url("/missing")}, target, missing.collect());
    ASSERT_TRUE(pumpUntil([&] { return missing.arrived(); }));
    EXPECT_EQ(missing.last().status, 404);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_FALSE(std::filesystem::exists(part)) << "an error page is no part of the file";

    RawServer cut;
    Answers broken;
    http.download(owner, {.url = cut.url("/digits")}, target, broken.collect());
    ASSERT_TRUE(pumpUntil([&] { return cut.accept() && cut.readRequest(); }));
    // Announces ten bytes and delivers four. Only the stated length lets the client tell this from
    // a complete reply when the connection closes.
    cut.write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123");
    cut.hangUp();
    ASSERT_TRUE(pumpUntil([&] { return broken.arrived(); }));
    EXPECT_EQ(broken.last().outcome, HttpOutcome::broken);
    // The server did say 200, but a transfer that breaks off reports failedStatus in its place.
    EXPECT_EQ(broken.last().status, HttpResponse::failedStatus);
    EXPECT_FALSE(broken.last().ok());
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(readFile(part), "0123");

    Answers resumed;
    std::vector<HttpProgress> progress;
    // This is another server than the one that hung up: the part is found by the target's path,
    // not by the address. It holds four bytes, so the request asks for "bytes=4-" and the reply
    // brings the remaining six.
    http.download(owner,
                  {.url = server.url("/digits"), .onProgress = [&](const HttpProgress& p) { progress.push_back(p); }},
                  target, resumed.collect());
    ASSERT_TRUE(pumpUntil([&] { return resumed.arrived(); }));
    ASSERT_TRUE(resumed.last().ok());
    EXPECT_EQ(resumed.last().status, 206);
    EXPECT_EQ(resumed.last().headers.find("X-Asked-Range"), "bytes=4-");
    // The bytes of a download go to the file, so the response itself carries no body.
    EXPECT_EQ(resumed.last().body, "");
    EXPECT_EQ(readFile(target), digits);
    EXPECT_FALSE(std::filesystem::exists(part));
    ASSERT_FALSE(progress.empty());
    // Progress counts the whole file, with what an earlier attempt left: 4 + 6 = 10, although this
    // reply carried only six bytes.
    EXPECT_EQ(progress.back().received, 10u);
    EXPECT_EQ(progress.back().total, 10u);
}

TEST_F(HttpClientTest, DownloadStartsAfreshWhenItsPartCannotBeResumed) {
    struct Case {
        const char* reply;
        int status;
        const char* target;  // null: none
    };
    const Case cases[] = {
        // A server that ignores the range sends everything again.
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789", 200, digits},
        // One that cannot serve it says so; the part must go, or every later attempt fails the same way.
        {"HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\n\r\n", 416, nullptr},
    };
    for (const Case& c : cases) {
        auto target = test::scratchDir() / "digits.bin";
        // Four bytes that do not match the real contents. They make the client ask from byte 4,
        // and if the full reply were appended to them the target would read "XXXX0123456789".
        writeFile(HttpClient::partFile(target), "XXXX");
        RawServer server;
        Answers answer;
        http.download(owner, {.url = server.url("/digits")}, target, answer.collect());
        ASSERT_TRUE(pumpUntil([&] { return server.accept() && server.readRequest(); }));
        EXPECT_NE(server.request().find("Range: bytes=4-\r\n"), std::string::npos) << server.request();
        server.write(c.reply);
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived(); }));
        EXPECT_EQ(answer.last().status, c.status);
        EXPECT_FALSE(std::filesystem::exists(HttpClient::partFile(target)));
        if (c.target) {
            EXPECT_EQ(readFile(target), c.target);
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
}

TEST_F(HttpClientTest, ReportsFailuresAsFailuresOnTheNextFrame) {
    RawServer refusing(RawServer::Mode::refusing);
    struct Case {
        std::string url;
        HttpOutcome outcome;
    };
    const Case cases[] = {
        {refusing.url("/"), HttpOutcome::refused},     {"file:///etc/hostname", HttpOutcome::badUrl},
        {"ftp://127.0.0.1/file", HttpOutcome::badUrl}, {"http://", HttpOutcome::badUrl},
        {"127.0.0.1/no-scheme", HttpOutcome::badUrl},
    };
    for (const Case& c : cases) {
        Answers answer;
        http.get(owner, c.url, answer.collect());
        EXPECT_FALSE(answer.arrived()) << "never from inside the call";
        // A bad address needs no network, so a single frame is enough. How many frames a refused
        // connection takes depends on the system, so that case has only pumpUntil to wait with.
        if (c.outcome == HttpOutcome::badUrl) {
            step(0);
            EXPECT_TRUE(answer.arrived()) << "on the next frame: " << c.url;
        }
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived(); })) << c.url;
        EXPECT_EQ(answer.count(), 1u);
        EXPECT_EQ(answer.last().outcome, c.outcome) << c.url;
        EXPECT_EQ(answer.last().status, HttpResponse::failedStatus);
        EXPECT_FALSE(answer.last().ok());
    }
}

TEST_F(HttpClientTest, TrustsCertificatesOnlyFromItsAuthoritiesAndForTheirHost) {
    LocalServer server(routes, LocalServer::Tls::on);
    // Sends one request and waits for it. Without an answer there is nothing for last() to return,
    // so a default response is handed back after the failure has been noted.
    auto get = [&](const std::string& url) {
        Answers answer;
        http.get(owner, url, answer.collect());
        EXPECT_TRUE(pumpUntil([&] { return answer.arrived(); })) << url;
        return answer.arrived() ? answer.last() : HttpResponse{};
    };
    // The system does not know the server's authority.
    HttpResponse unknown = get(server.url("/hello"));
    EXPECT_EQ(unknown.outcome, HttpOutcome::tls);
    EXPECT_EQ(unknown.status, HttpResponse::failedStatus);
    // The body stays empty because the connection is given up at the certificate, before any reply
    // is read.
    EXPECT_EQ(unknown.body, "");

    // Applies to the requests made after it, so the same address that failed above now succeeds.
    http.trustOnly(server.authorityFile());
    HttpResponse trusted = get(server.url("/hello"));
    EXPECT_TRUE(trusted.ok());
    EXPECT_EQ(trusted.status, 200);
    EXPECT_EQ(trusted.body, "hello");
    EXPECT_EQ(trusted.headers.find("X-Signature"), "c2lnbmVk");

    // The certificate names 127.0.0.1, not localhost.
    std::string byName = server.url("/hello");
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    HttpResponse otherHost = get(byName);
    EXPECT_EQ(otherHost.outcome, HttpOutcome::tls);
    EXPECT_EQ(otherHost.status, HttpResponse::failedStatus);
}

TEST_F(HttpClientTest, AReplyHeadThatTakesMoreThanFifteenSecondsFails) {
    // Neither reply completes its head: the first sends nothing, and the second lacks the empty
    // line that ends the headers. Some header lines arriving does not extend the limit.
    for (const char* head : {"", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"}) {
        SCOPED_TRACE(head);
        RawServer slow;
        Answers answer;
        http.get(owner, slow.url("/"), answer.collect());
        ASSERT_TRUE(pumpUntil([&] { return slow.accept() && slow.readRequest(); }));
        slow.write(head);
        // Fourteen seconds pass without an answer; the single step after the check makes it
        // fifteen, and the request fails.
        for (int second = 1; second < 15; ++second) step(1);
        EXPECT_FALSE(answer.arrived());
        step(1);
        ASSERT_TRUE(answer.arrived());
        EXPECT_EQ(answer.last().outcome, HttpOutcome::timedOut);
        // A time-out in the head reports failedStatus, whereas one in the body, as in the next
        // test, reports timedOutStatus.
        EXPECT_EQ(answer.last().status, HttpResponse::failedStatus);
        EXPECT_EQ(http.pendingCount(), 0u);
    }
}

TEST_F(HttpClientTest, ABodyThatStallsForItsIdleTimeFailsAndEveryByteRestartsIt) {
    RawServer trickle;
    Answers answer;
    std::uint64_t received = 0;
    http.send(owner, {.url = trickle.url("/"), .onProgress = [&](const HttpProgress& p) { received = p.received; }},
              answer.collect());
    ASSERT_TRUE(pumpUntil([&] { return trickle.accept() && trickle.readRequest(); }));
    // Within the limit for the head, and it must not count towards the body's idle time: with the
    // 15 s that follow it would make 25 s, more than the body is allowed.
    step(10);
    trickle.write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nab");
    // The bytes must have reached the client before the clock moves on, since it is their arrival
    // that restarts the idle time.
    ASSERT_TRUE(pumpUntil([&] { return received == 2; }));
    step(15);
    trickle.write("c");
    ASSERT_TRUE(pumpUntil([&] { return received == 3; }));
    step(15);
    EXPECT_FALSE(answer.arrived()) << "40 s since the request, 15 s since its last byte";
    // Makes 20 s since the "c" came, which is where the idle time has run out.
    step(5);
    ASSERT_TRUE(answer.arrived());
    EXPECT_EQ(answer.last().outcome, HttpOutcome::timedOut);
    EXPECT_EQ(answer.last().status, HttpResponse::timedOutStatus);
    // What had arrived is handed over with the failure: three of the six bytes announced.
    EXPECT_EQ(answer.last().body, "abc");

    // What comes after the time-out goes nowhere.
    trickle.write("def");
    // Gives the late bytes ten frames in which they could cause a second answer.
    for (int frame = 0; frame < 10; ++frame) step(0);
    EXPECT_EQ(answer.count(), 1u);
}

TEST_F(HttpClientTest, RepliesThatBreakOffOrAreNoHttpFail) {
    struct Case {
        const char* what;
        const char* reply;
        int status;
        const char* body;
    };
    // A null body marks the replies that must not be ok. The first case is the complete one, to
    // compare with the third: a chunked body ends with a chunk of size 0, and without it even five
    // whole bytes of "hello" count as a failure, because more might have followed.
    const Case cases[] = {
        {"whole, in chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 200,
         "hello"},
        {"short of its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123", HttpResponse::failedStatus,
         nullptr},
        {"without its last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
         HttpResponse::failedStatus, nullptr},
        {"cut in its head", "HTTP/1.1 200 OK\r\nContent-Le", HttpResponse::failedStatus, nullptr},
        {"garbage for a status line", "SSH-2.0-OpenSSH\r\n\r\nhello", HttpResponse::failedStatus, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawServer server;
        Answers answer;
        http.get(owner, server.url("/"), answer.collect());
        ASSERT_TRUE(pumpUntil([&] { return server.accept() && server.readRequest(); }));
        server.write(c.reply);
        // Closing the connection is what makes the short replies fail at once; left open, they
        // would have to wait for a time-out.
        server.hangUp();
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived(); }));
        EXPECT_EQ(answer.last().status, c.status);
        EXPECT_EQ(answer.last().ok(), c.body != nullptr);
        if (c.body) {
            EXPECT_EQ(answer.last().body, c.body);
        }
    }
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyToHttpAndHttps) {
    const auto secret = test::scratchDir() / "secret.txt";
    writeFile(secret, "not for the web");
    RawServer elsewhere;
    // Cuts the http prefix off the address to keep the port, so the ftp redirect leads to a port
    // that really listens and would notice a connection.
    const std::string ftp = "ftp://127.0.0.1:" + elsewhere.url("").substr(std::string("http://127.0.0.1:").size());
    for (const std::string& location : {"file://" + secret.string(), ftp + "/file"}) {
        SCOPED_TRACE(location);
        RawServer server;
        Answers answer;
        http.get(owner, server.url("/"), answer.collect());
        ASSERT_TRUE(pumpUntil([&] { return server.accept() && server.readRequest(); }));
        server.write("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived(); }));
        // The 302 is not handed over as an answer either: a redirect that may not be followed
        // fails the whole request.
        EXPECT_FALSE(answer.last().answered());
        EXPECT_EQ(answer.last().status, HttpResponse::failedStatus);
        EXPECT_EQ(answer.last().body.find("not for the web"), std::string::npos);
    }
    // No connection came in, so the ftp address was turned down before anything was sent to it.
    EXPECT_FALSE(elsewhere.accept());
}

TEST_F(HttpClientTest, AnswersOnlyOwnersThatLiveAndAreNotPaused) {
    LocalServer server(routes);
    int unwanted = 0;
    auto gone = std::make_unique<Lifetime>();
    http.get(*gone, server.url("/hello"), [&](const HttpResponse&) { ++unwanted; });
    // The owner dies while its request is still under way; the callback must then never run.
    gone.reset();
    HttpRequestId cancelled = http.get(owner, server.url("/hello"), [&](const HttpResponse&) { ++unwanted; });
    http.cancel(cancelled);
    EXPECT_FALSE(http.isPending(cancelled));
    // The id is no longer pending, and cancelling it again must change nothing.
    http.cancel(cancelled);
    Answers live;
    // Started after the other two and sent to the same route, so that waiting for it gives their
    // answers time to turn up.
    http.get(owner, server.url("/hello"), live.collect());
    ASSERT_TRUE(pumpUntil([&] { return live.arrived(); }));
    EXPECT_EQ(unwanted, 0);
    EXPECT_EQ(http.pendingCount(), 0u);

    // A paused owner's answer waits for it.
    Lifetime paused;
    paused.setPaused(true);
    Answers waiting;
    // A bad address is normally answered on the next frame, so two frames without an answer show
    // that the pause is what holds it back.
    http.get(paused, "not an address", waiting.collect());
    step(0);
    step(0);
    EXPECT_FALSE(waiting.arrived());
    paused.setPaused(false);
    step(0);
    EXPECT_EQ(waiting.count(), 1u);
}

TEST_F(HttpClientTest, AnswersMayDropTheirOwnerOtherRequestsOrTheClient) {
    const std::string bad = "not an address";
    std::vector<std::string> calls;
    auto controller = std::make_unique<Lifetime>();
    // Destroys the owner of the very request being answered. The owner's second request is due in
    // the same frame and has to be dropped, so the client must look at the owner again before each
    // callback.
    http.get(*controller, bad, [&](const HttpResponse&) {
        calls.emplace_back("drops its owner");
        controller.reset();
    });
    http.get(*controller, bad, [&](const HttpResponse&) { calls.emplace_back("owner gone"); });
    HttpRequestId later = 0;
    // Takes later by reference because that request is only made after this one: its id is still 0
    // here and is filled in by the time the callback runs.
    http.get(owner, bad, [&](const HttpResponse&) {
        calls.emplace_back("cancels and starts");
        http.cancel(later);
        http.get(owner, bad, [&](const HttpResponse&) { calls.emplace_back("started inside"); });
    });
    later = http.get(owner, bad, [&](const HttpResponse&) { calls.emplace_back("cancelled"); });
    step(0);
    // Answers come in the order in which the requests were made. The one started inside a callback
    // is missing, although its address is bad as well: it has to wait for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"drops its owner", "cancels and starts"}));
    step(0);
    EXPECT_EQ(calls.back(), "started inside");

    auto client = std::make_unique<HttpClient>();
    client->get(owner, bad, [&](const HttpResponse&) {
        calls.emplace_back("drops the client");
        // Destroys the client while it is handing out answers. After this callback returns it must
        // not touch its own members, nor go on to the request made below.
        client.reset();
    });
    client->get(owner, bad, [&](const HttpResponse&) { calls.emplace_back("after the client"); });
    step(0);
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls.back(), "drops the client");
}

}  // namespace
}  // namespace ondavel
