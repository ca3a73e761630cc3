/*
 * Feeds the gallery's pictures of the three arena windows with fixed data. Each sample function
 * calls makeCtrls(), which ensures a session and registers SampleArenaCtrl as the arena
 * controller. When a window then sends its usual request, the override writes ready data into the
 * real model, so the window draws along its normal path.
 */
#include "app/views/arena_rank/arena_rank_sample.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/arena_rank/arena_rank_view.h"
#include "config/arena_rank_config.h"
#include "config/material.h"

namespace ondavel {
namespace {

// These values serve both as the type looked up in ArenaRankConfig and as the rankType of a prize.
constexpr int DAILY = 1;
constexpr int WEEKLY = 2;
// 5 March 2018, noon.
constexpr int64_t SOME_DAY = 1'520'251'200;
// Steps of whole days keep every sample match at the same hour, noon in UTC.
constexpr int64_t DAY = 86400;

// A place without a row in the config gives an empty name, which the ranking then shows as no
// prize.
std::string prizeOf(int type, int rank) {
    for (const ArenaRankConfig& row : _C<ArenaRankConfig>().rows())
        if (row.type == type && row.rank == rank) return row.name;
    return {};
}

// The player, Marlin, stands at `lastPos` (none: fourth).
ArenaRankList rankOf(int type, int64_t topScore, int lastPos) {
    std::vector<std::string> names = {"深海渔夫",     "Nelayan",  "浪里白条的海", "Marlin", "珊瑚船长",
                                      "Pelaut Ombak", "潮汐",     "Bintang",      "小丑鱼", "黄金鲨猎手",
                                      "Hiu",          "海鸥飞过", "Samudra Biru", "蓝鳍"};
    // Marlin starts at index 3, so lastPos 2 swaps him with the name at index 1. A lastPos above
    // the number of names would index past the vector.
    if (lastPos > 0) std::swap(names[3], names[static_cast<size_t>(lastPos) - 1]);
    ArenaRankList rank{.lastPos = lastPos};
    int64_t score = topScore;
    for (size_t i = 0; i < names.size(); ++i) {
        const int pos = static_cast<int>(i) + 1;
        rank.list.push_back({.pos = pos, .nickname = names[i], .score = score, .awardName = prizeOf(type, pos)});
        // Each score is four fifths of the one before, rounded down, so the list falls with its
        // places: 186400, 149120, 119296, 95436.
        score = score * 4 / 5;
    }
    return rank;
}

// Answers the three windows' requests as the server would, without one.
class SampleArenaCtrl : public ArenaCtrl {
public:
    // With lastPos 0 the player counts as unplaced, although his name still stands fourth in the
    // list.
    void getArenaDayInfo() override { getModel().setArenaDayRankInfo(rankOf(DAILY, 186'400, 0)); }
    void getArenaWeekInfo() override { getModel().setArenaWeekRankInfo(rankOf(WEEKLY, 1'264'800, 2)); }
    void getAwardInfo() override {
        getModel().setArenaRankAward({
            {.time = "2018-03-05", .rankType = DAILY, .pos = 1, .awardName = prizeOf(DAILY, 1), .status = 2},
            {.time = "2018-03-05", .rankType = WEEKLY, .pos = 3, .awardName = prizeOf(WEEKLY, 3), .status = 2},
            {.time = "2018-03-11", .rankType = DAILY, .pos = 7, .awardName = prizeOf(DAILY, 7), .status = 2},
            {.time = "2018-03-12", .rankType = WEEKLY, .pos = 12, .awardName = prizeOf(WEEKLY, 12), .status = 1},
            {.time = "2018-03-14", .rankType = DAILY, .pos = 4, .awardName = prizeOf(DAILY, 4), .status = 1},
        });
    }
    void getArenaResults() override {
        // An award of 0 gives the rows that show a dash in place of icon and amount.
        getModel().setArenaRecord({
            {.type = 2, .level = 1, .time = SOME_DAY, .rank = 1, .award = 19, .goodsId = Material::TREASURE},
            {.type = 2, .level = 2, .time = SOME_DAY + DAY, .rank = 3, .award = 0, .goodsId = 0},
            {.type = 2, .level = 3, .time = SOME_DAY + 2 * DAY, .rank = 1, .award = 190, .goodsId = Material::TREASURE},
            {.type = 2, .level = 4, .time = SOME_DAY + 4 * DAY, .rank = 2, .award = 0, .goodsId = 0},
            {.type = 2, .level = 1, .time = SOME_DAY + 9 * DAY, .rank = 1, .award = 125'000, .goodsId = Material::GOLD},
            {.type = 2, .level = 2, .time = SOME_DAY + 12 * DAY, .rank = 4, .award = 0, .goodsId = 0},
        });
    }
};

// The gallery has no server to ask: the stand-in answers at once.
void makeCtrls() {
    // A session that already exists is kept, so several samples can run one after another.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<ArenaCtrl>([] { return std::make_unique<SampleArenaCtrl>(); });
}

}  // namespace

NoParams arenaRankSample(GalleryStage& stage) {
    makeCtrls();
    // The view opens on the day's ranking. Selecting the week sends the week's request, which is
    // answered at once with the player second, so the bottom row is filled as well.
    stage.tab<ArenaRankView>("week", [](ArenaRankView& view) { view.selectTab(ArenaRankView::WEEK); });
    return {};
}

NoParams arenaRankAwardSample(GalleryStage&) {
    makeCtrls();
    return {};
}

NoParams arenaRecordSample(GalleryStage&) {
    makeCtrls();
    return {};
}

}  // namespace ondavel
