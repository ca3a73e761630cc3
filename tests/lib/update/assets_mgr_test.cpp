/*
 * Runs AssetsMgr against the fixture's HTTP server and compares the storage folder, the events and
 * the served ranges with what a release describes. SetUp() packages version 1.0 with the client
 * and publishes 2.0. A test may then publish something else or leave files in storage, and after
 * that calls makeMgr() and runs a check. The record of served requests is shared with the server,
 * so tests hold servedMutex while they touch it.
 */
#include "lib/update/assets_mgr.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/base64.h"
#include "engine/core/crypto.h"
#include "engine/core/ed25519_keys.h"
#include "lib/update/update_fixture.h"
#include "support/logged_errors.h"

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Bytes that no two lengths share a run of, so that a misplaced range shows.
std::string noise(std::size_t size, unsigned seed) {
    std::string out(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (auto& byte : out) {
        // A linear congruential generator on wrapping unsigned numbers. Bits 16 to 23 are taken
        // because the low bits repeat after a short period. The same size and seed give the same
        // bytes, which next() needs as it is called again for the expected values.
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return out;
}

// The old and the new texts.json are both 15 bytes long, so only their contents tell them apart.
// res/old.txt is missing from 2.0 and has to be removed.
Release installed() {
    return {.version = "1.0", .files = {{"res/config/texts.json", "{\"TITLE\":\"old\"}"}, {"res/old.txt", "gone"}}};
}

// Describes four assets to fetch: two loose files, the bundle patch_v2.dat of 5000 + 7000 bytes,
// and its patch_config_v2.json.
Release next() {
    return {.version = "2.0",
            .files = {{"res/config/texts.json", "{\"TITLE\":\"new\"}"}, {"res/big.bin", noise(300000, 1)}},
            .bundles = {{"v2", {{"res/ui/a.png", noise(5000, 2)}, {"res/ui/b.png", noise(7000, 3)}}}},
            .searchPaths = {"res/extra"},
            .codeModules = {"update_script"}};
}

void writeFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

class AssetsMgrTest : public UpdateTest {
protected:
    void SetUp() override {
        package(installed());
        publish(next());
    }
    // Keeps repeats, so a match with a single entry also proves that the event came only once.
    std::vector<std::string> typesOf(AssetsEvent::Name name) const {
        std::vector<std::string> out;
        for (const auto& event : events)
            if (event.name == name) out.emplace_back(describe(event.type));
        return out;
    }
};

TEST_F(AssetsMgrTest, InstallsANewVersionFromLooseFilesAndABundle) {
    makeMgr(5);
    int scripts = 0;
    mgr->codeModules().add("update_script", [&] { ++scripts; });
    // Stale storage that the new version drops.
    writeFile(storage / "res/old.txt", "gone");

    ASSERT_TRUE(runCheck());

    // The trees are compared whole, so this also shows that res/old.txt is gone from storage.
    EXPECT_EQ(installedTree(), next().installedFiles());
    auto manifest = VersionManifest::parse(storageTree().at("version.manifest"), "installed");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->version, "2.0");
    EXPECT_EQ(scripts, 1);
    const auto paths = files.searchPaths();
    EXPECT_EQ(paths.back(), (storage / "res/extra").string());
    // Consecutive repeats count as one. The list therefore checks the order of the stages and not
    // how many events each of them sends.
    std::vector<std::string> completions;
    for (const auto& event : events)
        if (event.name == AssetsMgr::EVENT_COMPLETE &&
            (completions.empty() || completions.back() != describe(event.type)))
            completions.emplace_back(describe(event.type));
    EXPECT_THAT(completions, ElementsAre("version", "download", "verify", "unzip", "install", "all"));
    // Only what changed is fetched, each from its start, with the range ending at its byte count.
    std::lock_guard lock(servedMutex);
    // The order is left open, as several downloads may run at once. The 15 is the size of
    // texts.json, and 12000 is the sum of the bundle's two files.
    EXPECT_THAT(served.ranges,
                ::testing::UnorderedElementsAre(
                    "patch_config_v2.json bytes=0-" + std::to_string(next().blobs().at("patch_config_v2.json").size()),
                    "patch_v2.dat bytes=0-12000", "res/big.bin bytes=0-300000", "res/config/texts.json bytes=0-15"));
    EXPECT_EQ(mgr->getUpdateFileCount(), 4);
    EXPECT_EQ(mgr->getUpdatedFileSize(), mgr->getUpdateFileSize());
}

TEST_F(AssetsMgrTest, EndsAtOnceWhenTheServerNamesTheInstalledVersion) {
    // Replaces the 2.0 that SetUp() published.
    publish(installed());
    makeMgr();
    ASSERT_TRUE(runCheck());
    EXPECT_THAT(typesOf(AssetsMgr::EVENT_COMPLETE), ElementsAre("all"));
    // Nothing is written in this case, not even a manifest. The remote version is still available
    // from the engine.
    EXPECT_TRUE(storageTree().empty());
    ASSERT_NE(mgr->getRemoteVersion(), nullptr);
    EXPECT_EQ(mgr->getRemoteVersion()->version, "1.0");
}

TEST_F(AssetsMgrTest, ResumesACutDownloadFromWhatItsTemporaryFileHolds) {
    const std::string big = next().files.at("res/big.bin");
    // A download collects in a file with the suffix .upd beside its target. This one holds the
    // first 120000 of the 300000 bytes.
    writeFile(storage / "res/big.bin.upd", big.substr(0, 120000));
    makeMgr();
    ASSERT_TRUE(runCheck());
    // Equality with the whole file shows that the missing 180000 bytes were appended to the part.
    EXPECT_EQ(storageTree().at("res/big.bin"), big);
    std::lock_guard lock(servedMutex);
    EXPECT_THAT(served.ranges, ::testing::Contains("res/big.bin bytes=120000-300000"));
    // The size still missing counts from the manifest's own record, which knew nothing of the part.
    EXPECT_EQ(mgr->getUpdatedFileSize(), mgr->getUpdateFileSize() - 120000);
}

TEST_F(AssetsMgrTest, TakesOnlyManifestsSignedWithItsKey) {
    // The signature covers this exact text, so the same string has to be published and signed.
    const std::string text = next().manifest(packageUrl()).dump(2);
    const auto stranger = Ed25519Keys::generate();
    struct Case {
        const char* name;
        std::optional<std::string> signature;
        std::string body;
        std::string key;
    };
    // The added space leaves the JSON's meaning as it was, so that case shows the bytes are
    // checked and not the parsed contents. The table copies updateKey when it is built, so the
    // assignments in the loop do not change the later cases.
    const Case cases[] = {
        {"unsigned", std::nullopt, text, updateKey},
        {"signed by another key", base64Encode(stranger.sign(text)), text, updateKey},
        {"changed after signing", sign(text), text + " ", updateKey},
        {"a signature that is no base64", "%%%", text, updateKey},
        {"no key in the client", sign(text), text, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        publishRaw(c.body, c.signature, next().blobs());
        // The key is set before makeMgr(), so that the new engine gets the key of this case.
        updateKey = c.key;
        makeMgr();
        EXPECT_FALSE(runCheck());
        ASSERT_TRUE(lastFailure());
        EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_VERSION);
        EXPECT_EQ(lastFailure()->path, "version.manifest");
        EXPECT_TRUE(storageTree().empty());
        std::lock_guard lock(servedMutex);
        // The list is not cleared between the cases, so it must stay empty through all of them: a
        // refused manifest starts no download.
        EXPECT_TRUE(served.ranges.empty());
    }
}

TEST_F(AssetsMgrTest, RefusesAManifestWhosePathsLeaveTheStorageFolder) {
    const auto outside = root / "outside";
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> change;
    };
    const Case cases[] = {
        {"absolute savePath",
         [&](nlohmann::json& m) { m["assets"]["res/big.bin"]["savePath"] = (outside / "big.bin").string(); }},
        {"savePath going up",
         [](nlohmann::json& m) { m["assets"]["res/big.bin"]["savePath"] = "res/../../outside/x"; }},
        {"key going up",
         [](nlohmann::json& m) {
             // The entry is copied under a key that goes up, and its savePath is removed, so that
             // the key alone is left to name the path.
             m["assets"]["../outside/x"] = m["assets"]["res/big.bin"];
             m["assets"]["../outside/x"].erase("savePath");
         }},
        {"search path going up", [](nlohmann::json& m) { m["searchPaths"] = {"../outside"}; }},
        {"absolute search path", [&](nlohmann::json& m) { m["searchPaths"] = {outside.string()}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        auto manifest = next().manifest(packageUrl());
        c.change(manifest);
        // Each changed manifest is signed with the right key. The signature holds, and the path is
        // the only reason left to refuse it.
        const std::string text = manifest.dump();
        publishRaw(text, sign(text), next().blobs());
        makeMgr();
        EXPECT_FALSE(runCheck());
        ASSERT_TRUE(lastFailure());
        EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_VERSION);
        EXPECT_TRUE(storageTree().empty());
        EXPECT_FALSE(fs::exists(outside));
    }
}

TEST_F(AssetsMgrTest, RefusesAnInstalledManifestWhoseRemovalKeyLeavesTheStorageFolder) {
    auto manifest = installed().manifest(packageUrl());
    // The key is in the installed manifest and not in the new one, which makes it a file to
    // remove. Followed as it stands, it would lead out of the storage folder.
    manifest["assets"]["../../victim"] = {{"size", 1}, {"md5", "00"}};
    // Overwrites the manifest that SetUp() packaged, and so has to come before makeMgr().
    std::ofstream(packageFolder / "version.manifest") << manifest.dump();
    writeFile(root / "victim", "keep me");
    makeMgr();
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_VERSION);
    EXPECT_TRUE(fs::exists(root / "victim"));
}

