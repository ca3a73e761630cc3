/*
 * Starts a real Client on the shipped package with a scratch folder as its writable one, and
 * checks what start-up leaves behind: the settings, the first screen, the volumes and the
 * developer keys. A test first writes the files and sets the flags it needs, because start()
 * builds the Client and start-up reads them there. After that, time moves only through run() and
 * keys come in through release(). The engine, the views and the settings are reached through
 * global accessors, so a test that starts several clients destroys the old one before it builds
 * the next.
 */
#include "app/startup/client.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/sdk_bridge.h"
#include "app/script/script_host.h"
#include "app/views/game_scene.h"
#include "app/views/start_view/start_view_name.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/secure_preferences.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/key_dispatcher.h"
#include "support/gl_fixture.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The folder that holds res, not res itself: the files are looked up from there by names such as
// res/global.json.
const fs::path kPackage = test::resDir().parent_path();

// The stream is a temporary, so the file is flushed and closed when the statement ends and a
// client started next reads it whole. Binary mode keeps the bytes as given.
void write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The native bridge as a channel build's would answer.
struct FakeBridge : SdkBridge {
    // Two counters, so a test can tell which of the two ways out was taken.
    int exits = 0;
    int defaultExits = 0;
    // Empty stands for a channel that gives no address.
    std::optional<std::string> authUrl;

    void exit() override { ++exits; }
    void defaultExit() override { ++defaultExits; }
    // This number and the next differ, so a mix-up of PID and CHANNEL_ID would show.
    int getCurrChannel() override { return 7; }
    int getLogicChannel() override { return 9; }
    std::string getAppName() override { return "渠道捕鱼"; }
    int getVersionCode() override { return 42; }
    std::optional<std::string> getAuthUrl() override { return authUrl; }
};

// Keeps what a script prints and does nothing else. The lines are copied because a string_view
// does not own its text.
struct RecordingHost : ScriptHost {
    std::vector<std::string> lines;
    void print(std::string_view line) override { lines.emplace_back(line); }
    bool shot(const std::string&) override { return false; }
    FrameFigures figures() const override { return {}; }
};

// The login and update screens that later features bring.
class Screen : public ViewBase {};
constexpr ViewName<> LOGIN{"LOGIN_VIEW"};
constexpr ViewName<> UPDATE{"UPDATE_VIEW"};

// Both flags are off by default, so a test names only the one it is about.
struct Settings {
    bool isUpdate = false;
    bool useSdk = false;
};

class Startup : public ::testing::Test {
protected:
    // The volumes are set on a silent device rather than none.
    Startup() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // The new Client is built before the assignment destroys the old one. A test that starts again
    // must therefore call client.reset() first, or two would exist at once.
    Client& start(Platform platform = Platform::windows, bool developer = true) {
        client = std::make_unique<Client>(ClientOptions{
            .packageRoot = kPackage,
            .dataDir = data,
            .platform = platform,
            .clock = clock,
            .developer = developer,
            .prepare =
                [this](App& app) {
                    if (withScreens) {
                        app.views().substitute<Screen>(LOGIN);
                        app.views().substitute<Screen>(UPDATE);
                    } else {
                        app.views().remove(LOGIN.name);
                    }
                    // Handed over as a function that returns the fixture's own bridge, so the test
                    // can read the counters after the client has called it.
                    if (withBridge) app.setSdkBridge([this]() -> SdkBridge& { return bridge; });
                },
        });
        return *client;
    }
    // A file of the writable folder, where the hot update puts what it downloads.
    void store(const std::string& name, std::string_view text) { write(data / "fish" / name, text); }
    // Doubled braces are fmt's escape for plain ones, and a bool is formatted as true or false,
    // which is valid JSON. The addresses end in a slash; start-up adds api.php to them.
    void storeSettings(Settings settings) {
        store("res/global.json", fmt::format(R"({{"language": "cn", "isUpdate": {}, "useSdk": {},
            "authUrl": "https://auth.test/", "shopUrl": "https://shop.test/"}})",
                                             settings.isUpdate, settings.useSdk));
    }
    // A missing value leaves its key out of the file instead of storing a default, which is the
    // case the volume test needs. The folder is made first because no client has run yet.
    void storePreferences(std::optional<int> sound, std::optional<int> music) {
        fs::create_directories(data / "fish");
        SecurePreferences stored(data / "fish" / App::PREFERENCES_FILE);
        if (sound) stored.setInt("sound", *sound);
        if (music) stored.setInt("music", *music);
        ASSERT_TRUE(stored.flush());
    }
    void run(double seconds) {
        // The small margin absorbs the rounding of the added frames: run(0.1) takes six steps, and
        // without it a sum just under 0.1 could bring a seventh.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            clock->advance(1.0 / 60);
            engine().step(1.0 / 60);
        }
    }
    // Sends the release without a press before it: the keys tested here act when they are let go.
    static void release(Key key) { engine().keys().dispatch(KeyEvent{.key = key, .pressed = false}); }
    // Needs a started client, since the host is set on its scene. Call it before the key that
    // plays the script, or the first lines go elsewhere.
    std::shared_ptr<RecordingHost> recordScripts() {
        auto host = std::make_shared<RecordingHost>();
        client->scene().setScriptHost(host);
        return host;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // client goes while the window, the clock and the bridge it uses still exist.
    test::GlWindow window{64, 64};
    const fs::path data = test::scratchDir();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeBridge bridge;
    // Both flags are read while start() runs; changing them later has no effect on a client
    // already started.
    bool withScreens = true;
    bool withBridge = true;
    std::unique_ptr<Client> client;
};

