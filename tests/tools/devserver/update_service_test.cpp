/*
 * Runs the development server and a client's AssetsMgr in one process, and checks that a published
 * folder ends up in the client's storage, that without a folder nothing is installed, and that the
 * client is given the server's own key. Each test calls start() first, which brings up the server
 * and builds the manager from the settings that the server wrote. runCheck() then makes one check,
 * polling the server and stepping the engine by turns until an event ends it. The listeners added
 * in start() begin the update when a new version is found and set the flags that runCheck() waits
 * for.
 */
#include "devserver/update_service.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devserver/dev_server.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/http/http_client.h"
#include "lib/jobs/job_scheduler.h"
#include "lib/update/assets_mgr.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, as a stream creates none. The temporary stream closes within the
// statement, so the file is complete on return.
void writeFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Maps each file's path below the root, with forward slashes, to its bytes, so that trees in
// different places can be compared. Folders leave no entry of their own. The root must exist, or
// the iterator throws.
std::map<std::string, std::string> fileTree(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out[fs::relative(entry.path(), root).generic_string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
}

// The local server in this process, publishing `updateDir` when given, and a client's update engine talking to it.
class UpdateServiceTest : public ::testing::Test {
protected:
    void start(std::optional<fs::path> updateDir) {
        server = std::make_unique<DevServer>(
            DevServerOptions{
                .settingsFile = folder / "global.json", .resourceDir = RESOURCE_DIR, .updateDir = std::move(updateDir)},
            *clock);
        // Must come before the settings are parsed, since it is the server that writes them, with
        // the key the manager needs.
        server->start();
        auto settings = nlohmann::json::parse(std::ifstream(folder / "global.json"));
        files.addSearchPath(folder / "storage");
        files.addSearchPath(folder / "package");
        // The client starts out at version 1.0 with no assets, so each published file is new to
        // it.
        writeFile(folder / "package/version.manifest", R"({"version": "1.0", "packageUrl": "", "assets": {}})");
        mgr = std::make_unique<AssetsMgr>(
            AssetsMgrParams{.versionUrl = server->webBase() + "cdnApi.php?pid=1&imei=x&channelId=0&versionCode=1",
                            .storagePath = (folder / "storage").string() + "/",
                            .batch = 5,
                            .updateKey = settings.at("updateKey").get<std::string>()},
            http, jobs, files);
        for (auto name : {AssetsMgr::EVENT_COMPLETE, AssetsMgr::EVENT_FAILURE}) {
            mgr->addEventListener(name, owner, [this](const AssetsEvent& event) {
                if (event.name == AssetsMgr::EVENT_FAILURE) failed = true;
                // A completed version check means that a newer version was found, and the update
                // has to be started by hand. The TYPE_ALL event then ends the run.
                if (event.type == AssetsMgr::TYPE_VERSION && event.name == AssetsMgr::EVENT_COMPLETE) {
                    ++newVersions;
                    mgr->update();
                }
                // Set for a failure of this type as well, which is why runCheck() also asks that
                // failed is unset.
                if (event.type == AssetsMgr::TYPE_ALL) done = true;
            });
        }
    }
    // Clears the two flags but not newVersions, which goes on counting over several checks in one
    // test.
    bool runCheck() {
        done = failed = false;
        mgr->check();
        test::waitUntil([this] { return done || failed; },
                        [this] {
                            // The server has no loop of its own here; without this the client's
                            // requests would wait for ever.
                            server->poll();
                            engine.step(0);
                        });
        return done && !failed;
    }

    // Declared before the engine, which is built with it. In the same way mgr comes after http,
    // jobs and files, and so is destroyed before them.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.clock = clock}};
    HttpClient http;
    JobScheduler jobs;
    FileSystem files;
    Lifetime owner;
    fs::path folder = scratchDir();
    std::unique_ptr<DevServer> server;
    std::unique_ptr<AssetsMgr> mgr;
    bool done = false;
    bool failed = false;
    int newVersions = 0;
};

TEST_F(UpdateServiceTest, PublishesAFolderAsASignedVersionThatTheClientInstalls) {
    const fs::path published = folder / "published";
    // 5000 bytes over the limit, so that this file stays out of the bundle.
    const std::string big(UpdateService::bundledLimit + 5000, 'z');
    writeFile(published / "res/config/lang_cn.json", R"({"LOGIN":"新的登录"})");
    writeFile(published / "res/ui/login/logo.png", "a new logo");
    writeFile(published / "res/big.bin", big);
    start(published);
    // A download cut in an earlier run resumes.
    writeFile(folder / "storage/res/big.bin.upd", big.substr(0, 30000));

    ASSERT_TRUE(runCheck());
    EXPECT_EQ(newVersions, 1);
    auto tree = fileTree(folder / "storage");
    // The client's own record of what it installed, which the published folder does not have. The
    // trees must otherwise match exactly, so a leftover .upd file would fail the test.
    tree.erase("version.manifest");
    EXPECT_EQ(tree, fileTree(published));
    // The small files came in one bundle, the big one on its own.
    ASSERT_NE(mgr->getRemoteVersion(), nullptr);
    int bundles = 0;
    for (const auto& [key, info] : mgr->getRemoteVersion()->assets) bundles += info.compressed;
    EXPECT_EQ(bundles, 1);
    EXPECT_EQ(mgr->getRemoteVersion()->version, *server->updates().version());
    // The 30000 bytes already on disk count in the planned size but are not fetched again.
    EXPECT_EQ(mgr->getUpdatedFileSize(), mgr->getUpdateFileSize() - 30000);

    // Once installed, the same publication is nothing new.
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(newVersions, 1);
}

TEST_F(UpdateServiceTest, WithoutAFolderTheVersionQueryNamesTheInstalledVersion) {
    start(std::nullopt);
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(newVersions, 0);
    EXPECT_EQ(mgr->getRemoteVersion()->version, "1.0");
    EXPECT_TRUE(fileTree(folder / "storage").empty());
}

TEST_F(UpdateServiceTest, AnswersAreSignedWithTheKeyGivenToTheClient) {
    start(std::nullopt);
    // A second service has a key of its own, so the key is not one fixed value shared by all
    // servers.
    UpdateService other;
    auto answer = other.answer("1.0", std::nullopt);
    EXPECT_NE(other.publicKey(), server->updates().publicKey());
    auto settings = nlohmann::json::parse(std::ifstream(folder / "global.json"));
    EXPECT_EQ(settings.at("updateKey"), server->updates().publicKey());
    EXPECT_FALSE(answer.signature.empty());
}

}  // namespace
}  // namespace ondavel::test
