/*
 * Drives global(), _T() and _C() against real files in a scratch package folder and a writable
 * folder. Settings, texts and tables are read at their first use, so a test prepares its files
 * before the first call; once something has loaded, pkgMgr().reload() brings in later writes. A
 * reload fills the same settings object but gives new tables, and one that fails leaves the old
 * state standing. Errors arrive as ProgramError and are matched by a part of their message.
 */
#include "app/utils/pkg_mgr.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "config/material.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

// setSetting searches this text for a quoted key, a colon and one space, and ends the value at the
// next comma, line break or brace. Keep that spacing, and keep those characters out of the values.
constexpr std::string_view kSettings = R"({
  "language": "cn", "isUpdate": true, "useSdk": true, "WXLogin": 1,
  "authUrl": "http://auth.test/", "shopUrl": "http://shop.test/",
  "apiKey": "signing-key", "updateKey": "public-key", "wechatPassword": "", "appKey": "", "sdkUrl": "", "relayUrl": ""
})";

constexpr std::string_view kGoods = R"([
{"id": 1, "attrName": "gold", "name": "金币", "desc": "", "icon": "gold", "iconBig": "gold_big"},
{"id": 3, "attrName": "bag", "name": "幸运袋", "desc": "", "icon": "bag_1", "iconBig": "bag_big"}
])";

// Replaces the whole file and makes the folders it needs, so a test can write below data without
// preparing it.
void write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A package and a writable folder on the search paths, the writable one first, as the client mounts them: settings are
// "res/global.json" from either root, tables and texts "config/..." below either "res/".
class Package : public ::testing::Test {
protected:
    Package() {
        for (const auto& root : {data, data / "res", package, package / "res"}) engine.files().addSearchPath(root);
        write(package / "res/global.json", kSettings);
        write(package / "res/config/lang_cn.json", R"({"CONFIRM": "确认"})");
        write(package / "res/config/material.json", kGoods);
    }
    // Replaces one key's value in the packaged settings.
    void setSetting(std::string_view key, std::string_view json, const fs::path& root = {}) {
        // Starts from kSettings each time, so a second call drops what the first one replaced.
        std::string text(kSettings);
        // The 4 covers two quotes, the colon and the space: for isUpdate the value starts 8 + 4 =
        // 12 characters after the opening quote. The key has to be in kSettings, or the position
        // found means nothing.
        const size_t at = text.find(fmt::format("\"{}\": ", key)) + key.size() + 4;
        text.replace(at, text.find_first_of(",\n}", at) - at, json);
        write((root.empty() ? package : root) / "res/global.json", text);
    }

    // package and data are built from scratch, and members are initialised in the order of
    // declaration, so scratch stays first.
    const fs::path scratch = test::scratchDir();
    const fs::path package = scratch / "package";
    const fs::path data = scratch / "data";
    Engine engine;
    App app;
};

// A row type whose table the fixture does not write: each test that uses it supplies its own
// config/fish.json, the file TABLE selects.
struct Fish {
    static constexpr std::string_view TABLE = "fish";
    int id = 0;
    std::string name;
    std::optional<int64_t> gold;
    static Fish parse(const RowReader& row) {
        // get demands its column, find gives nullopt when it is absent, so gold alone may be left
        // out of a row.
        return {.id = row.get<int>("id"), .name = row.get<std::string>("name"), .gold = row.find<int64_t>("gold")};
    }
};

}  // namespace

TEST_F(Package, SettingsComeFromTheFileWithTheWebAddressesBuiltFromTheirBases) {
    const Global& settings = global();
    // authUrl is the base of two addresses, api.php here and cdnApi.php for VERSION_URL; shopUrl
    // gives one.
    EXPECT_EQ(settings.AUTH_URL, "http://auth.test/api.php");
    EXPECT_EQ(settings.VERSION_URL, "http://auth.test/cdnApi.php");
    EXPECT_EQ(settings.SHOP_URL, "http://shop.test/api.php");
    EXPECT_TRUE(settings.IS_UPDATE);
    EXPECT_TRUE(settings.USE_SDK);
    // The file holds the number 1 here, not true, and it still reads as set.
    EXPECT_TRUE(settings.WXLOGIN);
    EXPECT_EQ(settings.API_KEY, "signing-key");
    EXPECT_EQ(settings.UPDATE_KEY, "public-key");
    // kSettings names no version, so this is the value before setConfig gives one.
    EXPECT_EQ(settings.VERSION, "1.0.0");
    EXPECT_EQ(&global(), &settings);
}