TEST_F(Startup, TheWritableFolderHidesThePackagesFiles) {
    storeSettings({.isUpdate = true});
    store("res/config/lang_cn.json", R"({"common.ok": "好的"})");
    start();
    // The trailing slash counts: std::filesystem does not hold fish/ and fish to be equal paths.
    EXPECT_EQ(client->storagePath(), fs::absolute(data) / "fish/");
    EXPECT_TRUE(global().IS_UPDATE);
    EXPECT_EQ(global().AUTH_URL, "https://auth.test/api.php");
    EXPECT_EQ(_T("common.ok"), "好的");
    // What the writable folder lacks still comes from the package.
    EXPECT_TRUE(engine().files().exists("ui/login/start_bg.png"));
}

TEST_F(Startup, ShowsTheFirstScreenOfItsPlatform) {
    struct Case {
        Platform platform;
        bool isUpdate;
        std::string_view shown;
    };
    // The isUpdate flag decides on Windows and Android only. On mac the login screen comes first
    // even with the flag set.
    for (const Case& c : {Case{Platform::windows, false, START_VIEW.name}, Case{Platform::windows, true, "UPDATE_VIEW"},
                          Case{Platform::android, false, START_VIEW.name}, Case{Platform::android, true, "UPDATE_VIEW"},
                          Case{Platform::mac, true, "LOGIN_VIEW"}, Case{Platform::ios, false, "LOGIN_VIEW"}}) {
        SCOPED_TRACE(fmt::format("{} isUpdate={}", platformName(c.platform), c.isUpdate));
        client.reset();
        storeSettings({.isUpdate = c.isUpdate});
        start(c.platform);
        // All three names are checked for each case, so a second screen open beside the right one
        // fails as well.
        for (std::string_view name : {START_VIEW.name, UPDATE.name, LOGIN.name})
            EXPECT_EQ(viewMgr().isOpen(name), name == c.shown) << name;
    }
}

TEST_F(Startup, TheSplashLeadsToTheLoginScreenAfterASecond) {
    start();
    // 57 frames, just short of the second; the six below bring the total to 63, or 1.05 seconds.
    run(0.95);
    EXPECT_TRUE(viewMgr().isOpen(START_VIEW));
    EXPECT_FALSE(viewMgr().isOpen(LOGIN));
    run(0.1);
    EXPECT_TRUE(viewMgr().isOpen(LOGIN));
    EXPECT_EQ(viewMgr().getViewByName(START_VIEW), nullptr);
}

