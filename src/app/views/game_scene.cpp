#include "app/views/game_scene.h"

#include "app/app.h"
#include "app/ctrls/sdk_bridge.h"
#include "app/script/console_script_host.h"
#include "app/script/script_runner.h"
#include "app/startup/first_screens.h"
#include "app/utils/res_path.h"
#include "app/views/start_view/start_view_name.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/preferences.h"
#include "engine/ui/key_dispatcher.h"

namespace ondavel {

GameScene::GameScene(bool developer) : _developer(developer), _scriptHost(std::make_shared<ConsoleScriptHost>()) {
    setName("GameScene");
}

GameScene::~GameScene() = default;

void GameScene::setScriptHost(std::shared_ptr<ScriptHost> host) {
    _scriptHost = host ? std::move(host) : std::make_shared<ConsoleScriptHost>();
}

void GameScene::onEnter() {
    _keyListener =
        engine().keys().listen(lifetime(), [this](const KeyEvent& event) { return onKey(event); }, KEY_PRIORITY);
    wordFilter().init(resPath::getMisc("word_filter.dat"));
    applyStoredVolumes();
    takeChannelValues();
    showFirstScreen();
}

void GameScene::onExit() {
    engine().keys().remove(_keyListener);
    ViewBase::onExit();
}

bool GameScene::onKey(const KeyEvent& event) {
    if (event.pressed) return false;
    const Platform platform = engine().platform();
    const bool developerHooks = _developer && platform == Platform::windows;
    switch (event.key) {
        case Key::back:
            // The windows hear BACK too: one may close itself as the exit box opens, as it always has.
            if (platform == Platform::android) onBack();
            return false;
        case Key::f6:
            if (!developerHooks) return false;
            guarded("F6", [] { pkgMgr().reload(); });
            return true;
        case Key::f9:
            if (!developerHooks) return false;
            runDeveloperScript();
            return true;
        default: return false;
    }
}

void GameScene::onBack() {
    SdkBridge* sdk = app().sdkBridge();
    if (!sdk) return;
    if (global().USE_SDK)
        sdk->exit();
    else
        sdk->defaultExit();
}

void GameScene::runDeveloperScript() {
    if (_script) {
        _script->stop();
        engine().drop(std::move(_script));
    }
    const auto source = engine().files().readText(DEVELOPER_SCRIPT);
    if (!source) {
        logWarning("no developer script {} on the search paths", DEVELOPER_SCRIPT);
        return;
    }
    try {
        _script = std::make_unique<ScriptRunner>(Script::parse(*source), _scriptHost);
    } catch (const Script::SyntaxError& e) {
        logWarning("developer script {}: {}", DEVELOPER_SCRIPT, e.what());
        return;
    }
    _script->whenFinished([](const std::optional<ScriptRunner::Failure>& failure) {
        if (failure) logWarning("developer script {}: {}", DEVELOPER_SCRIPT, failure->message());
    });
}

void GameScene::applyStoredVolumes() {
    const Preferences& stored = preferences();
    auto& audio = engine().audio();
    audio.setEffectsVolume(static_cast<float>(stored.getInt("sound", FULL_VOLUME)) / FULL_VOLUME);
    audio.setMusicVolume(static_cast<float>(stored.getInt("music", FULL_VOLUME)) / FULL_VOLUME);
}

void GameScene::takeChannelValues() {
    if (!global().USE_SDK) return;
    SdkBridge* sdk = app().sdkBridge();
    if (!sdk) {
        logInfo("channel build without a native bridge yet: the settings' values stay");
        return;
    }
    SdkConfig config{
        .versionCode = sdk->getVersionCode(),
        .gameName = sdk->getAppName(),
        .pId = sdk->getCurrChannel(),
        .channelId = sdk->getLogicChannel(),
    };
    if (engine().platform() == Platform::ios) {
        auto url = sdk->getAuthUrl();
        if (url && !url->empty()) config.url = std::move(url);
    }
    global().setConfig(config);
}

void GameScene::showFirstScreen() {
    const Platform platform = engine().platform();
    if (platform == Platform::mac || platform == Platform::ios) {
        showIfRegistered(LOGIN_VIEW_NAME, "no first screen");
        return;
    }
    logInfo("IS_UPDATE: {}", global().IS_UPDATE);
    if (global().IS_UPDATE)
        showIfRegistered(UPDATE_VIEW_NAME, "no first screen");
    else
        viewMgr().show(START_VIEW);
}

}  // namespace ondavel
