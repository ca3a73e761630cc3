/*
 * Ties start-up and the native bridge controller together. One hook chooses the controller class
 * by platform, the other gives the application an adapter that forwards its questions to that
 * controller. The adapter goes through the registry, so its first call may be what makes the
 * controller, by the factory set here.
 */
#include "app/ctrls/ctrl_hooks.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/sdk_bridge.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/ctrls/sdk_ios_ctrl.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

// Start-up's view of the native bridge: a value the host does not give leaves the setting as it is.
class SdkCtrlBridge final : public SdkBridge {
public:
    void exit() override { sdk().exit(); }
    void defaultExit() override { sdk().defaultExit(); }
    int getCurrChannel() override { return sdk().getCurrChannel().value_or(global().PID); }
    int getLogicChannel() override { return sdk().getLogicChannel().value_or(global().CHANNEL_ID); }
    std::string getAppName() override { return sdk().getAppName().value_or(global().GAME_NAME); }
    int getVersionCode() override { return sdk().getVersionCode().value_or(global().VERSION_CODE); }
    std::optional<std::string> getAuthUrl() override { return sdk().getAuthUrl(); }

private:
    // Looked up at each call and never kept, because a registry reset drops the controller and the
    // next call has to reach the new one.
    static SdkCtrl& sdk() { return ctrls().get<SdkCtrl>(); }
};

}  // namespace

void registerCtrlHooks(App& app) {
    // A factory counts only when a controller is made; one already live would stay as it is.
    app.ctrls().setFactory<SdkCtrl>([]() -> std::unique_ptr<SdkCtrl> {
        if (engine().platform() == Platform::ios) return std::make_unique<SdkIOSCtrl>();
        return std::make_unique<SdkCtrl>();
    });
    app.setSdkBridge([bridge = std::make_shared<SdkCtrlBridge>()]() -> SdkBridge& { return *bridge; });
}

}  // namespace ondavel