TEST_F(Startup, TheSplashReadiesTheLoginScreensAtlasesWhileItShows) {
    start();
    EXPECT_FALSE(engine().frames().hasAtlas("ui/common/common.plist"));
    EXPECT_FALSE(engine().frames().hasAtlas("ui/login/login.plist"));
    // The atlases load in the background, so neither is there right after the start. This
    // completes the loads without moving the time, which is why the splash must still be up.
    engine().textures().finishLoads();
    EXPECT_TRUE(viewMgr().isOpen(START_VIEW));
    EXPECT_TRUE(engine().frames().hasAtlas("ui/common/common.plist"));
    EXPECT_TRUE(engine().frames().hasAtlas("ui/login/login.plist"));
}

TEST_F(Startup, WithoutTheLoginScreenTheSplashStays) {
    // Must be set before start(): the login screen is then removed from the views instead of being
    // replaced.
    withScreens = false;
    start();
    // Twice the time after which the splash would have given way.
    run(2);
    EXPECT_TRUE(viewMgr().isOpen(START_VIEW));
    client.reset();
    // On iOS the login screen would come first. With it gone the start still succeeds, and the
    // splash does not step in for it.
    start(Platform::ios);
    EXPECT_EQ(viewMgr().getViewByName(START_VIEW), nullptr);
}

TEST_F(Startup, AppliesTheStoredVolumesWithFullVolumeForWhatIsMissing) {
    struct Case {
        std::optional<int> sound, music;
        float effects, musicVolume;
    };
    // Stored volumes are percentages: 50 becomes 0.5. A stored 0 is silence and must not be taken
    // for a missing value, which gives full volume.
    for (const Case& c :
         {Case{std::nullopt, std::nullopt, 1, 1}, Case{0, std::nullopt, 0, 1}, Case{50, 20, 0.5F, 0.2F}}) {
        // The -1 only labels a missing value in the failure message; it is not stored.
        SCOPED_TRACE(fmt::format("sound={} music={}", c.sound.value_or(-1), c.music.value_or(-1)));
        client.reset();
        // Clears the preferences of the case before, so that a missing value is really missing.
        fs::remove_all(data);
        storePreferences(c.sound, c.music);
        start();
        EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), c.effects);
        EXPECT_FLOAT_EQ(engine().audio().musicVolume(), c.musicVolume);
    }
}

TEST_F(Startup, AChannelBuildTakesTheChannelsValues) {
    storeSettings({.useSdk = true});
    bridge.authUrl = "https://channel.test/";
    start(Platform::ios);
    EXPECT_EQ(global().PID, 7);
    EXPECT_EQ(global().CHANNEL_ID, 9);
    EXPECT_EQ(global().GAME_NAME, "渠道捕鱼");
    EXPECT_EQ(global().VERSION_CODE, 42);
    EXPECT_EQ(global().AUTH_URL, "https://channel.test/api.php");
    // The channel gives one address, and it replaces both the login's and the shop's.
    EXPECT_EQ(global().SHOP_URL, "https://channel.test/api.php");

    // Only iOS gives the address; without one the settings' stay.
    for (Platform platform : {Platform::android, Platform::ios}) {
        client.reset();
        // Turned round on purpose: Android's bridge offers an address that must be ignored, and
        // the iOS one offers none. Both have to end with the addresses of the settings.
        bridge.authUrl = platform == Platform::ios ? std::nullopt : std::optional<std::string>("https://channel.test/");
        start(platform);
        EXPECT_EQ(global().PID, 7);
        EXPECT_EQ(global().AUTH_URL, "https://auth.test/api.php");
        EXPECT_EQ(global().SHOP_URL, "https://shop.test/api.php");
    }
}

