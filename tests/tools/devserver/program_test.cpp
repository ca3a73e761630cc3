// The ondavel-devserver program itself, as the run script and the checks start it.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "child_process.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "lib/http/http_client.h"
#include "lib/http/web_api.h"
#include "lib/http/web_api_feedback.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel::test {
namespace {

using Json = nlohmann::json;

// A missing or broken file gives a discarded value instead of an exception, so callers must check
// the result, as the test does with is_object().
Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

// Takes the place of the client's request spinner and tips. Hiding the spinner counts as an
// answer, and the tips are kept to explain a failure.
class SilentFeedback final : public WebApiFeedback {
public:
    void showRequest() override {}
    void hideRequest() override { ++answers; }
    void showTip(const std::string& text) override { tips += text; }
    int answers = 0;
    std::string tips;
};

TEST(DevServerProgram, WritesTheClientsSettingsPrintsReadyAndServesThem) {
    const auto settingsFile = scratchDir() / "fish" / "res" / "global.json";
    ChildProcess program(DEVSERVER_PROGRAM, {"--settings", settingsFile.string(), "--seed", "7", "--robots", "2",
                                             "--update-dir", scratchDir().string()});
    ASSERT_TRUE(program.started());
    // Waits for the program's first line. The settings are read straight after it, so they must be
    // complete before "ready" is printed.
    ASSERT_EQ(program.readLine(), "ready");

    const Json settings = readJson(settingsFile);
    const Json packaged = readJson(std::filesystem::path(RESOURCE_DIR) / "global.json");
    ASSERT_TRUE(settings.is_object());
    // No packaged key may be lost, and all but the seven that the server fills in must keep their
    // packaged value.
    for (const auto& [key, value] : packaged.items()) {
        ASSERT_TRUE(settings.contains(key)) << key;
        if (key != "authUrl" && key != "shopUrl" && key != "apiKey" && key != "updateKey" && key != "appKey" &&
            key != "sdkUrl" && key != "relayUrl") {
            EXPECT_EQ(settings[key], value) << key;
        }
    }
    const std::string base = settings.value("authUrl", "");
    // Any port will do, but the slash at the end is needed, since the other addresses are made by
    // appending to this one.
    EXPECT_TRUE(std::regex_match(base, std::regex(R"(http://127\.0\.0\.1:\d+/)"))) << base;
    EXPECT_EQ(settings["shopUrl"], base);
    // The account system and its relay on the same server, signed with a key of their own.
    EXPECT_EQ(settings["sdkUrl"], base + "zembo/api.php");
    EXPECT_EQ(settings["relayUrl"], base + "zembo/login.php");
    EXPECT_TRUE(std::regex_match(settings.value("appKey", ""), std::regex("[0-9a-f]{32}")));
    const std::string key = settings.value("apiKey", "");
    EXPECT_EQ(key.size(), 24u);
    // The hot update's public key, in base64.
    EXPECT_EQ(settings.value("updateKey", "").size(), 44u);
    // It holds the key, so only its owner may read it.
    using std::filesystem::perms;
    // Only the group and other bits are looked at: mode 0600 leaves none, while 0640 would leave
    // 0040 and fail.
    EXPECT_EQ(std::filesystem::status(settingsFile).permissions() & (perms::group_all | perms::others_all),
              perms::none);

    // The client, given these settings, is answered.
    Engine engine{{.clock = std::make_shared<ManualClock>()}};
    HttpClient http;
    SilentFeedback feedback;
    WebApi api(http, {.shopUrl = base + "api.php", .pid = 1, .channelId = 0, .apiKey = key}, feedback,
               [](std::string_view textKey) { return std::string(textKey); });
    Lifetime owner;
    bool answered = false;
    api.request(owner, {.method = "getSwitchStatus"}, [&](const Json&) { answered = true; });
    // Waits for the spinner to be hidden, not for the callback, so that a refused request ends the
    // wait too and its tip is shown by the check below.
    test::waitUntil([&] { return feedback.answers != 0; }, [&] { engine.step(0); });
    EXPECT_TRUE(answered) << feedback.tips;

    program.terminate();
    // Being told to stop must lead to an ordinary exit with status 0.
    EXPECT_EQ(program.wait(), 0);
}

TEST(DevServerProgram, AnswersHelpAndRefusesWhatItDoesNotKnow) {
    ChildProcess help(DEVSERVER_PROGRAM, {"--help"});
    // Output is read to its end before waiting, so the program cannot hang on a full pipe.
    const std::string text = help.readAll();
    for (const char* flag : {"--settings", "--seed", "--robots", "--update-dir"})
        EXPECT_NE(text.find(flag), std::string::npos) << flag;
    EXPECT_EQ(help.wait(), 0);

    const std::string settings = (scratchDir() / "global.json").string();
    // Three refusals: an unknown flag, a missing --settings and a negative number of robots.
    for (const auto& arguments :
         {std::vector<std::string>{"--settings", settings, "--bogus"}, std::vector<std::string>{"--seed", "3"},
          std::vector<std::string>{"--settings", settings, "--robots", "-1"}}) {
        ChildProcess refused(DEVSERVER_PROGRAM, arguments);
        // Nothing may be printed on standard output, above all no "ready", which a caller would
        // take for a running server.
        EXPECT_EQ(refused.readAll(), "") << arguments.back();
        auto code = refused.wait();
        ASSERT_TRUE(code.has_value());
        EXPECT_NE(*code, 0) << arguments.back();
    }
    // Two of the refused command lines name this file, so its absence shows that arguments are
    // checked before anything is written.
    EXPECT_FALSE(std::filesystem::exists(settings));
}

}  // namespace
}  // namespace ondavel::test