TEST_F(Package, TheWritableFoldersSettingsWin) {
    setSetting("shopUrl", R"("http://patched.test/")", data);
    EXPECT_EQ(global().SHOP_URL, "http://patched.test/api.php");
}

TEST_F(Package, BrokenSettingsStopTheStartSayingWhatToFix) {
    const struct {
        std::string_view key;  // empty: the whole file is `json`
        std::string_view json;
        std::string_view says;
    } cases[] = {
        {"", "{\n\"apiKey\": \"s3cret\" \"shopUrl\"", "res/global.json: not valid JSON near line 2"},
        {"", "[]", "one JSON object"},
        {"authUrl", "null", "\"authUrl\" should be text"},
        {"authUrl", R"("")", "\"authUrl\" is missing"},
        {"shopUrl", R"("http://shop.test")", "\"shopUrl\" should end in \"/\""},
        {"isUpdate", R"("yes")", "\"isUpdate\" should be true or false"},
        {"apiKey", "12345", "\"apiKey\" should be text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.key.empty())
            write(package / "res/global.json", c.json);
        else
            setSetting(c.key, c.json);
        // A failed read is not remembered: the next global() reads the file again, which lets one
        // fixture serve all cases. The first case holds s3cret on its broken line to show that the
        // message does not quote the file.
        EXPECT_THAT([&] { global(); }, ThrowsMessage<ProgramError>(AllOf(HasSubstr(c.says), Not(HasSubstr("s3cret")))));
    }
    fs::remove(package / "res/global.json");
    EXPECT_THAT([&] { global(); }, ThrowsMessage<ProgramError>(HasSubstr("res/global.json: not found")));
}

TEST_F(Package, SetConfigTakesTheSdkValuesAndOneBaseForBothWebApisWhenGiven) {
    // url and version are left out, so both addresses and the version stay as the settings gave
    // them.
    global().setConfig({.versionCode = 7, .gameName = "渠道名", .pId = 9, .channelId = 3});
    EXPECT_EQ(global().AUTH_URL, "http://auth.test/api.php");
    EXPECT_EQ(global().SHOP_URL, "http://shop.test/api.php");
    EXPECT_EQ(global().VERSION, "1.0.0");
    EXPECT_EQ(global().VERSION_CODE, 7);
    EXPECT_EQ(global().GAME_NAME, "渠道名");
    EXPECT_EQ(global().PID, 9);
    EXPECT_EQ(global().CHANNEL_ID, 3);

    // One url now feeds both web APIs, where the file named two hosts.
    global().setConfig({.url = "https://sdk.test/", .version = "2.3.4", .pId = 9});
    EXPECT_EQ(global().AUTH_URL, "https://sdk.test/api.php");
    EXPECT_EQ(global().SHOP_URL, global().AUTH_URL);
    EXPECT_EQ(global().VERSION_URL, "https://sdk.test/cdnApi.php");
    EXPECT_EQ(global().VERSION, "2.3.4");
}

TEST_F(Package, AReloadReadsTheNewestSettingsAndKeepsWhatTheRunSetOnTop) {
    // Taken before the reload and read after it, so the reload has to fill this very object; code
    // that holds the reference would otherwise go on with old settings.
    Global& held = global();
    held.setConfig({.url = "https://sdk.test/", .versionCode = 7, .gameName = "渠道名", .pId = 9, .channelId = 3});
    // Set directly, not through setConfig, and it has to survive the reload as well.
    held.LOGIN_MODE = 2;
    setSetting("isUpdate", "false", data);  // what a hot update leaves in the writable folder

    pkgMgr().reload();
    EXPECT_FALSE(held.IS_UPDATE);
    // The file just read still names auth.test and shop.test; the url given through setConfig has
    // to be laid over them again.
    EXPECT_EQ(held.AUTH_URL, "https://sdk.test/api.php");
    EXPECT_EQ(held.SHOP_URL, "https://sdk.test/api.php");
    EXPECT_EQ(held.PID, 9);
    EXPECT_EQ(held.CHANNEL_ID, 3);
    EXPECT_EQ(held.GAME_NAME, "渠道名");
    EXPECT_EQ(held.LOGIN_MODE, 2);
    EXPECT_EQ(&global(), &held);
}

TEST_F(Package, TextsComeFromTheTableOfTheSettingsLanguageElseAreTheKey) {
    EXPECT_EQ(_T("CONFIRM"), "确认");
    EXPECT_EQ(_T("Shop.Title_2 ?"), "Shop.Title_2 ?");
    EXPECT_EQ(_T(""), "");
}

TEST_F(Package, AnotherLanguageReadsItsOwnTableWhichMustBeThere) {
    setSetting("language", R"("id")");
    // lang_cn.json is there and has the key, yet nothing falls back to it. Once the missing table
    // is written, the same call succeeds without a reload.
    EXPECT_THAT([] { _T("CONFIRM"); }, ThrowsMessage<ProgramError>(HasSubstr("config/lang_id.json is not on")));
    write(package / "res/config/lang_id.json", R"({"CONFIRM": "Konfirmasi"})");
    EXPECT_EQ(_T("CONFIRM"), "Konfirmasi");
}

TEST_F(Package, ATableLoadsOnceAndFindsRowsByIdOrNothing) {
    const auto goods = _C<Material>();
    ASSERT_EQ(goods.size(), 2U);
    EXPECT_EQ(goods.rows()[1].attrName, "bag");
    ASSERT_NE(goods.find(Material::GOLD), nullptr);
    EXPECT_EQ(goods.find(Material::GOLD)->iconBig, "gold_big");
    // kGoods holds the ids 1 and 3, so TREASURE has no row; an absent id gives null, not an error.
    EXPECT_EQ(goods.find(Material::TREASURE), nullptr);
    EXPECT_EQ(goods.find(-1), nullptr);
    // Equal addresses show that the second _C shares the rows already loaded instead of parsing
    // the file again.
    EXPECT_EQ(&_C<Material>().rows(), &goods.rows());
}

TEST_F(Package, AnAbsentColumnIsNotZero) {
    write(package / "res/config/fish.json", R"([{"id": 1, "name": "clown", "gold": 0}, {"id": 2, "name": "turtle"}])");
    EXPECT_EQ(_C<Fish>().find(1)->gold, 0);
    EXPECT_EQ(_C<Fish>().find(2)->gold, std::nullopt);
}

TEST_F(Package, BrokenTablesAreProgramErrorsNamingTheRowAndColumn) {
    // 4294967297 is 2^32 + 1: cut to 32 bits it would pass as id 1, so the range has to be checked
    // before narrowing. Rows are counted from 1 in the messages.
    const struct {
        std::string_view json;
        std::string_view says;
    } cases[] = {
        {"[\n{\"id\": 1,", "config/fish.json: not valid JSON near line 2"},
        {R"({"id": 1})", "config/fish.json: a config table is a list of rows"},
        {R"([{"id": 1, "name": "a"}, 2])", "config/fish.json row 2: a row is one object"},
        {R"([{"id": 1, "name": "a"}, {"id": 2}])", "config/fish.json row 2: \"name\" is missing"},
        {R"([{"id": "1", "name": "a"}])", "config/fish.json row 1: \"id\" should be a whole number of 32 bits"},
        {R"([{"id": 4294967297, "name": "a"}])", "\"id\" should be a whole number of 32 bits"},
        {R"([{"id": 1, "name": "a", "gold": 2.5}])", "\"gold\" should be a whole number"},
        {R"([{"id": 1, "name": "a"}, {"id": 1, "name": "b"}])", "config/fish.json: the id 1 is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        write(package / "res/config/fish.json", c.json);
        EXPECT_THAT([] { _C<Fish>(); }, ThrowsMessage<ProgramError>(HasSubstr(c.says)));
    }
    // One broken table does not keep another from loading.
    EXPECT_THAT([] { _C<Material>(); }, Not(::testing::Throws<ProgramError>()));
    fs::remove(package / "res/config/fish.json");
    EXPECT_THAT([] { _C<Fish>(); }, ThrowsMessage<ProgramError>(HasSubstr("config/fish.json is not on the search")));
}

TEST_F(Package, AReloadGivesNewTablesWhileAnOldHolderKeepsItsRows) {
    const auto old = _C<Material>();
    // Points into the rows that old holds, so it is good for as long as old lives, even past the
    // reload.
    const Material* gold = old.find(Material::GOLD);
    // Loads the texts now, so that the reload has old ones to replace; otherwise the call below
    // would be a first load and prove nothing.
    _T("CONFIRM");
    write(data / "res/config/material.json", R"([{"id": 1, "attrName": "gold", "name": "Emas", "desc": "",
        "icon": "gold", "iconBig": "gold_big"}])");
    write(data / "res/config/lang_cn.json", R"({"CONFIRM": "好"})");

    pkgMgr().reload();
    EXPECT_EQ(_C<Material>().find(Material::GOLD)->name, "Emas");
    EXPECT_EQ(_C<Material>().size(), 1U);
    EXPECT_EQ(_T("CONFIRM"), "好");
    EXPECT_EQ(gold->name, "金币");
    EXPECT_EQ(old.size(), 2U);
}

TEST_F(Package, AFailedReloadChangesNothing) {
    // Tables, texts and settings are all loaded first, so that the failed reload has something of
    // each to keep.
    _C<Material>();
    _T("CONFIRM");
    const std::string shop = global().SHOP_URL;
    setSetting("shopUrl", R"("http://patched.test/")", data);
    write(data / "res/config/lang_cn.json", R"({"CONFIRM": "好"})");
    // This row has an id and no other column, so it fails, while the new settings and texts are
    // valid. The reload therefore has to read everything before it replaces anything, or the
    // patched shop address would remain.
    write(data / "res/config/material.json", "[{\"id\": 1}]");

    EXPECT_THAT([] { pkgMgr().reload(); }, ThrowsMessage<ProgramError>(HasSubstr("config/material.json row 1")));
    EXPECT_EQ(global().SHOP_URL, shop);
    EXPECT_EQ(_T("CONFIRM"), "确认");
    EXPECT_EQ(_C<Material>().size(), 2U);
}

TEST_F(Package, ThePackagedSettingsTextsAndGoodsLoad) {
    const fs::path sources = test::sourceDir() / "assets/config";
    // Puts the project's own assets over the fixture's files, so a bad edit there fails here. The
    // fixture has already written all three, hence overwrite_existing.
    fs::copy_file(sources / "global.json", package / "res/global.json", fs::copy_options::overwrite_existing);
    for (const char* name : {"lang_cn.json", "material.json"})
        fs::copy_file(sources / name, package / "res/config" / name, fs::copy_options::overwrite_existing);

    EXPECT_THAT(global().SHOP_URL, ::testing::EndsWith("/api.php"));
    EXPECT_EQ(global().API_KEY, "");
    EXPECT_EQ(_T("ACCOUNT_LENGTH_ERR0R"), "账号长度请不小于六位");
    EXPECT_EQ(_T("FUNC_NOT_OPEN"), "功能暂未开放, 敬请期待!");
    const auto goods = _C<Material>();
    ASSERT_EQ(goods.size(), 3U);
    EXPECT_EQ(goods.find(Material::TREASURE)->name, "夺宝卡");
    EXPECT_EQ(goods.find(Material::BAG)->icon, "bag_1");
}

}  // namespace ondavel
