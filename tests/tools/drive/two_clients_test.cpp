// Two real clients in one fishing room: the local server as its own program and two scripted players, each in a
// process of its own on loopback, seated across the board. What each screen shows is read back into board space and
// held against the other's and against the server's books.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/models/catch_fish/catch_fish_model.h"
#include "support/paths.h"
#include "tools/devserver/child_process.h"

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Room times both scripts keep: they meet and write the board, fire, and write it again once every bullet has
// landed and every balance has been told; neither leaves before the other's last board.
// The gap before leaving lets the other, whose clock may lag on a busy machine, write his last board first.
constexpr double MEET = 40;
constexpr double END = 55;
constexpr double LEAVE = 75;
// The taps each player fires, 0.3 s apart, over the water in the middle of his own screen.
constexpr std::array<std::pair<int, int>, 5> TAPS{{{400, 360}, {512, 400}, {620, 360}, {300, 300}, {720, 300}}};
// Board units a fish may stand apart on the two screens, and how fast a fish swims at most: the two clients' frames
// fall at slightly different room times, and a path's point is kept for a 1/60 s slot from its first look-up, which
// each client makes at a time of its own within the slot.
constexpr double FISH_SLACK = 2;
constexpr double FISH_SPEED = 300;
constexpr double PATH_SLOT = 1.0 / 60;

Json readJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

