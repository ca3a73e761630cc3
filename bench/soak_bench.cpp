#include "bench/soak_bench.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/view_base.h"
#include "app/views/view_mgr.h"
#include "bench/local_game.h"
#include "bench/quiet_script_host.h"
#include "engine/core/clock.h"
#include "engine/core/process_memory.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace ondavel::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Every frame is stepped, every twentieth drawn (three a second): what a window shows is drawn, and so loads, as it
// would, without the hour's cost of drawing every frame on the software driver.
constexpr int kDrawEvery = 20;
constexpr int kRobots = 3;
// The longest real time a frame waits for the local server to answer a web request on the standing clock: long
// enough for a loaded machine, where a request given up on the game clock would end the login.
constexpr auto kSettleLimit = std::chrono::milliseconds(5000);
constexpr double kBytesPerMb = 1024.0 * 1024.0;
// The longest a room change may take, in frames.
constexpr int kRoomChangeFrames = 60 * 20;

constexpr const char* kLogin = "login Soak01\n";

// The lobby's windows, each opened by its name as its icon opens it, left open a while and closed.
constexpr const char* kWindows[] = {
    "SHOP_VIEW",       "MAIL_VIEW",     "SETTING_VIEW", "CHAT_VIEW",     "HELP_VIEW",   "ACTIVITY_VIEW",
    "LOTTERY_VIEW",    "LUCKY_BAG",     "WISHWELL",     "BLESSING_VIEW", "FRUIT_VIEW",  "BOX_VIEW",
    "CRAZY_BOX_VIEW",  "LUCKY_GUESS",   "FUND_VIEW",    "EXCHANGE_VIEW", "ARENA_VIEW",  "ARENA_RANK_VIEW",
    "VIP_ROOM_VIEW",   "SEVEN_LOGIN",   "ONLINE_AWARD", "RECHARGE_DISK", "COUPON_VIEW", "BOWL_VIEW",
    "GUN_UNLOCK_VIEW", "CUSTOMER_VIEW",
};

constexpr const char* kClaimReward = R"(tap REPLACE_AWARD_VIEW/btnGetAward
wait AWARD_VIEW 3
run 1
tap AWARD_VIEW/pnlTouch
gone AWARD_VIEW 1
gone REPLACE_AWARD_VIEW 1
)";

constexpr const char* kGreetings[] = {"ACTIVITY_VIEW", "BACK_GIFT", "GUN_TIME_OUT", "DISK_VIEW"};

std::string windowsScript() {
    std::string text;
    for (const char* name : kWindows)
        text += fmt::format("open {0}\nwait {0} 2\nrun 2\nclose {0}\ngone {0} 2\nrun 0.5\n", name);
    return text;
}

std::size_t countNodes(Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

}  // namespace

SoakBench::SoakBench(const std::filesystem::path& packageRoot)
    // A fixed morning, so that no server day ends within the hour and every run plays the same.
    : _game(std::make_unique<LocalGame>(packageRoot, "soak", std::make_shared<ManualClock>(), kRobots)),
      _startSeconds(_game->clock().now()) {
    play(kLogin);
    if (!LocalGame::scene()) throw std::runtime_error("the login did not reach a room");
}

SoakBench::~SoakBench() = default;

SoakFigures SoakBench::run(double minutes, double fromMinute, double roundMinutes) {
    SoakFigures figures;
    const std::string windows = windowsScript();
    bool started = false;
    while (this->minutes() + roundMinutes <= minutes + 1e-9) {
        const double end = (figures.rounds + 1) * roundMinutes;
        play(windows);
        figures.windowsOpened += static_cast<int>(std::size(kWindows));
        changeRoom();
        ++figures.roomChanges;
        if (this->minutes() > end)
            throw std::runtime_error(fmt::format("a round took longer than {} minutes", roundMinutes));
        while (this->minutes() < end) frame();
        ++figures.rounds;
        const SoakSample now = sample();
        figures.samples.push_back(now);
        if (!started && now.minute >= fromMinute - 1e-9) {
            figures.start = now;
            started = true;
        }
        figures.end = now;
    }
    if (started && figures.start.rssMb > 0)
        figures.rssGrowthPercent = (figures.end.rssMb - figures.start.rssMb) / figures.start.rssMb * 100;
    return figures;
}

void SoakBench::changeRoom() {
    const ViewBase* before = ctrls().get<GameCtrl>().getCatchFishView();
    bool failed = false;
    ctrls().get<CatchFishCtrl>().enterRoom({}, [&failed](ErrorCode) { failed = true; });
    for (int i = 0; i < kRoomChangeFrames; ++i) {
        frame();
        if (failed) throw std::runtime_error("the server refused a room change");
        const ViewBase* now = ctrls().get<GameCtrl>().getCatchFishView();
        if (now && now != before) {
            play("run 3\n");
            // The new room brings the new package's reward up again until it is claimed, and the first-entry
            // greetings that the day has not shown yet: closed, as the player closes them.
            if (viewMgr().isOpen("REPLACE_AWARD_VIEW")) play(kClaimReward);
            for (const char* greeting : kGreetings)
                if (viewMgr().isOpen(greeting)) play(fmt::format("close {0}\ngone {0} 2\n", greeting));
            return;
        }
    }
    throw std::runtime_error("a room change did not reach the new room");
}

void SoakBench::play(const std::string& text) {
    ScriptRunner runner(Script::parse(text), std::make_shared<QuietScriptHost>());
    while (!runner.finished()) frame();
    if (runner.failure()) throw std::runtime_error(runner.failure()->message());
}

SoakSample SoakBench::sample() const {
    std::size_t nodes = countNodes(engine().stage());
    if (CatchFishView* board = LocalGame::scene()) {
        for (Node* layer : {&board->fishLayer(), &board->bulletLayer(), &board->dropLayer()})
            nodes -= countNodes(*layer);
        // The sea floor's waves come and go too.
        if (Node* sea = board->child("seaLayer")) nodes -= countNodes(*sea);
    }
    return {.minute = minutes(),
            .rssMb = static_cast<double>(residentMemoryBytes()) / kBytesPerMb,
            .nodes = nodes,
            .textureMb = static_cast<double>(engine().textures().bytes()) / kBytesPerMb,
            .glTextures = Texture::liveCount(),
            .glTextureMb = static_cast<double>(Texture::liveBytes()) / kBytesPerMb,
            .glPrograms = GlProgram::liveCount()};
}

double SoakBench::minutes() const {
    return (_game->clock().now() - _startSeconds) / 60;
}

void SoakBench::frame() {
    // The texture worker's decodes finish first too: frames that are not drawn would otherwise outrun a loading
    // screen's loads.
    engine().textures().finishLoads();
    _game->settle(kSettleLimit);
    _game->step(kFrameSeconds);
    if (++_frames % kDrawEvery != 0) return;
    _game->render();
    _game->window().swap();
}

}  // namespace ondavel::bench
