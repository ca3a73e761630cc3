#include "fuzz/web_reply_case.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/models/login/login_records_json.h"
#include "lib/http/api_reply.h"
#include "lib/http/json_integer.h"

namespace ondavel::test {
namespace {

void check(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "web reply case: %s\n", promise);
    std::abort();
}

// Every record of the login road from one value, as the replies of its methods give them.
void readRecords(const nlohmann::json& data) {
    if (auto info = readAuthInfo(data); info && info->serverList) {
        for (const ServerInfo& server : *info->serverList) {
            check(!server.addr.empty(), "an offered server has an address");
            check(server.port != 0, "an offered server has a port");
        }
    }
    readFuncStatus(data);
    readNoticeInfo(data);
    readCustomerData(data);
    readDownType(data);
    readLoginType(data);
    readZemboUserData(data);
    readChannelLogin(data);
}

}  // namespace

void runWebReplyCase(std::string_view body) {
    const auto reply = ApiReply::parse(body);
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!reply) return;
    check(json.is_object(), "a reply is a JSON object");
    check(jsonInteger(json.at("errorCode")) == reply->errorCode, "a reply's code is its errorCode");
    readRecords(reply->data);
    // A channel's login result arrives whole, not under `data`.
    readRecords(json);
}

}  // namespace ondavel::test