TEST_F(AssetsMgrTest, RefusesABundleWhoseEntriesLeaveTheStorageFolder) {
    Release release = next();
    // The second entry is harmless and still must not be installed: one bad entry refuses the
    // whole bundle.
    release.bundles = {{"v2", {{"../outside.png", "x"}, {"res/ui/a.png", "y"}}}};
    publish(release);
    makeMgr();
    EXPECT_FALSE(runCheck());
    // The manifest names only the bundle and not its bad entry, so the check passes and the
    // failure comes at unpacking.
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_DECOMPRESS);
    EXPECT_EQ(lastFailure()->path, "patch_v2.dat");
    EXPECT_FALSE(fs::exists(root / "outside.png"));
    EXPECT_FALSE(fs::exists(storage / "res/ui/a.png"));
    EXPECT_FALSE(fs::exists(storage / "version.manifest"));
}

TEST_F(AssetsMgrTest, ATamperedAssetFailsVerificationAndNothingIsInstalled) {
    auto blobs = next().blobs();
    blobs["res/config/texts.json"][3] ^= 1;
    // Made from the untouched release, so it still carries the right digest.
    const std::string text = next().manifest(packageUrl()).dump();
    publishRaw(text, sign(text), blobs);
    makeMgr(3);
    EXPECT_FALSE(runCheck());
    ASSERT_TRUE(lastFailure());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_VERIFY);
    EXPECT_THAT(lastFailure()->failedFiles, ElementsAre("res/config/texts.json"));
    auto tree = storageTree();
    EXPECT_FALSE(tree.contains("version.manifest"));
    EXPECT_FALSE(tree.contains("res/config/texts.json"));
    // The temporary file of the failed asset is removed. The retry therefore starts at byte 0
    // instead of continuing from bad contents.
    EXPECT_FALSE(tree.contains("res/config/texts.json.upd"));
    // Unpacking waits until all assets are verified, so the intact bundle is not installed either.
    EXPECT_FALSE(tree.contains("res/ui/a.png"));
    EXPECT_EQ(mgr->getLocalVersion(), nullptr);

    // The retry fetches the failed asset again, and only that one.
    publishRaw(text, sign(text), next().blobs());
    {
        std::lock_guard lock(servedMutex);
        served.ranges.clear();
    }
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(installedTree(), next().installedFiles());
    std::lock_guard lock(servedMutex);
    // The other three assets were verified in the first run and are kept, so the same engine asks
    // for this one only.
    EXPECT_THAT(served.ranges, ElementsAre("res/config/texts.json bytes=0-15"));
}

