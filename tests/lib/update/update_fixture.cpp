/*
 * Builds the content, the server and the update manager that the update tests share. A Release
 * yields blobs and a manifest describing them; publishing signs the manifest and stores both in
 * the served state, which the HTTP handlers read under servedMutex. makeMgr then creates a manager
 * whose listeners collect events, and runCheck steps the engine until those events show an end.
 * Afterwards installedTree can be compared with the release's installedFiles.
 */
#include "lib/update/update_fixture.h"

#include <fstream>

#include "engine/core/base64.h"
#include "engine/core/crypto.h"
#include "lib/http/local_server.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel::test {

namespace fs = std::filesystem;

std::map<std::string, std::string> Release::blobs() const {
    std::map<std::string, std::string> out = files;
    for (const auto& [tag, contents] : bundles) {
        std::string bundle;
        nlohmann::json description = nlohmann::json::array();
        for (const auto& [path, bytes] : contents) {
            bundle += bytes;
            description.push_back({{"path", path}, {"length", bytes.size()}});
        }
        out["patch_" + tag + ".dat"] = bundle;
        out["patch_config_" + tag + ".json"] = description.dump();
    }
    return out;
}

nlohmann::json Release::manifest(const std::string& packageUrl) const {
    nlohmann::json assets = nlohmann::json::object();
    for (const auto& [key, bytes] : blobs()) {
        nlohmann::json entry = {{"savePath", key}, {"size", bytes.size()}, {"md5", md5Hex(bytes)}};
        // The description's key also starts with patch_, so it is excluded explicitly and just the
        // joined data is marked.
        if (key.starts_with("patch_") && !key.starts_with("patch_config_")) entry["compressed"] = true;
        assets[key] = entry;
    }
    nlohmann::json out = {{"version", version}, {"packageUrl", packageUrl}, {"assets", assets}};
    // An empty list leaves its key out of the manifest instead of writing an empty array.
    if (!searchPaths.empty()) out["searchPaths"] = searchPaths;
    if (!codeModules.empty()) out["codeModules"] = codeModules;
    return out;
}

std::map<std::string, std::string> Release::installedFiles() const {
    std::map<std::string, std::string> out = files;
    // insert keeps entries already there, so a path that is both loose and bundled expects the
    // loose contents. The patch files themselves are not part of the result.
    for (const auto& [tag, contents] : bundles) out.insert(contents.begin(), contents.end());
    return out;
}

std::map<std::string, std::string> fileTree(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code error;
    // A folder that does not exist yet gives an empty map, where the iterator would throw.
    if (!fs::exists(root, error)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // generic_string gives forward slashes, so the names compare equal to release keys.
        out[fs::relative(entry.path(), root).generic_string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
}

UpdateTest::UpdateTest()
    : updateKey(base64Encode(keys.publicKey)),
      root(scratchDir()),
      storage(root / "storage"),
      packageFolder(root / "package") {
    fs::create_directories(packageFolder);
    files.addSearchPath(storage);
    files.addSearchPath(packageFolder);
    _server = std::make_unique<LocalServer>([this](httplib::Server& server) {
        server.Get("/cdnApi.php", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(servedMutex);
            std::map<std::string, std::string> fields;
            // A field repeated in the query keeps its last value.
            for (const auto& [name, value] : request.params) fields[name] = value;
            served.queries.push_back(std::move(fields));
            if (served.signature) response.set_header("X-Manifest-Signature", *served.signature);
            response.set_content(served.manifest, "application/json");
        });
        server.Get(R"(/pkg/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            std::function<void()> hold;
            {
                std::lock_guard lock(servedMutex);
                // Copied under the lock but called outside it, so a callback that blocks does not
                // keep the test from changing or reading the served state.
                hold = served.beforeAsset;
            }
            if (hold) hold();
            std::lock_guard lock(servedMutex);
            const std::string key = request.matches[1];
            // Recorded before the outcome is known, so failed requests count too. Without a Range
            // header the entry is the key and a trailing space.
            served.ranges.push_back(key + " " + request.get_header_value("Range"));
            // An error set for a key wins over a blob with the same key.
            if (auto error = served.errors.find(key); error != served.errors.end()) {
                response.status = error->second;
                response.set_content("<html>no such page</html>", "text/html");
                return;
            }
            auto found = served.blobs.find(key);
            if (found == served.blobs.end()) {
                response.status = 404;
                return;
            }
            // The whole blob is handed over; httplib itself cuts it to the requested range and
            // answers 206.
            response.set_content(found->second, "application/octet-stream");
        });
    });
}

