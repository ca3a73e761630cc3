#pragma once

#include <memory>
#include <string_view>

#include "app/views/view_base.h"
#include "engine/core/signal.h"
#include "engine/platform/input.h"

namespace ondavel {

class ScriptHost;
class ScriptRunner;

// The root view: the view layers and the fishing scene hang below it for the whole run. Entering the stage, it
// hooks the keys, loads the sensitive-word list, applies the stored volumes, takes the channel's values on channel
// builds and shows the first screen:
// - BACK, on Android: the channel SDK's exit on channel builds, else the client's exit box (nothing until the native
//   bridge is registered);
// - F6, on Windows in developer builds: reloads the settings, texts and config tables;
// - F9, on Windows in developer builds: plays the developer script DEVELOPER_SCRIPT from the search paths.
class GameScene : public ViewBase {
public:
    static constexpr std::string_view DEVELOPER_SCRIPT = "debug.drive";
    // The key hook hears keys before the windows do.
    static constexpr int KEY_PRIORITY = 1000;
    // Volumes are stored as 0 to 100.
    static constexpr int FULL_VOLUME = 100;

    // `developer`: whether the F6 and F9 hooks are there.
    explicit GameScene(bool developer);
    ~GameScene() override;

    // Where the developer script prints and shoots; the log, without shots, until the window gives one.
    void setScriptHost(std::shared_ptr<ScriptHost> host);
    // Plays the developer script (F9). One that does not parse prints why and plays nothing; one already playing
    // stops first.
    void runDeveloperScript();
    ScriptRunner* developerScript() const { return _script.get(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool onKey(const KeyEvent& event);
    void onBack();
    void applyStoredVolumes();
    void takeChannelValues();
    void showFirstScreen();

    bool _developer;
    std::shared_ptr<ScriptHost> _scriptHost;
    std::unique_ptr<ScriptRunner> _script;
    ListenerId _keyListener = 0;
};

}  // namespace ondavel
