/*
 * Fills a room with fish on timers that run on the room clock. The first step sets the timers and
 * bears an opening group; later steps check the tide first, then a waiting wave, then the boss,
 * then ordinary births. A tide stops births until its wave has come. The bear methods pick a type
 * and path, build the fish through fishAt and hand them to the room in one call. Birth times may
 * lie ahead of the clock, which is how fish of one group follow each other.
 */
#include "devserver/room_spawner.h"

#include <algorithm>

#include "app/models/catch_fish/catch_fish_const.h"
#include "devserver/room_tables.h"
#include "engine/core/random.h"

namespace ondavel {
namespace {

constexpr double BIRTH_SECONDS = 1.2;
constexpr double BOSS_SECONDS = 75;
constexpr double TIDE_SECONDS = 150;
constexpr double WAVE_DELAY = 4;
constexpr int WAVE_SCHOOLS = 5;
constexpr int WAVE_SCHOOL_SIZE = 5;
constexpr int OPENING_FISH = 6;
constexpr double OPENING_SPACING = 0.4;
// No births while this many fish are on the board.
constexpr std::size_t MAX_FISH = 45;
// Out of a hundred births.
constexpr int SCHOOL_CHANCE = 20;
constexpr int SPECIAL_CHANCE = 8;
constexpr int SCHOOL_MIN = 3;
constexpr int SCHOOL_MAX = 5;
constexpr float SCHOOL_SPREAD = 30;
constexpr double SCHOOL_SPACING = 0.5;
// Fish of at most these odds ride on plates and in bottles.
constexpr int SMALL_ODDS = 10;
constexpr int PRIZE_ROWS = 8;
constexpr int TICKS = static_cast<int>(FishRoom::TICKS);
constexpr float BOARD_WIDTH = 1024;
constexpr float BOARD_HEIGHT = 576;

// Only candidates: bearSpecial picks among those that the fish table has a row for.
constexpr std::array<int, 7> SPECIAL_TYPES{
    CatchFishConst::SAME_FISH,   CatchFishConst::THREE_FISH,   CatchFishConst::FOUR_FISH, CatchFishConst::LOCAL_BOMB,
    CatchFishConst::GLOBAL_BOMB, CatchFishConst::COMPOSE_FISH, CatchFishConst::PRIZE_FISH};

// Fractions of a tick are cut off, not rounded.
int64_t ticksOf(double seconds) {
    return static_cast<int64_t>(seconds * TICKS);
}

}  // namespace

// There must be at least one path, which step checks before any birth. The reference points into
// the room's tables.
const RoomPath& RoomSpawner::anyPath(FishRoom& room) {
    const auto& paths = room.tables().paths();
    return paths[static_cast<std::size_t>(room.random().between(0, static_cast<int>(paths.size()) - 1))];
}

// A cap of 0 means no cap. The result is 0 when no fish is cheap enough, and callers must allow
// for that.
int RoomSpawner::anyOrdinaryType(FishRoom& room, int maxGoldDrop) {
    std::vector<int> types;
    for (const auto& fish : room.tables().ordinaryFish())
        if (maxGoldDrop == 0 || fish.goldDrop <= maxGoldDrop) types.push_back(fish.type);
    if (types.empty()) return 0;
    return types[static_cast<std::size_t>(room.random().between(0, static_cast<int>(types.size()) - 1))];
}

// The end time is the birth time plus the path's full length, so a fish born at 10 on a 7 second
// path ends at 17. The offset shifts the fish from its path.
FishRoom::Fish RoomSpawner::fishAt(FishRoom&, double at, int type, const RoomPath& path, float dx, float dy) {
    return {.type = type,
            .pathId = path.id,
            .bornX = dx,
            .bornY = dy,
            .bornTime = ticksOf(at),
            .endTime = ticksOf(at + path.duration())};
}

void RoomSpawner::step(FishRoom& room) {
    // Nothing below works without a path and an ordinary fish: the random picks and the boss's
    // search for a maximum need lists that are not empty.
    if (room.tables().paths().empty() || room.tables().ordinaryFish().empty()) return;
    const double now = room.clock();
    // The timers start from the first step and not from zero, so a room whose clock is already
    // running does not have to catch up.
    if (!_started) {
        _started = true;
        _nextBoss = now + BOSS_SECONDS;
        _nextTide = now + TIDE_SECONDS;
        _nextBirth = now + BIRTH_SECONDS;
        std::vector<FishRoom::Fish> opening;
        opening.reserve(OPENING_FISH);
        // The opening fish are born 0.4 seconds apart, the sixth 2 seconds after the first.
        for (int i = 0; i < OPENING_FISH; ++i)
            opening.push_back(fishAt(room, now + i * OPENING_SPACING, anyOrdinaryType(room), anyPath(room)));
        room.bear(std::move(opening));
    }
    if (now >= _nextTide || _tideNow) {
        // A scheduled tide counts on from when it was due, so a late step causes no drift: due at
        // 150 and run at 150.3, the next is due at 300. A requested tide starts the count again
        // from now.
        _nextTide = _tideNow ? now + TIDE_SECONDS : _nextTide + TIDE_SECONDS;
        _tideNow = false;
        room.tide();
        _waveAt = now + WAVE_DELAY;
        // Leaving here keeps a boss or a birth that is due in this same step off the board until
        // the wave.
        return;
    }
    // A negative time means that no wave is waiting.
    if (_waveAt >= 0) {
        if (now < _waveAt) return;
        bearWave(room, now);
        _waveAt = -1;
        // Without this reset the births held back during the 4 second wait, about three of them,
        // would all come at once with the wave.
        _nextBirth = now + BIRTH_SECONDS;
    }
    if (now >= _nextBoss) {
        _nextBoss += BOSS_SECONDS;
        bearBoss(room, now);
    }
    // A late step makes up for each missed birth, and each gets the time it was due rather than
    // the present one.
    while (now >= _nextBirth) {
        const double at = _nextBirth;
        _nextBirth += BIRTH_SECONDS;
        // The due time has already moved on, so births skipped on a full board are dropped and not
        // saved up. Bosses and waves do not look at this limit.
        if (room.fishes().size() >= MAX_FISH) continue;
        // Rolls of 1 to 8 bear a special fish, 9 to 28 a school of small fish, and 29 to 100 a
        // single ordinary one.
        const int roll = room.random().between(1, 100);
        if (roll <= SPECIAL_CHANCE)
            bearSpecial(room, at);
        else if (roll <= SPECIAL_CHANCE + SCHOOL_CHANCE)
            bearSchool(room, at, room.random().between(SCHOOL_MIN, SCHOOL_MAX), anyOrdinaryType(room, SMALL_ODDS),
                       anyPath(room).id);
        else
            bearOrdinary(room, at);
    }
}

std::optional<int32_t> RoomSpawner::bearInView(FishRoom& room, int type) {
    // Well inside the board, so that the whole fish shows on every screen.
    constexpr float marginX = 250;
    constexpr float marginY = 150;
    constexpr double stepSeconds = 0.25;
    if (!room.tables().fish(type)) return std::nullopt;
    for (const RoomPath& path : room.tables().paths()) {
        // Tries each path at quarter-second steps and takes the first point inside the margins, x
        // from 250 to 774 and y from 150 to 426.
        for (double age = stepSeconds; age < path.duration(); age += stepSeconds) {
            const Vec2 at = path.at(age);
            if (at.x < marginX || at.x > BOARD_WIDTH - marginX || at.y < marginY || at.y > BOARD_HEIGHT - marginY)
                continue;
            // Dating the birth back by the age puts the fish at the found point now: at clock 20
            // and age 3 it was born at 17.
            room.bear({fishAt(room, room.clock() - age, type, path)});
            // Takes the highest id in the room as the new fish's, which relies on ids being handed
            // out in rising order.
            return room.fishes().rbegin()->first;
        }
    }
    return std::nullopt;
}

void RoomSpawner::bearOrdinary(FishRoom& room, double at) {
    room.bear({fishAt(room, at, anyOrdinaryType(room), anyPath(room))});
}

void RoomSpawner::bearSchool(FishRoom& room, double at, int count, int type, int pathId) {
    const RoomPath* path = room.tables().path(pathId);
    // Type 0 is how anyOrdinaryType says that it found none, so no school is born.
    if (!path || type == 0) return;
    std::vector<FishRoom::Fish> school;
    if (count > 0) school.reserve(static_cast<size_t>(count));
    // The fish share one path half a second apart, each shifted by up to 30 either way on both
    // axes so that they do not swim in single file.
    for (int i = 0; i < count; ++i)
        school.push_back(fishAt(room, at + i * SCHOOL_SPACING, type, *path,
                                room.random().range(-SCHOOL_SPREAD, SCHOOL_SPREAD),
                                room.random().range(-SCHOOL_SPREAD, SCHOOL_SPREAD)));
    room.bear(std::move(school));
}

void RoomSpawner::bearSpecial(FishRoom& room, double at) {
    std::vector<int> present;
    for (int type : SPECIAL_TYPES)
        if (room.tables().fish(type)) present.push_back(type);
    if (present.empty()) return bearOrdinary(room, at);
    const int type = present[static_cast<std::size_t>(room.random().between(0, static_cast<int>(present.size()) - 1))];
    FishRoom::Fish fish = fishAt(room, at, type, anyPath(room));
    constexpr int threePlates = 3;
    constexpr int fourPlates = 4;
    const int plates = type == CatchFishConst::THREE_FISH                                          ? threePlates
                       : type == CatchFishConst::FOUR_FISH || type == CatchFishConst::COMPOSE_FISH ? fourPlates
                       : type == CatchFishConst::SAME_FISH                                         ? 1
                                                                                                   : 0;
    // The plates are rolled here once and stay with the fish, since oddsOf adds up their worth and
    // takenWith reads the first as the kind to take.
    for (int i = 0; i < plates; ++i) fish.children.push_back(anyOrdinaryType(room, SMALL_ODDS));
    // For this type the child is a number from 1 to 8 and not a fish type.
    if (type == CatchFishConst::PRIZE_FISH) fish.children.push_back(room.random().between(1, PRIZE_ROWS));
    room.bear({std::move(fish)});
}

void RoomSpawner::bearBoss(FishRoom& room, double at) {
    const auto& fish = room.tables().ordinaryFish();
    // The boss is the ordinary fish with the highest odds, so it has no type of its own; the flag
    // set below is what marks it.
    const auto boss = std::max_element(fish.begin(), fish.end(),
                                       [](const auto& a, const auto& b) { return a.goldDrop < b.goldDrop; });
    // The longest path, so that the boss is on the board the longest.
    const auto& paths = room.tables().paths();
    const auto path = std::max_element(paths.begin(), paths.end(),
                                       [](const auto& a, const auto& b) { return a.duration() < b.duration(); });
    FishRoom::Fish born = fishAt(room, at, boss->type, *path);
    born.boss = true;
    room.bear({std::move(born)});
}

// The schools start half a second apart and overlap. The fifth starts at 2 seconds and its last
// fish comes 2 seconds later, so the 25 fish are born over 4 seconds.
void RoomSpawner::bearWave(FishRoom& room, double at) {
    for (int school = 0; school < WAVE_SCHOOLS; ++school)
        bearSchool(room, at + school * SCHOOL_SPACING, WAVE_SCHOOL_SIZE, anyOrdinaryType(room), anyPath(room).id);
}

}  // namespace ondavel
