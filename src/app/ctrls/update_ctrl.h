#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ctrls/ctrl_base.h"
#include "app/models/update/update_model.h"
#include "engine/core/lifetime.h"
#include "lib/update/assets_event.h"
#include "lib/update/assets_mgr_params.h"

namespace ondavel {

class AssetsMgr;

// The update flow before the login screen: one check of the hot-update engine, the installation of a new version when
// the server names one, and then the login screen in place of the update screen. Each failure shows a box whose Retry
// starts over (or unpacks again) once the box has closed.
class UpdateCtrl : public Ctrl<UpdateModel> {
public:
    static constexpr std::string_view KEY = "update";
    static constexpr std::string_view FAILURE_BOX = "UPDATE_FAILURE";
    static constexpr const char* VERSION_PATH = "version.manifest";
    static constexpr int BATCH = 5;
    // The built-in routine a manifest's `codeModules` runs by this name.
    static constexpr const char* UPDATE_SCRIPT = "update_script";
    // The atlas every window shares, loaded again after an update.
    static constexpr const char* COMMON_ATLAS = "ui/common/common.plist";

    UpdateCtrl();
    ~UpdateCtrl() override;

    // Starts the check; the update screen calls it once when it is made.
    virtual void update();

    // The engine's parameters as the settings give them.
    static AssetsMgrParams engineParams();
    // The archives of this client's processor form, in the order start-up mounts them.
    static std::vector<std::string> codePackages(std::string_view processorForm);
    // "arm64" on a 64-bit ARM processor, else "arm32".
    static std::string_view processorForm();

    // The box of a failure of `type`: Retry starts over, or unpacks again after an unpacking failure; Exit leaves.
    // While it is open a further failure shows nothing new.
    void showFailure(AssetsUpdateType type);

    AssetsMgr& assetsMgr() const { return *_assetsMgr; }
    bool hasUpdate() const { return _hasUpdate; }

private:
    void checkUpdate();
    void onProgress(const AssetsEvent& event);
    void onComplete(const AssetsEvent& event);
    void onFailure(const AssetsEvent& event);
    void retry(AssetsUpdateType type);
    // Pictures replaced by the update load anew from their files the next time they are shown.
    void dropReplacedPictures();

    std::unique_ptr<AssetsMgr> _assetsMgr;
    // The engine's listeners and the retries. A reset leaves them: the patch script resets the registry in the
    // middle of its own installation, and this update still ends by showing the login screen.
    Lifetime _flow;
    bool _hasUpdate = false;
};

}  // namespace ondavel
