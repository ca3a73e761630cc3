// The update flow against the local server in this process: a published version is installed and the login screen
// shows its texts and pictures; with nothing published the screen passes straight to login; a failure shows its
// box, whose Retry starts over once the box has closed.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ctrls/update_ctrl.h"
#include "app/startup/search_order.h"
#include "app/views/component/edit_box_defaults.h"
#include "app/views/login/login_view.h"
#include "app/views/update/update_view.h"
#include "app/views/update/update_view_name.h"
#include "devserver/dev_server.h"
#include "engine/io/file_system.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "lib/update/assets_mgr.h"
#include "support/app/app_fixture.h"
#include "support/app/screen.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewStartText = "扬帆出海";
// The login screen's backdrop, replaced by a small picture of one colour.
constexpr const char* kBackdrop = "res/ui/login/start_bg.png";
constexpr int kBackdropWidth = 48;
constexpr int kBackdropHeight = 28;
constexpr double kFrame = 1.0 / 60;

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder to publish: the text table with a new caption on the login screen's start button, and a new backdrop.
fs::path textAndPicture(const fs::path& folder) {
    auto texts = nlohmann::json::parse(readText(resDir() / "config/lang_cn.json"));
    texts["LOGIN_START_GAME"] = kNewStartText;
    writeText(folder / "res/config/lang_cn.json", texts.dump());
    Image picture{.width = kBackdropWidth, .height = kBackdropHeight};
    picture.rgba.assign(static_cast<size_t>(kBackdropWidth * kBackdropHeight * 4), 200);
    fs::create_directories((folder / kBackdrop).parent_path());
    EXPECT_TRUE(savePng(picture, (folder / kBackdrop).string()));
    return folder;
}

class UpdateFlowTest : public ::testing::Test {
protected:
    UpdateFlowTest() : clock(*fixture.clock()) {}
    ~UpdateFlowTest() override {
        if (server) server->stop();
    }

    // The client's search order on a storage folder of its own, and the local server publishing `folder` (nothing
    // when none), whose settings the client then reads.
    void start(std::optional<fs::path> folder) {
        storage = scratchDir() / "data" / STORAGE_FOLDER;
        fs::create_directories(storage);
        setSearchOrder(fixture.engine().files(), storage, resDir().parent_path());
        server = std::make_unique<DevServer>(
            DevServerOptions{.settingsFile = storage / "res/global.json", .resourceDir = resDir(), .updateDir = folder},
            clock);
        server->start();
        pkgMgr().reload();
    }

    bool pumpUntil(const std::function<bool()>& done) {
        // The web server answers from its own threads: game time goes no faster than the wall clock.
        server->poll();
        return test::waitPaced(done, kFrame, [this](double dt) {
            clock.advance(dt);
            fixture.engine().step(dt);
            server->poll();
        });
    }

    ViewBase* open(std::string_view name) {
        ViewBase* view = fixture.viewMgr().getViewByName(name);
        return view && !view->closed() ? view : nullptr;
    }
    LoginView* login() { return dynamic_cast<LoginView*>(open(LOGIN_VIEW.name)); }
    ViewBase* failureBox() { return open(UpdateCtrl::FAILURE_BOX); }
    std::string failureText() { return part<HTMLLabel>(*failureBox(), "txtContent").getString(); }

    AppFixture fixture;
    ManualClock& clock;
    std::unique_ptr<DevServer> server;
    fs::path storage;
};

TEST_F(UpdateFlowTest, APublishedTextAndPictureShowOnTheLoginScreenAfterTheUpdate) {
    const fs::path published = textAndPicture(scratchDir());
    start(published);
    const std::string oldStart = _T("LOGIN_START_GAME");
    ASSERT_NE(oldStart, kNewStartText);

    fixture.viewMgr().show(UPDATE_VIEW);
    ASSERT_TRUE(pumpUntil([&] { return login() != nullptr; }));
    EXPECT_EQ(open(UPDATE_VIEW.name), nullptr);

    LoginView& screen = *login();
    EXPECT_EQ(part<Text>(screen, "txtStart").text(), kNewStartText);
    const auto& backdrop = part<ImageView>(screen, "imgBg").picture().frame();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->texture->pixelWidth(), kBackdropWidth);
    EXPECT_TRUE(readText(storage / "res/config/lang_cn.json") == readText(published / "res/config/lang_cn.json"));
    EXPECT_TRUE(fs::exists(storage / UpdateCtrl::VERSION_PATH));
    // The manifest named the patch script, which ran in the installation.
    EXPECT_EQ(fixture.app().runState<EditBoxDefaults>().background, "common/box_12_bg.png");
}

TEST_F(UpdateFlowTest, WithNothingPublishedTheScreenPassesStraightToLogin) {
    start(std::nullopt);
    fixture.viewMgr().show(UPDATE_VIEW);
    auto* screen = dynamic_cast<UpdateView*>(open(UPDATE_VIEW.name));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title().text(), _T("UPDATE_CHECK_TITLE"));

    ASSERT_TRUE(pumpUntil([&] { return login() != nullptr; }));
    EXPECT_EQ(open(UPDATE_VIEW.name), nullptr);
    EXPECT_FALSE(ctrls().get<UpdateCtrl>().hasUpdate());
    // Nothing was installed: the packaged manifest stays the installed one.
    EXPECT_FALSE(fs::exists(storage / UpdateCtrl::VERSION_PATH));
}

