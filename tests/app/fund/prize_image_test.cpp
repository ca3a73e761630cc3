// The prize-picture cache: a picture is kept under its md5 only once its bytes hash to it, whatever the server sends.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "devserver/prize_images.h"
#include "devserver/server_state.h"
#include "engine/core/crypto.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

class PrizeImageTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
        // The listener hangs on the model of the current controller, so it records only what that
        // model tells. It writes to this fixture's list through the captured pointer.
        fund().getModel().addEventListener(FundModel::EVENT_DOWNLOAD_IMAGE, listening,
                                           [this](const PrizeImageRef& ref) { heard.push_back(ref); });
    }
    FundCtrl& fund() { return ctrls().get<FundCtrl>(); }
    PrizeImages& images() { return server.state().prizeImages(); }
    PrizeImageRef phone(std::optional<int64_t> itemId = 1) {
        return {.itemId = itemId, .image = PrizeImages::url(server.webBase(), "phone"), .md5 = images().md5("phone")};
    }
    // Returns once no request is pending, which is at once if downloadImage sent none. A retry has
    // to be pending before the count reaches zero, or the request counts checked afterwards would
    // come out short. The ASSERT leaves only this helper, so a timeout marks the test failed but
    // does not stop it.
    void fetched(PrizeImageRef ref) {
        fund().downloadImage(std::move(ref));
        ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
    }
    std::filesystem::path cache() { return engine().files().writablePath() / FundCtrl::SHOP_IMAGES_PATH; }
    // The iterator gives names in no set order and throws if the folder does not exist, so the
    // tests compare against one name at most.
    std::vector<std::string> cachedFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(cache()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::vector<PrizeImageRef> heard;
    // Declared after the list that the listener fills, so it is destroyed first.
    Lifetime listening;
};

TEST_F(PrizeImageTest, AGoodPictureIsCachedUnderItsMd5AndTold) {
    const PrizeImageRef ref = phone();
    EXPECT_FALSE(fund().checkMD5(ref.md5));
    fetched(ref);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].itemId, std::optional<int64_t>(1));
    EXPECT_EQ(heard[0].retryTimes, 0);
    EXPECT_TRUE(fund().checkMD5(ref.md5));
    EXPECT_EQ(cachedFiles(), std::vector<std::string>{ref.md5 + ".png"});
    EXPECT_EQ(images().requests(), 1);
}

TEST_F(PrizeImageTest, AnMd5InUpperCaseNamesTheFileSoAndMatchesAsideFromCase) {
    // Upper-casing changes only the digits a to f. The file name keeps the caller's spelling,
    // while the comparison with the computed hash ignores case.
    PrizeImageRef ref = phone(std::nullopt);
    for (char& c : ref.md5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fetched(ref);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(cachedFiles(), std::vector<std::string>{ref.md5 + ".png"});
    EXPECT_TRUE(fund().checkMD5(ref.md5));
}

// A fault or a wrong md5 writes nothing and tells nothing; only a mismatched body is fetched again, three times.
TEST_F(PrizeImageTest, ABadPictureLeavesTheCacheClean) {
    struct Case {
        const char* what;
        PrizeImages::Fault fault;
        bool wrongMd5;
        // A body that arrives but does not match costs the first request and three retries, 4 in
        // all. A failed transfer is not retried, so it costs 1.
        int requests;
    };
    const Case cases[] = {
        {"corrupt body", PrizeImages::Fault::corrupt, false, 4},
        {"cut body", PrizeImages::Fault::cut, false, 1},
        {"missing picture", PrizeImages::Fault::missing, false, 1},
        {"wrong md5", PrizeImages::Fault::none, true, 4},
    };
    // The server's counter runs on across cases, reaching 4, 5, 6 and then 10, so each case checks
    // only its own increase.
    int before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        images().setFault(c.fault);
        PrizeImageRef ref = phone();
        // The server sends an intact picture here, but the reference asks for the hash of other
        // bytes, so it is handled like a corrupt body.
        if (c.wrongMd5) ref.md5 = md5Hex("another picture");
        fetched(ref);
        EXPECT_EQ(images().requests() - before, c.requests);
        before = images().requests();
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(cachedFiles().empty());
        EXPECT_FALSE(fund().checkMD5(ref.md5));
    }
    // The caller can still fetch it once the server mends.
    images().setFault(PrizeImages::Fault::none);
    fetched(phone());
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(PrizeImageTest, AnMd5ThatIsNoDigestFormsNoPath) {
    // The last two miss by one property each: 31 valid hex digits are too short, and 32 letters g
    // have the right length but are not hex.
    for (const std::string& md5 :
         std::vector<std::string>{"", "../../settings", std::string(31, 'a'), std::string(32, 'g')}) {
        SCOPED_TRACE(md5);
        EXPECT_EQ(FundCtrl::imageName(md5), std::nullopt);
        EXPECT_FALSE(fund().checkMD5(md5));
        fetched({.image = PrizeImages::url(server.webBase(), "phone"), .md5 = md5});
    }
    // The md5 is rejected before anything is sent, so the server sees no request at all.
    EXPECT_EQ(images().requests(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(cachedFiles().empty());
}

TEST_F(PrizeImageTest, ADamagedCachedFileCountsAsMissingAndIsReplaced) {
    const PrizeImageRef ref = phone();
    fetched(ref);
    const auto file = cache() / (ref.md5 + ".png");
    // The temporary stream closes at the end of this statement, so the new bytes are on file
    // before checkMD5 reads them. The name stays right, so only a check of the contents can notice
    // the damage.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not the picture";
    EXPECT_FALSE(fund().checkMD5(ref.md5));
    fetched(ref);
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_TRUE(fund().checkMD5(ref.md5));
}

TEST_F(PrizeImageTest, ADownloadOfAControllerDroppedMidwayWritesNothing) {
    fund().downloadImage(phone());
    // The controller goes while its request is still pending; the pumping below then lets the
    // reply arrive with no controller to take it.
    ctrls().reset();
    ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(cachedFiles().empty());
}

}  // namespace
}  // namespace ondavel::test
