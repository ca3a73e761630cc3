#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace ondavel::bench {

class LocalGame;
class RoomFeed;
class ShotPlanner;

// How busy the room is kept: fish on the board, and shots in flight or waiting in the client to be shown (it shows
// each other player's shots at most ten a second, and a bullet flies until it strikes a fish).
struct RoomLoad {
    std::size_t fish = 0;
    std::size_t bullets = 0;
};

// What the frames of one load cost, in milliseconds.
struct RoomFigures {
    // The frame without its GL calls: the session, the room's model and controller, the scene's update with the hit
    // tests and firing, the heads-up layer, and walking the stage into batches.
    double updateMsP99 = 0;
    // The whole frame: all of the above, the GL submission, the swap and the wait for the driver to finish.
    double frameMsP99 = 0;
    double frameMsMedian = 0;
    double updateMsMedian = 0;
    int drawCallsMax = 0;
    int drawCallsP99 = 0;
    // What the board held on the average frame: fish, and bullets in flight; and the bullets of the fullest frames.
    double fish = 0;
    double bullets = 0;
    std::size_t bulletsP99 = 0;
    // What the average frame fills, in megapixels of the drawable: all, blended, and the texture reads paid.
    double fillMpix = 0;
    double blendedMpix = 0;
    double textureReadsM = 0;
    int frames = 0;
};

// The real client in a fishing room of the local server, in one process on one manual clock, offscreen: logged in
// with four seats taken (the player on automatic fire, three robots), and fed fish and robot shots to a given load.
// Each frame is stepped by 1/60 s and drawn as the game draws it.
class RoomBench {
public:
    // Starts the server and the client from the built package under `packageRoot` and plays the login into a room;
    // a std::runtime_error when it does not get there.
    explicit RoomBench(const std::filesystem::path& packageRoot);
    ~RoomBench();
    RoomBench(const RoomBench&) = delete;
    RoomBench& operator=(const RoomBench&) = delete;

    // Brings the room to `load`, lets `warmUp` frames pass, then measures `frames` frames.
    RoomFigures measure(RoomLoad load, int warmUp, int frames);
    // The GL driver it draws with.
    const std::string& renderer() const { return _glRenderer; }

private:
    struct Sample {
        double updateMs;
        double frameMs;
        int drawCalls;
        RenderStats render;
        std::size_t fish;
        std::size_t bullets;
    };

    void enterRoom();
    Sample frame(const RoomLoad* load);
    // The bullets in flight and the others' shots the client has yet to show.
    std::size_t shownBullets() const;

    std::unique_ptr<LocalGame> _game;
    std::unique_ptr<ShotPlanner> _planner;
    std::unique_ptr<RoomFeed> _feed;
    std::string _glRenderer;
    bool _counting = false;
};

}  // namespace ondavel::bench
