/*
 * Checks fetchInto, which continues a file that already holds its first five bytes, against a
 * LocalServer that honours ranges and a RawServer that ignores them. fetch writes that start, asks
 * for the rest and runs frames until the answer is there.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "lib/http/http_client.h"
#include "lib/http/http_test.h"
#include "lib/http/local_server.h"
#include "lib/http/raw_server.h"
#include "support/paths.h"

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FetchInto : public HttpTest {
protected:
    // Answers "/ranged" with the range asked for.
    LocalServer server{[](httplib::Server& routes) {
        routes.Get("/ranged", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("0123456789", "text/plain");
        });
    }};
    fs::path file = scratchDir() / "asset.upd";
    Answers answers;

    // serve runs on every round of the wait, so a test can work a RawServer by hand while the
    // client goes on; LocalServer needs no such help.
    void fetch(const std::string& url, std::uint64_t limit, const std::function<void()>& serve = [] {}) {
        std::ofstream(file, std::ios::binary) << "01234";
        HttpRequest request{.url = url, .range = ByteRange{.first = 5, .last = 10}};
        http.fetchInto(owner, request, file, limit, answers.collect());
        ASSERT_TRUE(pumpUntil([&] {
            serve();
            return answers.arrived();
        }));
    }
};

TEST_F(FetchInto, AppendsARangeAndStartsAfreshOnAWholeReply) {
    fetch(server.url("/ranged"), 10);
    EXPECT_EQ(answers.last().status, 206);
    EXPECT_EQ(readFile(file), "0123456789");

    // A server that ignores the range sends the whole resource.
    RawServer whole;
    bool answered = false;
    // Otherwise the first answer would still count as arrived and end the wait at once.
    answers = {};
    fetch(whole.url("/whole"), 10, [&] {
        if (answered || !whole.accept() || !whole.readRequest()) return;
        whole.write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n0123456789");
        whole.hangUp();
        answered = true;
    });
    EXPECT_EQ(answers.last().status, 200);
    EXPECT_EQ(readFile(file), "0123456789");
}

TEST_F(FetchInto, StopsAtItsLimit) {
    // The limit is for the whole file: five bytes are there, so only three of the five sent are
    // added.
    fetch(server.url("/ranged"), 8);
    EXPECT_FALSE(answers.last().ok());
    EXPECT_EQ(readFile(file), "01234567");
}

}  // namespace
}  // namespace ondavel::test
