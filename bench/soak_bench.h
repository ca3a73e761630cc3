#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ondavel::bench {

class LocalGame;

// What the client held at one point of the soak, each taken at the same point of a round.
struct SoakSample {
    double minute = 0;
    double rssMb = 0;
    // The nodes on the stage but the sea's (its floor, fish, bullets and flying coins, which come and go with the
    // room).
    std::size_t nodes = 0;
    double textureMb = 0;
    // The GL objects alive: textures (all of them, the cache's and the glyph pages and the rest), their pixels,
    // and programs.
    size_t glTextures = 0;
    double glTextureMb = 0;
    int glPrograms = 0;
};

struct SoakFigures {
    std::vector<SoakSample> samples;
    // The first sample at or after the start of the measure, and the last.
    SoakSample start;
    SoakSample end;
    double rssGrowthPercent = 0;
    int rounds = 0;
    int windowsOpened = 0;
    int roomChanges = 0;
};

// The real client and the local server in one process on one manual clock, offscreen, played for game minutes in
// rounds: the lobby's windows opened by name and closed, a change of room, then the room until the round's end. Each
// frame is stepped by 1/60 s; every twentieth is drawn.
class SoakBench {
public:
    // Starts the server and the client from the built package under `packageRoot` and logs in; a
    // std::runtime_error when it does not get into a room.
    explicit SoakBench(const std::filesystem::path& packageRoot);
    ~SoakBench();
    SoakBench(const SoakBench&) = delete;
    SoakBench& operator=(const SoakBench&) = delete;

    // Plays rounds of `roundMinutes` until `minutes` of game time have passed, sampling at each round's end, and
    // measures the growth from the first sample at or after `fromMinute` to the last. A std::runtime_error when a
    // step of a round fails.
    SoakFigures run(double minutes, double fromMinute, double roundMinutes);

private:
    void frame();
    // Plays a script to its end; a std::runtime_error with its failure.
    void play(const std::string& text);
    void changeRoom();
    SoakSample sample() const;
    double minutes() const;

    std::unique_ptr<LocalGame> _game;
    double _startSeconds = 0;
    long _frames = 0;
};

}  // namespace ondavel::bench