TEST_F(AssetsMgrTest, ABundleShorterThanItsDescriptionInstallsNoFile) {
    Release release = next();
    auto blobs = release.blobs();
    blobs["patch_v2.dat"].resize(9000);  // a.png whole, b.png cut
    auto manifest = release.manifest(packageUrl());
    // Size and digest are set to those of the cut bundle, so download and verification pass. The
    // bundle's description still lists 5000 + 7000 bytes, and only unpacking finds the last 3000
    // missing.
    manifest["assets"]["patch_v2.dat"]["size"] = 9000;
    manifest["assets"]["patch_v2.dat"]["md5"] = md5Hex(blobs["patch_v2.dat"]);
    const std::string text = manifest.dump();
    publishRaw(text, sign(text), blobs);
    makeMgr();
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_DECOMPRESS);
    EXPECT_EQ(lastFailure()->path, "patch_v2.dat");
    auto tree = storageTree();
    // a.png is complete in the cut bundle, and still it is not installed without b.png.
    EXPECT_FALSE(tree.contains("res/ui/a.png"));
    EXPECT_FALSE(tree.contains("res/ui/b.png"));
    EXPECT_FALSE(tree.contains("res/ui/b.png.upd"));
    EXPECT_FALSE(tree.contains("version.manifest"));
}

