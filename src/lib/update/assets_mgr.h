#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "lib/update/assets_event.h"
#include "lib/update/assets_mgr_params.h"
#include "lib/update/code_modules.h"
#include "lib/update/version_manifest.h"

namespace ondavel {

class FileSystem;
class HttpClient;
class JobScheduler;

// Brings the downloadable content in the storage folder to the version the update server names: compares the
// installed manifest with the server's signed one, downloads what differs a batch at a time into "<savePath>.upd"
// (resumed across runs), verifies each by MD5, cuts patch bundles into their files and installs the result. Its
// progress lives in the saved remote manifest "<versionPath>.upd" and the partial downloads, so an interrupted
// update continues on the next run. Long steps run one item per frame on the job scheduler; all on the engine thread.
//
// A manifest is taken only with a valid Ed25519 signature of its bytes, base64 in the reply header
// "X-Manifest-Signature", under `updateKey`. Listeners may drop the engine itself.
class AssetsMgr {
public:
    using Type = AssetsUpdateType;
    static constexpr Type TYPE_VERSION = Type::version;
    static constexpr Type TYPE_ASSETS = Type::assets;
    static constexpr Type TYPE_VERIFY = Type::verify;
    static constexpr Type TYPE_DECOMPRESS = Type::decompress;
    static constexpr Type TYPE_DOWNLOAD = Type::download;
    static constexpr Type TYPE_UNZIP = Type::unzip;
    static constexpr Type TYPE_INSTALL = Type::install;
    static constexpr Type TYPE_CODE = Type::code;
    static constexpr Type TYPE_ALL = Type::all;

    static constexpr AssetsEvent::Name EVENT_PROGRESS = AssetsEvent::Name::progress;
    static constexpr AssetsEvent::Name EVENT_COMPLETE = AssetsEvent::Name::complete;
    static constexpr AssetsEvent::Name EVENT_FAILURE = AssetsEvent::Name::failure;

    static constexpr int HTTP_STATUS_OK = 200;
    static constexpr int HTTP_STATUS_PARTIAL = 206;
    static constexpr std::string_view SIGNATURE_HEADER = "X-Manifest-Signature";
    // The longest version answer taken; a longer one fails the query.
    static constexpr std::int64_t MAX_VERSION_ANSWER = 8 << 20;

    using Listener = std::function<void(const AssetsEvent&)>;
    // Called before each write to the storage folder with a few words on it; false stops the engine there for good,
    // as if the process had ended before the write. For tests that interrupt an update at each of its writes.
    using WriteHook = std::function<bool(std::string_view what)>;

    // Stores the parameters; no file or network access. The services must outlive the engine.
    AssetsMgr(AssetsMgrParams params, HttpClient& http, JobScheduler& jobs, FileSystem& files);
    ~AssetsMgr();
    AssetsMgr(const AssetsMgr&) = delete;
    AssetsMgr& operator=(const AssetsMgr&) = delete;

    // Loads the manifests and asks the server; ends in COMPLETE of TYPE_VERSION (a new version to update), COMPLETE
    // of TYPE_ALL (nothing to do) or a FAILURE. Cancels the downloads of an earlier run.
    void check();
    // After COMPLETE of TYPE_VERSION: downloads, verifies, unpacks and installs. Without a check it is a
    // programming error.
    void update();
    // Unpacks the bundles again: the retry after a TYPE_DECOMPRESS failure.
    void decompressFiles();
    // Writes the saved remote manifest; false when it cannot.
    bool saveVersionFile();
    // Whether the asset is for this client's processor form.
    bool isSameArch(const AssetInfo& info) const;

    // Null before loading and after a verification failure.
    const VersionManifest* getLocalVersion() const;
    const VersionManifest* getRemoteVersion() const;
    std::optional<std::string> getReinstallUrl() const;
    std::optional<std::string> getAppStoreUrl() const;
    // Assets to fetch and bytes still missing at the start of this run.
    int getUpdateFileCount() const;
    std::int64_t getUpdateFileSize() const;
    // Assets finished and bytes received in this run.
    int getUpdatedFileCount() const;
    std::int64_t getUpdatedFileSize() const;

    // Listeners run inside the dispatching call, in the order they were added.
    ListenerId addEventListener(AssetsEvent::Name name, const Lifetime& owner, Listener listener);
    void removeEventListener(ListenerId id);
    void removeAllEventListeners();

    // The built-in routines that a manifest's `codeModules` may run at installation.
    CodeModules& codeModules();
    void setWriteHook(WriteHook hook);

    const Lifetime& lifetime() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace ondavel