std::string tail(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

// One scripted player: its data folder (seeded as the play scripts' are), its script and what it wrote.
struct Player {
    std::string name;
    fs::path dir;

    fs::path data() const { return dir / "data"; }
    fs::path board(const char* moment) const { return dir / fmt::format("{}.json", moment); }
    fs::path script() const { return dir / "room.drive"; }
    fs::path errors() const { return dir / "err.txt"; }

    void prepare() const {
        fs::create_directories(data() / "fish" / "res");
        fs::copy(sourceDir() / "tests" / "e2e" / "data", data(), fs::copy_options::recursive);
        std::ostringstream text;
        text << "login " << name << "\nroom " << MEET << "\nboard " << board("meet").string() << "\n";
        for (const auto& [x, y] : TAPS) text << "tap " << x << " " << y << "\nrun 0.3\n";
        text << "room " << END << "\nboard " << board("end").string() << "\nroom " << LEAVE << "\n";
        std::ofstream(script()) << text.str();
    }
};

const Json* playerOf(const Json& board, int64_t roleId) {
    for (const Json& player : board["players"])
        if (player["roleId"] == roleId) return &player;
    return nullptr;
}

// The shots a board noted, by shooter and bullet number.
std::map<std::pair<int64_t, int64_t>, Json> shotsOf(const Json& board) {
    std::map<std::pair<int64_t, int64_t>, Json> shots;
    for (const Json& shot : board["shots"])
        shots[{shot["roleId"].get<int64_t>(), shot["bulletId"].get<int64_t>()}] = shot;
    return shots;
}

TEST(TwoClientsInOneRoom, SeeTheSameFishAndEachOthersShotsAndShowTheServersGold) {
    const fs::path dir = scratchDir();
    const std::array<Player, 2> players{Player{"Mate01", dir / "one"}, Player{"Mate02", dir / "two"}};
    for (const Player& player : players) player.prepare();
    const fs::path report = dir / "report.json";
    const fs::path settings = players[0].data() / "fish" / "res" / "global.json";

    ChildProcess server(DEVSERVER_PROGRAM,
                        {"--settings", settings.string(), "--seed", "5", "--report", report.string()},
                        dir / "server.txt");
    ASSERT_TRUE(server.started());
    ASSERT_EQ(server.readLine(), "ready") << tail(dir / "server.txt");
    fs::copy_file(settings, players[1].data() / "fish" / "res" / "global.json");
    std::vector<std::unique_ptr<ChildProcess>> drives;
    for (const Player& player : players)
        drives.push_back(std::make_unique<ChildProcess>(
            DRIVE_PROGRAM, std::vector<std::string>{"--data-dir", player.data().string(), player.script().string()},
            player.errors()));
    for (size_t i = 0; i < drives.size(); ++i) {
        drives[i]->readAll();
        ASSERT_EQ(drives[i]->wait(), 0) << players[i].name << ":\n" << tail(players[i].errors());
    }
    server.terminate();
    ASSERT_EQ(server.wait(), 0) << tail(dir / "server.txt");

    std::array<Json, 2> meet;
    std::array<Json, 2> end;
    for (size_t i = 0; i < players.size(); ++i) {
        meet[i] = readJson(players[i].board("meet"));
        end[i] = readJson(players[i].board("end"));
        ASSERT_TRUE(meet[i].is_object() && end[i].is_object()) << players[i].name;
    }
    // Across the board from each other: the one on top sees it turned, so that his cannon is at his screen's bottom.
    const std::set<int> seats{meet[0]["seat"].get<int>(), meet[1]["seat"].get<int>()};
    ASSERT_EQ(seats, (std::set<int>{1, 3}));
    for (const Json& board : meet) EXPECT_EQ(board["turned"].get<bool>(), board["seat"].get<int>() <= 2);

    // The same fish at the same board points at the same room time.
    const double apart = std::abs(meet[0]["roomTime"].get<double>() - meet[1]["roomTime"].get<double>());
    ASSERT_LT(apart, 0.05);
    std::map<int64_t, Json> first;
    for (const Json& fish : meet[0]["fish"]) first[fish["id"].get<int64_t>()] = fish;
    size_t common = 0;
    for (const Json& fish : meet[1]["fish"]) {
        auto other = first.find(fish["id"].get<int64_t>());
        if (other == first.end()) continue;
        ++common;
        const double distance = std::hypot(fish["x"].get<double>() - other->second["x"].get<double>(),
                                           fish["y"].get<double>() - other->second["y"].get<double>());
        EXPECT_LE(distance, FISH_SLACK + FISH_SPEED * (apart + PATH_SLOT))
            << fish.dump() << " against " << other->second.dump();
        EXPECT_EQ(fish["type"], other->second["type"]);
    }
    // Fish at the screen's very edge may be in on one frame and out on the other.
    EXPECT_GE(common, 5U);
    EXPECT_GE(common + 2, std::max(meet[0]["fish"].size(), meet[1]["fish"].size()));

    const Json roles = readJson(report)["roles"];
    ASSERT_EQ(roles.size(), 2U);
    const auto shots = std::array{shotsOf(end[0]), shotsOf(end[1])};
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(players[i].name);
        const Json& board = end[i];
        // The gold every seat shows is the server's, once the bullets have landed.
        ASSERT_TRUE(board["bullets"].empty()) << "bullets still flying: " << board["bullets"].dump();
        for (const Json& role : roles) {
            const int64_t roleId = role["roleId"];
            const Json* seen = playerOf(board, roleId);
            ASSERT_TRUE(seen) << roleId;
            EXPECT_EQ((*seen)["gold"], role["gold"]) << roleId;
            // The scripted login fires a first shot, which a client that came in later never saw: the taps' shots
            // are the last ones each screen numbered.
            const Json* there = playerOf(end[1 - i], roleId);
            ASSERT_TRUE(there) << roleId;
            const int64_t before = (*seen)["shotsShown"].get<int64_t>() - static_cast<int64_t>(TAPS.size());
            const int64_t beforeThere = (*there)["shotsShown"].get<int64_t>() - static_cast<int64_t>(TAPS.size());
            EXPECT_TRUE(before == 0 || before == 1) << roleId << " showed " << (*seen)["shotsShown"];
            EXPECT_TRUE(beforeThere == 0 || beforeThere == 1) << roleId << " showed " << (*there)["shotsShown"];
            // Every shot leaves its shooter's cannon, on this screen as on the shooter's own.
            const Vec2 cannon = CatchFishModel::GUN_POS.at((*seen)["seat"].get<size_t>() - 1);
            for (int64_t bullet = 1; bullet <= static_cast<int64_t>(TAPS.size()); ++bullet) {
                const auto key = std::pair{roleId, before + bullet};
                ASSERT_TRUE(shots[i].contains(key)) << roleId << " #" << bullet;
                const Json& shot = shots[i].at(key);
                const double heading = shot["heading"];
                const double dx = shot["x"].get<double>() - cannon.x;
                const double dy = shot["y"].get<double>() - cannon.y;
                // The heading is counter-clockwise with y up; the board's y runs down.
                EXPECT_NEAR(dx * std::sin(heading) + dy * std::cos(heading), 0, 1) << shot.dump();
                EXPECT_GE(dx * std::cos(heading) - dy * std::sin(heading), -1) << shot.dump();
                const auto other = shots[1 - i].find(std::pair{roleId, beforeThere + bullet});
                ASSERT_NE(other, shots[1 - i].end()) << "not seen by the other: " << shot.dump();
                EXPECT_NEAR(heading, other->second["heading"].get<double>(), 1e-3) << shot.dump();
            }
        }
    }
}

}  // namespace
}  // namespace ondavel::test