TEST_F(AssetsMgrTest, AnErrorPageIsNeverWrittenIntoAnAsset) {
    const std::string big = next().files.at("res/big.bin");
    writeFile(storage / "res/big.bin.upd", big.substr(0, 1000));
    {
        std::lock_guard lock(servedMutex);
        // The server answers this asset with status 500 while a part of it is already in storage.
        served.errors["res/big.bin"] = 500;
    }
    makeMgr();
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_ASSETS);
    EXPECT_EQ(lastFailure()->path, "res/big.bin");
    // The part is still exactly 1000 bytes, so the body of the error answer was not appended and a
    // later run can continue from it.
    EXPECT_EQ(storageTree().at("res/big.bin.upd"), big.substr(0, 1000));
}

TEST_F(AssetsMgrTest, ADownloadStopsAtTheAssetsSize) {
    auto blobs = next().blobs();
    // The answer would be 500000 bytes long, against the 300000 of the manifest, which is made
    // from the unchanged release.
    blobs["res/big.bin"] += noise(200000, 9);  // the server sends more than the manifest names
    const std::string text = next().manifest(packageUrl()).dump();
    publishRaw(text, sign(text), blobs);
    makeMgr();
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_ASSETS);
    // The limit holds for the temporary file as well, so a longer answer cannot fill the storage.
    EXPECT_LE(storageTree().at("res/big.bin.upd").size(), 300000u);
    EXPECT_FALSE(fs::exists(storage / "version.manifest"));
}

TEST_F(AssetsMgrTest, AVersionAnswerPastTheLimitFails) {
    // Spaces before {} are valid JSON and the text is correctly signed, so its length alone goes
    // past the limit.
    const std::string text = std::string(AssetsMgr::MAX_VERSION_ANSWER + 1000, ' ') + "{}";
    publishRaw(text, sign(text), {});
    makeMgr();
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_VERSION);
    EXPECT_TRUE(storageTree().empty());
}

TEST_F(AssetsMgrTest, ALeftoverOfAnAbandonedVersionIsNeverMovedIntoPlace) {
    // Names a code package whose leftover lies in storage, although 2.0 has no such asset. It is
    // set before makeMgr().
    codePackages = {"game.zip"};
    writeFile(storage / "res/game.zip.upd", "an archive of an abandoned version");
    writeFile(storage / "res/stale.txt.upd", "a file of an abandoned version");
    makeMgr();
    ASSERT_TRUE(runCheck());
    auto tree = storageTree();
    // Neither name is in the new manifest. A temporary file is moved into place only when the
    // version being installed lists it.
    EXPECT_FALSE(tree.contains("res/game.zip"));
    EXPECT_FALSE(tree.contains("res/stale.txt"));
    EXPECT_EQ(tree.at("res/config/texts.json"), next().files.at("res/config/texts.json"));
}

TEST_F(AssetsMgrTest, AFolderThatCannotBeMadeIsAnAssetsFailure) {
    // A regular file has the name of the folder that texts.json needs, so the folder cannot be
    // created.
    writeFile(storage / "res/config", "a file where the folder goes");
    makeMgr();
    EXPECT_FALSE(runCheck());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_ASSETS);
    EXPECT_EQ(lastFailure()->path, "res/config/texts.json");
}

