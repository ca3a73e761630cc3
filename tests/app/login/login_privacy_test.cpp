// The password and the tokens of a login never reach the log, and the remembered password lies sealed.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/preferences.h"
#include "engine/io/secure_preferences.h"
#include "login_fixture.h"
#include "proto/auth.pb.h"

namespace ondavel {
namespace {

using test::LoginTest;

// Every line logged while it lives, whatever its level.
class AllLines {
public:
    AllLines() : _threshold(Log::threshold()) {
        Log::setThreshold(LogLevel::debug);
        _previous = Log::setSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (_previous) _previous(level, line);
        });
    }
    ~AllLines() {
        Log::setSink(std::move(_previous));
        Log::setThreshold(_threshold);
    }
    bool mention(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    LogLevel _threshold;
    Log::Sink _previous;
};

bool anyFileHolds(const std::filesystem::path& folder, const std::string& secret) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.find(secret) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST_F(LoginTest, NoPasswordOrTokenIsLoggedOrWrittenInTheClear) {
    AllLines log;
    // A login to the end, through the creation of a role.
    loginToRole(0);
    login().createRole({.nickname = "XYZ1000", .avatar = 1});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1U);
    auth::LoginResponse role;
    role.set_role_id(5);
    serve(test::replyFrame(requests[0].id, requests[0].requestId, 0, test::bytesOf(role)));
    ASSERT_EQ(test::handedRole(), 5);
    ASSERT_TRUE(preferences().flush());

    EXPECT_FALSE(log.lines.empty());
    for (const std::string secret : {"Secr3tPw", "tok-9f8e7d", "wxplacehold123", "pwd="})
        EXPECT_FALSE(log.mention(secret)) << secret;
    const auto& folder = app.engine().files().writablePath();
    EXPECT_FALSE(anyFileHolds(folder, "Secr3tPw"));
    // It is there all the same, for the next start.
    SecurePreferences reread(folder / App::PREFERENCES_FILE);
    EXPECT_EQ(reread.getString("pwd"), "Secr3tPw");
    EXPECT_EQ(reread.getString("account"), "alice");
}

}  // namespace ondavel