TEST_F(UpdateFlowTest, RetryRunsAgainAfterTheBoxClosesAndShowsItAgainWhileItFails) {
    start(textAndPicture(scratchDir()));
    // A file where the update must make the backdrop's folder: nothing can be written there.
    writeText(storage / "res/ui", "in the way");

    fixture.viewMgr().show(UPDATE_VIEW);
    ASSERT_TRUE(pumpUntil([&] { return failureBox() != nullptr; }));
    EXPECT_EQ(failureText(), _T("UPDATE_ASSETS_FAIL"));

    // The retry fails the same way: the box comes back instead of leaving the update screen alone.
    tapOn(part<Button>(*failureBox(), "btnOk"));
    EXPECT_EQ(failureBox(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return failureBox() != nullptr; }));
    EXPECT_NE(open(UPDATE_VIEW.name), nullptr);

    fs::remove(storage / "res/ui");
    tapOn(part<Button>(*failureBox(), "btnOk"));
    ASSERT_TRUE(pumpUntil([&] { return login() != nullptr; }));
    EXPECT_EQ(part<Text>(*login(), "txtStart").text(), kNewStartText);
    EXPECT_EQ(failureBox(), nullptr);
}

TEST_F(UpdateFlowTest, AnUnpackingFailureUnpacksAgainOnRetry) {
    start(textAndPicture(scratchDir()));
    fixture.viewMgr().show(UPDATE_VIEW);
    // The bundle goes missing as the unpacking begins; its bytes come back before the last retry.
    std::optional<fs::path> bundle;
    std::string bytes;
    Lifetime owner;
    ctrls().get<UpdateCtrl>().assetsMgr().addEventListener(
        AssetsMgr::EVENT_COMPLETE, owner, [&](const AssetsEvent& event) {
            if (event.type != AssetsMgr::TYPE_UNZIP || bundle) return;
            for (const auto& entry : fs::directory_iterator(storage))
                if (entry.path().filename().string().starts_with("patch_") && entry.path().extension() == ".dat")
                    bundle = entry.path();
            ASSERT_TRUE(bundle);
            bytes = readText(*bundle);
            fs::remove(*bundle);
        });
    ASSERT_TRUE(pumpUntil([&] { return failureBox() != nullptr; }));
    EXPECT_EQ(failureText(), _T("UPDATE_DECOMPRESS_FAIL"));

    // Unpacking again fails within the retry itself: the box comes back all the same.
    tapOn(part<Button>(*failureBox(), "btnOk"));
    ASSERT_TRUE(pumpUntil([&] { return failureBox() != nullptr; }));
    EXPECT_EQ(failureText(), _T("UPDATE_DECOMPRESS_FAIL"));

    writeText(*bundle, bytes);
    tapOn(part<Button>(*failureBox(), "btnOk"));
    ASSERT_TRUE(pumpUntil([&] { return login() != nullptr; }));
    EXPECT_EQ(part<Text>(*login(), "txtStart").text(), kNewStartText);
}

// The box of each kind of failure, and its Exit.
TEST(UpdateFailureBoxTest, EachFailureNamesItsKindAndExitLeavesTheGame) {
    AppFixture fixture;
    fixture.engine().files().setWritablePath(scratchDir());
    struct Case {
        AssetsUpdateType type;
        std::string content;
    };
    for (const Case& c : {Case{AssetsMgr::TYPE_ASSETS, _T("UPDATE_ASSETS_FAIL")},
                          Case{AssetsMgr::TYPE_VERSION, _T("UPDATE_VERSION_FAIL")},
                          Case{AssetsMgr::TYPE_DECOMPRESS, _T("UPDATE_DECOMPRESS_FAIL")},
                          Case{AssetsMgr::TYPE_VERIFY, _T("UPDATE_VERIFY_FAIL")}, Case{AssetsMgr::TYPE_CODE, ""}}) {
        SCOPED_TRACE(std::string(describe(c.type)));
        ctrls().get<UpdateCtrl>().showFailure(c.type);
        auto* box = fixture.viewMgr().getViewByName(UpdateCtrl::FAILURE_BOX);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(part<HTMLLabel>(*box, "txtContent").getString(), c.content);
        // A further failure while it is open shows nothing new.
        ctrls().get<UpdateCtrl>().showFailure(AssetsMgr::TYPE_VERSION);
        EXPECT_EQ(part<HTMLLabel>(*box, "txtContent").getString(), c.content);
        fixture.viewMgr().close(UpdateCtrl::FAILURE_BOX);
        fixture.engine().step(kFrame);
    }

    ctrls().get<UpdateCtrl>().showFailure(AssetsMgr::TYPE_VERSION);
    tapOn(part<Button>(*fixture.viewMgr().getViewByName(UpdateCtrl::FAILURE_BOX), "btnCancel"));
    EXPECT_TRUE(fixture.engine().quitting());
}

// A manifest that names the patch script runs it inside the installation.
TEST(UpdatePatchScriptTest, TheEngineRunsItByItsName) {
    AppFixture fixture;
    fixture.engine().files().setWritablePath(scratchDir());
    UpdateCtrl& ctrl = ctrls().get<UpdateCtrl>();
    EXPECT_TRUE(ctrl.assetsMgr().codeModules().run(UpdateCtrl::UPDATE_SCRIPT));
    EXPECT_TRUE(ctrls().liveKeys().empty());
}

}  // namespace
}  // namespace ondavel::test