TEST_F(AssetsMgrTest, ANewCheckCancelsTheRunningDownloads) {
    std::promise<void> release;
    // Shared, because several asset requests wait on the same release.
    auto released = release.get_future().share();
    {
        std::lock_guard lock(servedMutex);
        served.beforeAsset = [released] { released.wait(); };
    }
    makeMgr(5);
    mgr->check();
    // This completion comes while the server still holds the assets: all four requests are pending
    // below.
    ASSERT_TRUE(pumpUntil([&] { return completed(AssetsMgr::TYPE_DOWNLOAD); }));
    // The first run's downloads are held by the server; a new check drops them.
    {
        std::lock_guard lock(servedMutex);
        // Cleared before the second check, so that only the requests of the first run are held.
        served.beforeAsset = nullptr;
    }
    const std::size_t pendingBefore = http.pendingCount();
    EXPECT_EQ(pendingBefore, 4u);
    mgr->check();
    EXPECT_EQ(http.pendingCount(), 1u);  // the new version query alone
    // Lets the held requests of the first run end. Their answers must not disturb the second run.
    release.set_value();
    ASSERT_TRUE(pumpUntil([&] { return completed(AssetsMgr::TYPE_ALL) || lastFailure(); }));
    EXPECT_FALSE(lastFailure());
    EXPECT_EQ(installedTree(), next().installedFiles());
    // Four and not more: the cancelled downloads are not counted.
    EXPECT_EQ(mgr->getUpdatedFileCount(), 4);
}