UpdateTest::~UpdateTest() {
    // The manager goes before the server it talks to, and both go while the members used by the
    // listeners and handlers still exist.
    mgr.reset();
    _server.reset();
}

std::string UpdateTest::packageUrl() const {
    return _server->url("/pkg/");
}

void UpdateTest::package(const Release& release) {
    // Writes the manifest alone: it lists the release's assets, but their bytes are not put in the
    // package folder.
    std::ofstream(packageFolder / "version.manifest") << release.manifest(packageUrl()).dump(2);
}

std::string UpdateTest::sign(const std::string& text) const {
    return base64Encode(keys.sign(text));
}

void UpdateTest::publish(const Release& release) {
    std::string text = release.manifest(packageUrl()).dump(2);
    // Signed before the text is moved away below.
    auto signature = sign(text);
    publishRaw(std::move(text), std::move(signature), release.blobs());
}

void UpdateTest::publishRaw(std::string manifest, std::optional<std::string> signature,
                            std::map<std::string, std::string> blobs) {
    // One lock covers all three, so a query cannot see a new manifest with the old signature.
    // Errors, ranges and recorded queries stay as they were.
    std::lock_guard lock(servedMutex);
    served.manifest = std::move(manifest);
    served.signature = std::move(signature);
    served.blobs = std::move(blobs);
}

AssetsMgr& UpdateTest::makeMgr(int batch) {
    // The old manager is gone before its events are cleared and before another one starts on the
    // same storage folder.
    mgr.reset();
    events.clear();
    const std::string query = "/cdnApi.php?pid=7&imei=a%20b&version=old";
    AssetsMgrParams params{.versionUrl = versionUrl.empty() ? _server->url(query) : versionUrl + query,
                           .storagePath = storage.string() + "/",
                           .batch = batch,
                           .codePackages = codePackages,
                           .updateKey = updateKey};
    mgr = std::make_unique<AssetsMgr>(std::move(params), http, jobs, files);
    for (auto name : {AssetsMgr::EVENT_PROGRESS, AssetsMgr::EVENT_COMPLETE, AssetsMgr::EVENT_FAILURE}) {
        mgr->addEventListener(name, owner, [this](const AssetsEvent& event) {
            events.push_back(event);
            // The event is stored first, so whatever update() raises comes after it. This call is
            // what carries a check on into the download.
            if (event.name == AssetsMgr::EVENT_COMPLETE && event.type == AssetsMgr::TYPE_VERSION) mgr->update();
        });
    }
    return *mgr;
}

bool UpdateTest::runCheck() {
    // Events of earlier runs on the same manager lie before this index and cannot end the new run.
    const std::size_t from = events.size();
    mgr->check();
    bool ended = pumpUntil([&] {
        for (std::size_t i = from; i < events.size(); ++i) {
            if (events[i].name == AssetsMgr::EVENT_FAILURE) return true;
            // Completion of another type, such as TYPE_VERSION, does not end the wait.
            if (events[i].name == AssetsMgr::EVENT_COMPLETE && events[i].type == AssetsMgr::TYPE_ALL) return true;
        }
        return false;
    });
    EXPECT_TRUE(ended) << "the update neither ended nor failed";
    // The wait ends on success and failure alike, so the events are read again; a failure counts
    // even if a completion arrived in the same step.
    for (std::size_t i = from; i < events.size(); ++i)
        if (events[i].name == AssetsMgr::EVENT_FAILURE) return false;
    return ended;
}

bool UpdateTest::pumpUntil(const std::function<bool()>& done) {
    return test::waitUntil(done, [this] { engine.step(0); });
}

std::optional<AssetsEvent> UpdateTest::lastFailure() const {
    for (auto event = events.rbegin(); event != events.rend(); ++event)
        if (event->name == AssetsMgr::EVENT_FAILURE) return *event;
    return std::nullopt;
}

// Looks at all events since makeMgr, not just those of the latest runCheck.
bool UpdateTest::completed(AssetsUpdateType type) const {
    for (const auto& event : events)
        if (event.name == AssetsMgr::EVENT_COMPLETE && event.type == type) return true;
    return false;
}

std::map<std::string, std::string> UpdateTest::installedTree() const {
    auto tree = storageTree();
    // installedFiles does not list the manifest. Other leftovers, such as a .upd file, stay in the
    // tree and make a comparison fail.
    tree.erase("version.manifest");
    return tree;
}

}  // namespace ondavel::test
