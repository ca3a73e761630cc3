#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/fish_room.h"
#include "devserver/room_path.h"

namespace ondavel {

// What is born in a room, and when, on the room clock: single fish, schools on one path, now and then a special
// fish or a boss, and a tide that clears the board for a wave. Every choice comes from the server's seeded chance.
class RoomSpawner {
public:
    // Births due by now.
    void step(FishRoom& room);
    // The next step clears the board for a tide and its wave.
    void tideNow() { _tideNow = true; }
    // Bears a fish of `type` aged so that it swims well inside the board now; its id, or none when no path takes it
    // there or the tables lack the type.
    std::optional<int32_t> bearInView(FishRoom& room, int type);

private:
    void bearOrdinary(FishRoom& room, double at);
    void bearSchool(FishRoom& room, double at, int count, int type, int pathId);
    void bearSpecial(FishRoom& room, double at);
    void bearBoss(FishRoom& room, double at);
    void bearWave(FishRoom& room, double at);
    FishRoom::Fish fishAt(FishRoom& room, double at, int type, const RoomPath& path, float dx = 0, float dy = 0);
    const RoomPath& anyPath(FishRoom& room);
    int anyOrdinaryType(FishRoom& room, int maxGoldDrop = 0);

    bool _started = false;
    bool _tideNow = false;
    double _nextBirth = 0;
    double _nextBoss = 0;
    double _nextTide = 0;
    // After a tide, births wait for the wave.
    double _waveAt = -1;
};

}  // namespace ondavel
