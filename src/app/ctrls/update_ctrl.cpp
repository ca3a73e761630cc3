/*
 * Drives the hot-update engine and turns its events into progress in the model, failure boxes and
 * finally the login screen. A check comes first; the completion of TYPE_VERSION starts the
 * installation, and that of TYPE_ALL ends the flow. If something was installed, packages and
 * cached pictures are renewed before the login screen opens. A failure leads through its box back
 * to the check or to the unpacking. Listeners and delayed retries are tied to _flow, because they
 * call into this object.
 */
#include "app/ctrls/update_ctrl.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/models/update/update_script.h"
#include "app/utils/device_info.h"
#include "app/views/login/login_view_name.h"
#include "app/views/update/update_view_name.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "lib/http/form_fields.h"
#include "lib/update/assets_mgr.h"

namespace ondavel {
namespace {

// The folders of the search order below the storage folder, longest first, that a file's name is given without.
constexpr std::string_view kSearchFolders[] = {"res/ui/", "res/", ""};
// Atlases are cached under their .plist name, but their pixels lie in a picture beside it; these
// suffixes let dropReplacedPictures get from the picture to the atlas.
constexpr std::string_view kAtlasSuffix = ".plist";
constexpr std::string_view kPictureSuffixes[] = {".png", ".pvr.ccz", ".jpg"};

// A type without a text of its own gives an empty view, which showFailure checks so that it never
// looks up an empty key.
std::string_view failureText(AssetsUpdateType type) {
    switch (type) {
        case AssetsUpdateType::assets: return "UPDATE_ASSETS_FAIL";
        case AssetsUpdateType::version: return "UPDATE_VERSION_FAIL";
        case AssetsUpdateType::decompress: return "UPDATE_DECOMPRESS_FAIL";
        case AssetsUpdateType::verify: return "UPDATE_VERIFY_FAIL";
        default: return {};
    }
}

// Lets file names be appended directly: "data" becomes "data/", and "data/" stays as it is.
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

UpdateCtrl::UpdateCtrl()
    : _assetsMgr(std::make_unique<AssetsMgr>(engineParams(), app().http(), jobSch(), engine().files())) {
    // The routine is registered before update() can start a check, so its name is known by the
    // time a manifest asks for it.
    _assetsMgr->codeModules().add(UPDATE_SCRIPT, [] { runUpdateScript(); });
    _assetsMgr->addEventListener(AssetsMgr::EVENT_PROGRESS, _flow, [this](const AssetsEvent& e) { onProgress(e); });
    _assetsMgr->addEventListener(AssetsMgr::EVENT_COMPLETE, _flow, [this](const AssetsEvent& e) { onComplete(e); });
    _assetsMgr->addEventListener(AssetsMgr::EVENT_FAILURE, _flow, [this](const AssetsEvent& e) { onFailure(e); });
}

// Defined here because the unique_ptr needs the complete AssetsMgr to delete it, and the header
// only declares that class.
UpdateCtrl::~UpdateCtrl() = default;

// Runs inside the constructor's initializer list, before the members exist; being static, it can
// rely only on the global settings and the engine.
AssetsMgrParams UpdateCtrl::engineParams() {
    const Global& settings = global();
    FormFields query{{"pid", std::to_string(settings.PID)},
                     {"imei", deviceIdentifier()},
                     {"channelId", std::to_string(settings.CHANNEL_ID)},
                     {"versionCode", std::to_string(settings.VERSION_CODE)}};
    // The version URL may carry a query of its own: "v?a=1" is continued with '&', while a plain
    // "v" gets '?'.
    const char joint = settings.VERSION_URL.find('?') == std::string::npos ? '?' : '&';
    const std::string_view form = processorForm();
    return {.versionUrl = fmt::format("{}{}{}", settings.VERSION_URL, joint, query.encode()),
            .storagePath = withSlash(engine().files().writablePath().generic_string()),
            .versionPath = VERSION_PATH,
            .batch = BATCH,
            .codePackages = codePackages(form),
            .updateKey = settings.UPDATE_KEY,
            .processorForm = std::string(form)};
}

// For "arm64" the result is engine_arm64.zip, lib_arm64.zip, config_arm64.zip and game_arm64.zip;
// for "arm" it is engine.zip and so on. The order of the list matters, as it is the mounting
// order.
std::vector<std::string> UpdateCtrl::codePackages(std::string_view processorForm) {
    // The older runtime's archives carry no suffix.
    const std::string suffix = processorForm == "arm" ? "" : fmt::format("_{}", processorForm);
    std::vector<std::string> names;
    for (const char* archive : {"engine", "lib", "config", "game"})
        names.push_back(fmt::format("{}{}.zip", archive, suffix));
    return names;
}

// Settled when the client is built, not by asking the device: a 32-bit build reports "arm32" even
// on a 64-bit processor.
std::string_view UpdateCtrl::processorForm() {
#if defined(__aarch64__)
    return "arm64";
#else
    return "arm32";
#endif
}

void UpdateCtrl::update() {
    checkUpdate();
}

// Both the first start and a retry pass through here, so the funnel step is recorded again with
// each new check.
void UpdateCtrl::checkUpdate() {
    ctrls().get<LoginCtrl>().behaviorRecord(LoginConst::Funnel::CHECK_UPDATE);
    _assetsMgr->check();
}

void UpdateCtrl::onProgress(const AssetsEvent& event) {
    UpdateModel& model = getModel();
    switch (event.type) {
        case AssetsUpdateType::assets:
            model.setUpdateType(UpdateKind::assets);
            model.setCurrentSize(_assetsMgr->getUpdatedFileSize());
            break;
        case AssetsUpdateType::version: model.setUpdateType(UpdateKind::version); break;
        case AssetsUpdateType::decompress:
            // Unpacking brings its own total with each event, which takes the place of the
            // download total set in onComplete.
            model.setUpdateType(UpdateKind::decompress);
            model.setCurrentSize(event.decompressed);
            model.setTotalSize(event.size);
            break;
        case AssetsUpdateType::verify: model.setUpdateType(UpdateKind::verify); break;
        default: break;
    }
}

// An update passes here twice, first with TYPE_VERSION and then with TYPE_ALL. When TYPE_ALL comes
// alone, _hasUpdate is still false and the login screen follows without any reloading.
void UpdateCtrl::onComplete(const AssetsEvent& event) {
    if (event.type == AssetsMgr::TYPE_VERSION) {
        _hasUpdate = true;
        _assetsMgr->update();
        getModel().setTotalSize(_assetsMgr->getUpdateFileSize());
        return;
    }
    if (event.type != AssetsMgr::TYPE_ALL) return;
    getModel().setCurrentSize(_assetsMgr->getUpdatedFileSize());
    // The flow is over: no later event may open a failure box or a second login screen.
    _assetsMgr->removeAllEventListeners();
    viewMgr().close(UPDATE_VIEW);
    if (_hasUpdate) {
        pkgMgr().reload();
        dropReplacedPictures();
        SpriteFrameCache& frames = engine().frames();
        // The shared atlas is added again at once, not left to be loaded on demand, because the
        // login screen shown below already needs its frames.
        frames.removeAtlas(COMMON_ATLAS);
        frames.addAtlas(COMMON_ATLAS);
    }
    viewMgr().show(LOGIN_VIEW);
}

// The names of the failed files go to the log only; the player sees the general text for the type.
void UpdateCtrl::onFailure(const AssetsEvent& event) {
    if (event.type == AssetsMgr::TYPE_VERIFY)
        logWarning("[UpdateCtrl] update failed: {}, files: {}", describe(event.type),
                   fmt::join(event.failedFiles, ", "));
    else
        logWarning("[UpdateCtrl] update failed: {}", describe(event.type));
    showFailure(event.type);
}

void UpdateCtrl::showFailure(AssetsUpdateType type) {
    const std::string_view content = failureText(type);
    // The box can outlive this controller, so the handler asks the token before it touches `this`
    // or _flow.
    const LifeToken alive = _flow.token();
    viewMgr().alert({.type = AlertViewType::CONFIRM,
                     .title = _T("UPDATE_TITLE"),
                     .content = content.empty() ? std::string() : _T(content),
                     .buttons = {{.title = _T("UPDATE_RETRY"),
                                  .handler =
                                      [this, alive, type] {
                                          // After the box has gone, so that a retry failing at once opens it again.
                                          if (alive.alive())
                                              engine().scheduler().nextFrame(_flow, [this, type] { retry(type); });
                                      }},
                                 {.title = _T("EXIT"), .handler = [] { engine().quit(); }}},
                     .name = std::string(FAILURE_BOX)});
}

// After a failed unpacking only that step is repeated, without a new check; every other type goes
// back to the check.
void UpdateCtrl::retry(AssetsUpdateType type) {
    if (type == AssetsMgr::TYPE_DECOMPRESS)
        _assetsMgr->decompressFiles();
    else
        checkUpdate();
}

// Goes through every asset the remote manifest lists, without asking which ones this update
// changed. Without a remote manifest nothing is dropped.
void UpdateCtrl::dropReplacedPictures() {
    const VersionManifest* remote = _assetsMgr->getRemoteVersion();
    if (!remote) return;
    TextureCache& textures = engine().textures();
    SpriteFrameCache& frames = engine().frames();
    for (const auto& [key, info] : remote->assets) {
        const std::string& path = VersionManifest::pathOf(key, info);
        // The caches know a file by the name it was asked for, which depends on the search folder.
        // "res/ui/a/b.png" is therefore tried as "a/b.png", as "ui/a/b.png" and, through the empty
        // folder, in full.
        for (std::string_view folder : kSearchFolders) {
            if (!path.starts_with(folder)) continue;
            const std::string name = path.substr(folder.size());
            textures.remove(name);
            if (name.ends_with(kAtlasSuffix) && frames.hasAtlas(name)) frames.removeAtlas(name);
            // A new picture makes its atlas stale even if the .plist is unchanged:
            // "ui/common/common.png" leads to "ui/common/common.plist", and "x.pvr.ccz" to
            // "x.plist".
            for (std::string_view suffix : kPictureSuffixes) {
                if (!name.ends_with(suffix)) continue;
                const std::string atlas = name.substr(0, name.size() - suffix.size()) + std::string(kAtlasSuffix);
                if (frames.hasAtlas(atlas)) frames.removeAtlas(atlas);
            }
        }
    }
}

}  // namespace ondavel
