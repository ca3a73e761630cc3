/*
 * Tests the package-update prompt by tapping its close and download buttons. open() puts the
 * update kind and the address into the login model before it shows the prompt, and set-up swaps
 * the engine's URL opener for one that records addresses in opened, so no browser starts. The mark
 * left by a download is checked in the server's role record, and closed counts the runs of the
 * close handler.
 */
#include "app/views/replace_package/replace_package_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "devserver/role_record.h"
#include "engine/engine.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr const char* kUrl = "https://example.org/download/ondavel.apk";

class ReplacePackageViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The download test looks for its mark in these settings, so they are fetched before any
        // tap.
        ctrls().get<RoleCtrl>().getSetting();
        roundTrip();
        engine().setUrlOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so the engine has to drop it before the fixture is
    // destroyed.
    void TearDown() override { engine().setUrlOpener(nullptr); }

    ViewBase& open(int flag, std::string url = kUrl) {
        ctrls().get<LoginCtrl>().getModel().setDownType({.flag = flag, .downloadUrl = std::move(url)});
        return fixture.viewMgr().show(REPLACE_PACKAGE_VIEW, {.closeHandler = [this] { ++closed; }});
    }
    bool isOpen() { return fixture.viewMgr().isOpen(REPLACE_PACKAGE_VIEW); }

    std::vector<std::string> opened;
    int closed = 0;
    Shots shots;
};

TEST_F(ReplacePackageViewTest, OnlyAForcedUpdateKeepsThePlayerInThePrompt) {
    for (int flag : {DownType::REMIND, DownType::FORCED, DownType::LIGHT_REMIND}) {
        SCOPED_TRACE(flag);
        ViewBase& prompt = open(flag);
        const bool closable = flag != DownType::FORCED;
        EXPECT_EQ(part(prompt, "btnClose").visible(), closable);
        // The mask takes every touch outside the card, and closes nothing.
        tap({6, 6});
        run(0.1);
        EXPECT_TRUE(isOpen());
        if (closable) {
            tapOn(part(prompt, "btnClose"));
            EXPECT_FALSE(isOpen());
        } else {
            // A forced prompt has no visible close button to tap, so the manager removes it. Of
            // the three kinds only the two reminders run the handler, which gives closed == 2 at
            // the end.
            fixture.viewMgr().close(REPLACE_PACKAGE_VIEW);
        }
        run(0.1);
    }
    // The close button runs the handler; the view manager's close does not.
    EXPECT_EQ(closed, 2);
}

TEST_F(ReplacePackageViewTest, TheDownloadButtonMarksTheSettingsOnceAndOpensTheAddressEveryTime) {
    ViewBase& prompt = open(DownType::FORCED);
    run(0.3);
    shots.shoot("replace_package", {232, 118, 560, 340});
    tapOn(part(prompt, "btnReplace"));
    roundTrip();
    EXPECT_NE(serverRole().setting.find("\"downloaded\":true"), std::string::npos);
    // Wiping the server's copy makes a second save visible: had the next tap sent the settings
    // again, the text would no longer be {}.
    serverRole().setting = "{}";
    tapOn(part(prompt, "btnReplace"));
    roundTrip();
    EXPECT_EQ(serverRole().setting, "{}");
    EXPECT_EQ(opened, (std::vector<std::string>{kUrl, kUrl}));
    EXPECT_TRUE(isOpen());
}

TEST_F(ReplacePackageViewTest, AnAddressThatIsNeitherAWebPageNorAStoreIsNotOpened) {
    // The third entry contains a web address but does not begin with one, so finding https
    // somewhere in the text is not enough to open it.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-x https://example.org", ""}) {
        ViewBase& prompt = open(DownType::REMIND, url);
        tapOn(part(prompt, "btnReplace"));
        fixture.viewMgr().close(REPLACE_PACKAGE_VIEW);
        run(0.1);
    }
    EXPECT_TRUE(opened.empty());
    open(DownType::REMIND, "market://details?id=org.example.ondavel");
    tapOn(part(*fixture.viewMgr().getViewByName(REPLACE_PACKAGE_VIEW), "btnReplace"));
    EXPECT_EQ(opened.size(), 1U);
}

}  // namespace
}  // namespace ondavel::test
