#include "lib/update/assets_mgr.h"

#include <utility>

#include "engine/core/error.h"

namespace ondavel {

struct AssetsMgr::State {
    AssetsMgrParams params;
    CodeModules modules;
    Signal<const AssetsEvent&> events;
    WriteHook writeHook;
    Lifetime lifetime;
};

AssetsMgr::AssetsMgr(AssetsMgrParams params, HttpClient&, JobScheduler&, FileSystem&)
    : _state(std::make_unique<State>()) {
    _state->params = std::move(params);
}

AssetsMgr::~AssetsMgr() = default;

void AssetsMgr::check() {}
void AssetsMgr::update() {
    throw ProgramError("please call check before update");
}
void AssetsMgr::decompressFiles() {}
bool AssetsMgr::saveVersionFile() {
    return false;
}
bool AssetsMgr::isSameArch(const AssetInfo&) const {
    return true;
}
const VersionManifest* AssetsMgr::getLocalVersion() const {
    return nullptr;
}
const VersionManifest* AssetsMgr::getRemoteVersion() const {
    return nullptr;
}
std::optional<std::string> AssetsMgr::getReinstallUrl() const {
    return std::nullopt;
}
std::optional<std::string> AssetsMgr::getAppStoreUrl() const {
    return std::nullopt;
}
int AssetsMgr::getUpdateFileCount() const {
    return 0;
}
std::int64_t AssetsMgr::getUpdateFileSize() const {
    return 0;
}
int AssetsMgr::getUpdatedFileCount() const {
    return 0;
}
std::int64_t AssetsMgr::getUpdatedFileSize() const {
    return 0;
}
ListenerId AssetsMgr::addEventListener(AssetsEvent::Name name, const Lifetime& owner, Listener listener) {
    return _state->events.connect(owner, [name, listener = std::move(listener)](const AssetsEvent& event) {
        if (event.name == name) listener(event);
    });
}
void AssetsMgr::removeEventListener(ListenerId id) {
    _state->events.disconnect(id);
}
void AssetsMgr::removeAllEventListeners() {
    _state->events.disconnectAll();
}
CodeModules& AssetsMgr::codeModules() {
    return _state->modules;
}
void AssetsMgr::setWriteHook(WriteHook hook) {
    _state->writeHook = std::move(hook);
}
const Lifetime& AssetsMgr::lifetime() const {
    return _state->lifetime;
}

}  // namespace ondavel