TEST_F(Startup, BackExitsOnAndroidAlone) {
    struct Case {
        Platform platform;
        bool useSdk;
        int exits, defaultExits;
    };
    // With the SDK in use the key goes to exit(), without it to defaultExit(), and one release
    // calls one of them once.
    for (const Case& c : {Case{Platform::android, false, 0, 1}, Case{Platform::android, true, 1, 0},
                          Case{Platform::windows, false, 0, 0}, Case{Platform::ios, true, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} useSdk={}", platformName(c.platform), c.useSdk));
        client.reset();
        // Resets the counters by assignment. The object stays the same one, so the function given
        // to the next client still returns it.
        bridge = {};
        storeSettings({.useSdk = c.useSdk});
        start(c.platform);
        release(Key::back);
        EXPECT_EQ(bridge.exits, c.exits);
        EXPECT_EQ(bridge.defaultExits, c.defaultExits);
    }
    // Until the native bridge is registered, BACK does nothing.
    client.reset();
    withBridge = false;
    start(Platform::android);
    // Nothing is compared here: the test passes if the key raises no error.
    release(Key::back);
}

TEST_F(Startup, F6ReloadsTheTextsOnWindowsDeveloperBuildsAlone) {
    struct Case {
        Platform platform;
        bool developer;
        bool reloads;
    };
    for (const Case& c : {Case{Platform::windows, true, true}, Case{Platform::windows, false, false},
                          Case{Platform::android, true, false}, Case{Platform::mac, true, false}}) {
        SCOPED_TRACE(fmt::format("{} developer={}", platformName(c.platform), c.developer));
        client.reset();
        // Written again for each case, because the case before left the changed text in the file.
        store("res/config/lang_cn.json", R"({"common.ok": "好的"})");
        start(c.platform, c.developer);
        // Changed behind the running client's back: the new text can appear only if the key makes
        // it read the file again.
        store("res/config/lang_cn.json", R"({"common.ok": "行"})");
        release(Key::f6);
        EXPECT_EQ(_T("common.ok"), c.reloads ? "行" : "好的");
    }
}

TEST_F(Startup, F9PlaysTheDeveloperScriptOnWindowsDeveloperBuildsAlone) {
    struct Case {
        Platform platform;
        bool developer;
        bool plays;
    };
    for (const Case& c : {Case{Platform::windows, true, true}, Case{Platform::windows, false, false},
                          Case{Platform::ios, true, false}}) {
        SCOPED_TRACE(fmt::format("{} developer={}", platformName(c.platform), c.developer));
        client.reset();
        start(c.platform, c.developer);
        auto host = recordScripts();
        release(Key::f9);
        // Playing is spread over frames, so the script needs some time before its output is
        // checked.
        run(0.1);
        if (!c.plays) {
            EXPECT_TRUE(host->lines.empty());
            continue;
        }
        // The shipped script prints the local date and time.
        ASSERT_EQ(host->lines.size(), 1U);
        // regex_match has to cover the whole line, so anything printed before or after the time
        // would fail.
        EXPECT_TRUE(std::regex_match(host->lines[0], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
            << host->lines[0];
    }
}

TEST_F(Startup, ADeveloperScriptThatDoesNotParsePlaysNothing) {
    // The first line is a good command and the second is not. As nothing may be printed, the
    // script has to be parsed to its end before its first command runs.
    store("debug.drive", "time\nswim someone\n");
    start();
    auto host = recordScripts();
    release(Key::f9);
    run(0.1);
    EXPECT_TRUE(host->lines.empty());
    EXPECT_EQ(client->scene().developerScript(), nullptr);
}

TEST_F(Startup, ADeveloperScriptMayPressF9Itself) {
    // Each playing replaces the one that pressed the key, from inside that one's own command.
    store("debug.drive", "time\nkey f9\n");
    start();
    auto host = recordScripts();
    release(Key::f9);
    run(0.5);
    // One playing prints one line, so ten lines in these 30 frames mean that the script restarted
    // itself at least nine times. A lower bound leaves the exact frames per playing open.
    EXPECT_GE(host->lines.size(), 10U);
}

TEST_F(Startup, AFailedStartUpSaysWhatToFix) {
    // The package folder does not exist here, so start-up fails for want of resources.
    EXPECT_THAT([&] { Client({.packageRoot = data / "nowhere", .dataDir = data, .clock = clock}); },
                ThrowsMessage<ProgramError>(HasSubstr("no resources in")));
    // This copy hides the package's settings, so the broken text is the one read, and the message
    // has to name the file.
    store("res/global.json", "{ not json");
    EXPECT_THAT([&] { start(); }, ThrowsMessage<ProgramError>(HasSubstr("res/global.json")));
    // A constructor that throws never gets its destructor called. The engine must be gone all the
    // same, or the next start in this process would find it.
    EXPECT_FALSE(Engine::exists());
}

}  // namespace
}  // namespace ondavel
