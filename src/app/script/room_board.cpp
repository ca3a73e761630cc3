/*
 * Writes the state of the room as one line of JSON in board coordinates, and gives an empty string
 * while no running scene with room info is shown. watch() and take() share the shot table: watch()
 * notes each bullet the first time it sees it, and take() lists the noted shots beside the fish,
 * players and bullets present at that moment. take() does not empty the table, so shots outlast
 * their bullets, but a bullet that comes and goes between two watch() calls is not noted.
 */
#include "app/script/room_board.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/script/node_lookup.h"
#include "app/views/catch_fish/bullet_object.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/catch_fish/fish_object.h"

namespace ondavel {
namespace {

double rounded(double value) {
    // Keeps two decimals: 12.3456 becomes 12.35.
    return std::round(value * 100) / 100;
}

CatchFishModel& roomModel() {
    return ctrls().get<CatchFishCtrl>().getModel();
}

// Where the node stands on the board, from where the screen shows it: the layers put a board point (x, y) at
// (x, 576 - y), and a turned board turns the scene half a turn about the screen's centre.
Vec2 boardPoint(const Node& node, bool turned) {
    const Vec2 screen = node.parent() ? node.parent()->toWorld(node.position()) : node.position();
    const auto width = static_cast<float>(CatchFishView::BOARD_WIDTH);
    const auto height = static_cast<float>(CatchFishView::BOARD_HEIGHT);
    // With a height of 576, screen (100, 76) is board (100, 500). On a turned board the half turn
    // mirrors both axes, which cancels the flip of y: y stays 76 and only x is mirrored.
    return turned ? Vec2{width - screen.x, screen.y} : Vec2{screen.x, height - screen.y};
}

// The gold the heads-up layer shows at the player's seat; none when it shows no number there.
std::optional<int64_t> shownGold(int viewSeat) {
    const Node* node = findShownNode(fmt::format("CATCH_FISH_UI/pnlPlayer{}/txtGold", viewSeat));
    const auto text = node ? shownText(*node) : std::nullopt;
    if (!text) return std::nullopt;
    int64_t gold = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), gold);
    // The whole text must be a number: "1200" gives 1200, while "1,200" or an empty text gives
    // none rather than a partial figure.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return gold;
}

}  // namespace

CatchFishView* RoomBoard::shownScene() {
    auto* scene = dynamic_cast<CatchFishView*>(ctrls().get<GameCtrl>().getCatchFishView());
    return scene && scene->isRunning() && roomModel().getRoomInfo() ? scene : nullptr;
}

std::optional<double> RoomBoard::roomTime() {
    if (!shownScene()) return std::nullopt;
    return roomModel().getNowTime();
}

void RoomBoard::watch() {
    CatchFishView* scene = shownScene();
    if (!scene) return;
    const bool turned = roomModel().isRotate();
    for (const BulletObject* bullet : scene->bullets()) {
        // try_emplace leaves an existing entry alone, so a bullet seen again on later frames keeps
        // the place and angle of its first sighting. The owner is part of the key, which keeps
        // equal bullet ids of different players apart.
        _shots.try_emplace({bullet->getOwner(), bullet->getBulletId()},
                           Shot{boardPoint(*bullet, turned), bullet->getCurAngle()});
    }
}

std::string RoomBoard::take() {
    CatchFishView* scene = shownScene();
    if (!scene) return {};
    const CatchFishModel& model = roomModel();
    const bool turned = model.isRotate();
    const PlayerInfo* self = model.getSelfPlayer();
    // Ordered JSON keeps the keys in the order written here. Without a player of one's own,
    // `roleId` and `seat` are 0.
    nlohmann::ordered_json out{
        {"roomTime", model.getNowTime()},
        {"roleId", self ? self->roleId : 0},
        {"seat", self ? self->pos : 0},
        {"turned", turned},
    };
    auto fishes = nlohmann::ordered_json::array();
    for (const FishObject* fish : scene->getViewPortFishes()) {
        const Vec2 at = boardPoint(*fish, turned);
        fishes.push_back({{"id", fish->getObjectId()},
                          {"type", fish->getType()},
                          {"x", rounded(at.x)},
                          {"y", rounded(at.y)},
                          {"alive", fish->getAliveTime()}});
    }
    out["fish"] = std::move(fishes);
    auto players = nlohmann::ordered_json::array();
    for (const auto& [roleId, player] : model.getRoomInfo()->players) {
        const auto gold = shownGold(model.getViewPosOfPlayer(player.pos));
        // A seat with no readable number gets null, which can't be mistaken for 0 gold.
        // `shotsShown` is one less than the next bullet id: 8 gives 7.
        players.push_back({{"roleId", roleId},
                           {"seat", player.pos},
                           {"gold", gold ? nlohmann::ordered_json(*gold) : nlohmann::ordered_json()},
                           {"shotsShown", player.nextBulletId - 1}});
    }
    out["players"] = std::move(players);
    auto bullets = nlohmann::ordered_json::array();
    for (const BulletObject* bullet : scene->bullets()) {
        const Vec2 at = boardPoint(*bullet, turned);
        bullets.push_back({{"roleId", bullet->getOwner()}, {"x", rounded(at.x)}, {"y", rounded(at.y)}});
    }
    out["bullets"] = std::move(bullets);
    auto shots = nlohmann::ordered_json::array();
    for (const auto& [key, shot] : _shots)
        shots.push_back({{"roleId", key.first},
                         {"bulletId", key.second},
                         {"x", rounded(shot.at.x)},
                         {"y", rounded(shot.at.y)},
                         {"heading", shot.heading}});
    out["shots"] = std::move(shots);
    // The -1 indent keeps the output on a single line, and the replace handler swaps invalid UTF-8
    // for a replacement character where the default would throw.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace ondavel
