// The connection lost while a window waits for the server: each window that asks the server something when it opens
// (or on its main button) is opened, its request is held by the local server, and the connection drops. The client
// must show the disconnect box with no spinner left turning, lead back to the login screen with the window gone, and
// let the player log in and play again. The scripted player plays the whole road through real taps, under the
// sanitizers, and fails on any error the client logs.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/paths.h"
#include "tools/devserver/child_process.h"

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;

// A window, the tap that makes it ask (none: opening it does) and the request the server then holds.
struct WaitingWindow {
    const char* view;
    const char* tap;
    const char* request;
};

constexpr WaitingWindow WINDOWS[] = {
    {"SHOP_VIEW", "", "shop.getMonthCardDays"},
    {"ACTIVITY_VIEW", "", "sign_disk.getInfo"},
    {"LOTTERY_VIEW", "", "lottery.getInfo"},
    {"LOTTERY_RANK", "", "lottery.getRank"},
    {"LUCKY_BAG_RECORD", "", "lucky_bag.getGoodsRecords"},
    {"LUCKY_BAG", "", "lucky_bag.getInfo"},
    {"ONLINE_AWARD", "", "online_award.getInfo"},
    {"SEVEN_LOGIN", "", "seven_day.getInfo"},
    {"RECHARGE_ACTIVITY", "", "activity.getDailyRechargeInfo"},
    {"ACTIVITY_BOSS_RECORD", "", "boss.getKillInfo"},
    {"RECHARGE_DISK", "", "activity.getRollInfo"},
    {"BOWL_VIEW", "", "treasure_bowl.getInfo"},
    {"WISHWELL", "", "wish_pool.getInfo"},
    {"MY_WISHWELL", "", "wish_pool.getGoodsRecords"},
    {"LUCKY_TICKET", "", "pot.getInfo"},
    {"CRAZY_BOX_VIEW", "", "crazy_box.getInfo"},
    {"FRUIT_VIEW", "", "fruit.getInfo"},
    {"BOX_VIEW", "", "box.getInfo"},
    {"BLESSING_VIEW", "", "bless.getInfo"},
    {"ARENA_VIEW", "", "catch_fish.getArenaList"},
    {"ARENA_RANK_VIEW", "", "rank.getArenaDayInfo"},
    {"ARENA_RANK_AWARD", "", "rank.getAwardInfo"},
    {"ARENA_RECORD_VIEW", "", "catch_fish.getArenaResults"},
    {"VIP_ROOM_VIEW", "", "catch_fish.getVipRoomList"},
    {"LOTTERY_VIEW", "LOTTERY_VIEW/btnOpen1", "lottery.lottery"},
    {"LUCKY_BAG", "LUCKY_BAG/btnOpen1", "lucky_bag.open"},
    {"WISHWELL", "WISHWELL/btnOpen1", "wish_pool.makeWish"},
    {"BLESSING_VIEW", "BLESSING_VIEW/btnBlessing", "bless.bless"},
    {"BOX_VIEW", "BOX_VIEW/btnBuy:1", "box.open"},
    {"FRUIT_VIEW", "FRUIT_VIEW/btnStart", "fruit.roll"},
};

// The windows one run plays: every one with ONDAVEL_ALL_WINDOWS set, else two drawn by ONDAVEL_SEED (1 by default),
// so that the runs of `make test` stay short and still come round to every window.
std::vector<WaitingWindow> windowsToPlay() {
    std::vector<WaitingWindow> all(std::begin(WINDOWS), std::end(WINDOWS));
    if (std::getenv("ONDAVEL_ALL_WINDOWS")) return all;
    const char* seed = std::getenv("ONDAVEL_SEED");
    std::mt19937_64 random(seed ? std::strtoull(seed, nullptr, 10) : 1);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(2);
    return all;
}

std::string scriptFor(const std::vector<WaitingWindow>& windows, const std::string& account) {
    std::ostringstream text;
    text << "login " << account << "\n";
    for (const WaitingWindow& w : windows) {
        text << "# " << w.view << "\n";
        if (*w.tap) text << "open " << w.view << "\nwait " << w.view << " 5\nrun 1\n";
        text << "server stall 4\n";
        text << (*w.tap ? fmt::format("tap {}\n", w.tap) : fmt::format("open {}\n", w.view));
        text << "server await " << w.request << " 5\nrun 0.5\nserver drop\n";
        // The box waits until the held requests would have been answered, so that the next login is not held.
        text << "wait disconnected 5\nunseen requestView 1\nrun 4\ntap disconnected/btnOk\ngone disconnected 2\n";
        text << "wait LOGIN_VIEW 5\ngone " << w.view << " 1\nlogin " << account << "\n";
    }
    // Plays on: a shot costs gold, and the balance comes to the server's.
    text << "tap 400 330\nrun 2\nbalance CATCH_FISH_UI/pnlPlayer3/txtGold\n";
    return text.str();
}

std::string tail(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

TEST(LostConnection, EveryWaitingWindowLeadsBackToTheLoginScreenAndThePlayerPlaysAgain) {
    const fs::path dir = scratchDir();
    const fs::path data = dir / "data";
    fs::create_directories(data);
    fs::copy(sourceDir() / "tests" / "e2e" / "data", data, fs::copy_options::recursive);
    const std::vector<WaitingWindow> windows = windowsToPlay();
    const fs::path script = dir / "lost.drive";
    std::ofstream(script) << scriptFor(windows, "Lost01");
    const fs::path errors = dir / "err.txt";

    ChildProcess drive(DRIVE_PROGRAM, {"--serve", "--data-dir", data.string(), script.string()}, errors);
    ASSERT_TRUE(drive.started());
    // Its output read as it comes, so that it never waits on a full pipe; a line that is none at once is the end.
    while (true) {
        const auto asked = std::chrono::steady_clock::now();
        if (!drive.readLine() && std::chrono::steady_clock::now() - asked < std::chrono::seconds(1)) break;
    }
    std::string played;
    for (const WaitingWindow& w : windows) played += std::string(w.view) + " ";
    EXPECT_EQ(drive.wait(), 0) << "windows: " << played << "\n" << tail(errors);
}

}  // namespace
}  // namespace ondavel::test