TEST_F(AssetsMgrTest, AListenerMayDropTheEngineMidDownload) {
    makeMgr(5);
    mgr->addEventListener(AssetsMgr::EVENT_PROGRESS, owner, [this](const AssetsEvent& event) {
        // Destroys the engine from within the event that it is sending.
        if (event.type == AssetsMgr::TYPE_ASSETS) mgr.reset();
    });
    mgr->check();
    ASSERT_TRUE(pumpUntil([&] { return mgr == nullptr; }));
    // Gives late answers fifty steps to arrive after the engine is gone.
    for (int i = 0; i < 50; ++i) engine.step(0);
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(AssetsMgrTest, EndsWithExactlyTheNewVersionWhereverItIsInterrupted) {
    // A first, undisturbed run counts the writes. The loop below then repeats the update once for
    // each of them and stops just before it.
    int writes = 0;
    makeMgr(2);
    mgr->setWriteHook([&](std::string_view) {
        ++writes;
        return true;
    });
    ASSERT_TRUE(runCheck());
    ASSERT_GT(writes, 10);

    for (int stop = 1; stop <= writes; ++stop) {
        SCOPED_TRACE(fmt::format("stopped before write {} of {}", stop, writes));
        fs::remove_all(storage);
        makeMgr(2);
        int seen = 0;
        std::string last;
        mgr->setWriteHook([&](std::string_view what) {
            last = what;
            // Returns false for the chosen write and for every later one, so nothing more is
            // written, as if the process had ended there. With stop 3, two writes go through.
            return ++seen < stop;
        });
        mgr->check();
        ASSERT_TRUE(pumpUntil([&] { return seen >= stop || completed(AssetsMgr::TYPE_ALL) || lastFailure(); }));
        SCOPED_TRACE(last);
        // A write refused by the hook ends the run without a failure event.
        ASSERT_FALSE(lastFailure());

        // Started again, as after a restart, and retried the way the update screen retries.
        makeMgr(2);
        bool done = runCheck();
        for (int retry = 0; retry < 3 && !done; ++retry) {
            // A failure in unpacking is retried with decompressFiles() alone; any other starts a
            // new check. Three retries are allowed.
            if (lastFailure()->type != AssetsMgr::TYPE_DECOMPRESS) {
                done = runCheck();
                continue;
            }
            // Marks where the events of the retry begin. The earlier failure is still the last one
            // known, and without this mark the wait would end on it at once.
            const std::size_t from = events.size();
            mgr->decompressFiles();
            ASSERT_TRUE(
                pumpUntil([&] { return completed(AssetsMgr::TYPE_ALL) || (events.size() > from && lastFailure()); }));
            done = completed(AssetsMgr::TYPE_ALL);
        }
        ASSERT_TRUE(done);
        // Compared after every stopping point, so neither a mixture of versions nor a leftover
        // file passes.
        EXPECT_EQ(installedTree(), next().installedFiles());
        auto manifest = VersionManifest::parse(storageTree()["version.manifest"], "installed");
        ASSERT_TRUE(manifest);
        EXPECT_EQ(manifest->version, "2.0");
    }
}

TEST_F(AssetsMgrTest, ContinuesASavedUpdateWithoutFetchingWhatItHadFetched) {
    // A first run that ends after its first asset.
    makeMgr();
    bool first = true;
    // Once the first asset is complete, the hook refuses further download writes and lets the
    // other writes through.
    mgr->setWriteHook([&](std::string_view what) { return first || !what.starts_with("download"); });
    mgr->addEventListener(AssetsMgr::EVENT_PROGRESS, owner, [&](const AssetsEvent& event) {
        if (event.type == AssetsMgr::TYPE_ASSETS && event.downloaded == event.size) first = false;
    });
    mgr->check();
    // Waits until the remaining requests have ended too, so that none of them adds to the lists
    // cleared below.
    ASSERT_TRUE(pumpUntil([&] { return !first && http.pendingCount() == 0; }));
    {
        std::lock_guard lock(servedMutex);
        served.ranges.clear();
        served.queries.clear();
    }
    makeMgr();
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(installedTree(), next().installedFiles());
    std::lock_guard lock(servedMutex);
    // It asks about the saved version, saying which one it has, with the owner's fields kept and its own replaced.
    ASSERT_EQ(served.queries.size(), 1u);
    // The saved version 2.0 is asked for, while local names the installed 1.0.
    EXPECT_EQ(served.queries[0],
              (std::map<std::string, std::string>{
                  {"pid", "7"}, {"imei", "a b"}, {"version", "2.0"}, {"os", "ios"}, {"local", "1.0"}}));
    // Three of the four assets: the one completed in the first run is not fetched again.
    EXPECT_EQ(served.ranges.size(), 3u);
}

TEST_F(AssetsMgrTest, OnIosFetchesOnlyTheAssetsOfItsProcessorForm) {
    auto manifest = next().manifest(packageUrl());
    // Only the arch entries differ from the usual manifest, so big.bin can be missing for that
    // reason alone.
    manifest["assets"]["res/big.bin"]["arch"] = "arm32";
    manifest["assets"]["res/config/texts.json"]["arch"] = "arm64";
    const std::string text = manifest.dump();
    publishRaw(text, sign(text), next().blobs());
    engine.setPlatform(Platform::ios);
    makeMgr();
    ASSERT_TRUE(runCheck());
    auto tree = installedTree();
    EXPECT_FALSE(tree.contains("res/big.bin"));
    EXPECT_TRUE(tree.contains("res/config/texts.json"));
    // An asset without an arch suits every platform. The tag "arm" is refused on iOS and accepted
    // on Android.
    EXPECT_TRUE(mgr->isSameArch({.arch = std::nullopt}));
    EXPECT_FALSE(mgr->isSameArch({.arch = "arm"}));
    engine.setPlatform(Platform::android);
    EXPECT_TRUE(mgr->isSameArch({.arch = "arm"}));
}

TEST_F(AssetsMgrTest, ARoutineThatFailsIsACodeFailureAndTheUpdateStillCompletes) {
    makeMgr();
    // The routine throws while the new version is being installed.
    mgr->codeModules().add("update_script", [] { throw ProgramError("the patch script broke"); });
    ExpectLoggedErrors expected;
    mgr->check();
    ASSERT_TRUE(pumpUntil([&] { return completed(AssetsMgr::TYPE_ALL); }));
    // Failure and completion both occur in this run: the code failure is reported, and the files
    // are installed all the same.
    ASSERT_TRUE(lastFailure());
    EXPECT_EQ(lastFailure()->type, AssetsMgr::TYPE_CODE);
    EXPECT_EQ(installedTree(), next().installedFiles());
}

TEST_F(AssetsMgrTest, UpdateBeforeACheckIsAProgrammingError) {
    makeMgr();
    // Without a check there is no remote version to update to, and the call throws instead of
    // sending a failure event.
    EXPECT_THROW(mgr->update(), ProgramError);
}

}  // namespace
}  // namespace ondavel::test
