#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/ed25519_keys.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/http/http_client.h"
#include "lib/jobs/job_scheduler.h"
#include "lib/update/assets_mgr.h"

namespace ondavel::test {

class LocalServer;

// A version of the downloadable content: loose files, and files carried in patch bundles by tag.
struct Release {
    std::string version;
    std::map<std::string, std::string> files;
    std::map<std::string, std::map<std::string, std::string>> bundles;
    std::vector<std::string> searchPaths;
    std::vector<std::string> codeModules;

    // What the server hands out: each asset's bytes by key.
    std::map<std::string, std::string> blobs() const;
    // The manifest of these blobs, with `packageUrl`.
    nlohmann::json manifest(const std::string& packageUrl) const;
    // Every file the storage folder holds once this version is installed, beside its manifest.
    std::map<std::string, std::string> installedFiles() const;
};

// Files below `root` by their relative names, with their contents.
std::map<std::string, std::string> fileTree(const std::filesystem::path& root);

// An engine on a manual clock, the update's services, an update server on loopback that serves a signed manifest
// and its assets (ranges included), a package folder with the installed manifest and an empty storage folder.
class UpdateTest : public ::testing::Test {
protected:
    UpdateTest();
    ~UpdateTest() override;

    // Installs `release` as the packaged version.
    void package(const Release& release);
    // Publishes `release`: its manifest signed with the server's key, and its blobs.
    void publish(const Release& release);
    // Publishes this manifest text with this signature header (none when absent), and these blobs.
    void publishRaw(std::string manifest, std::optional<std::string> signature,
                    std::map<std::string, std::string> blobs);
    std::string sign(const std::string& text) const;

    // A fresh engine on the storage folder; it updates as soon as a check names a new version.
    AssetsMgr& makeMgr(int batch = 1);
    // Checks and steps frames until the run completes (true) or fails (false).
    bool runCheck();
    // Steps frames until `done` holds; false after far longer than loopback takes.
    bool pumpUntil(const std::function<bool()>& done);

    std::optional<AssetsEvent> lastFailure() const;
    bool completed(AssetsUpdateType type) const;
    std::map<std::string, std::string> storageTree() const { return fileTree(storage); }
    // The storage tree without the installed manifest.
    std::map<std::string, std::string> installedTree() const;
    std::string packageUrl() const;

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.clock = clock}};
    HttpClient http;
    JobScheduler jobs;
    FileSystem files;
    Lifetime owner;
    Ed25519Keys keys = Ed25519Keys::generate();
    std::string updateKey;
    std::filesystem::path root;
    std::filesystem::path storage;
    std::filesystem::path packageFolder;
    std::vector<std::string> codePackages;
    // Where the engine asks for the version, when not this fixture's own server.
    std::string versionUrl;

    // What the server serves, and what it saw; guarded, as its threads read them.
    struct Served {
        std::string manifest;
        std::optional<std::string> signature;
        std::map<std::string, std::string> blobs;
        // Keys answered with an error page instead.
        std::map<std::string, int> errors;
        std::vector<std::string> ranges;
        // The version queries' fields, one map per query.
        std::vector<std::map<std::string, std::string>> queries;
        // Held before answering an asset, while set.
        std::function<void()> beforeAsset;
    };
    std::mutex servedMutex;
    Served served;

    std::unique_ptr<AssetsMgr> mgr;
    std::vector<AssetsEvent> events;

private:
    std::unique_ptr<LocalServer> _server;
};

}  // namespace ondavel::test
