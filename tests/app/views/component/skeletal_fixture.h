#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/file_system.h"
#include "support/app/app_fixture.h"
#include "support/paths.h"

namespace ondavel::test {

// The application with the skeletal tables' rows of the tests: effects 7 (one animation per face), 8 (a one-shot
// of half a second, twice) and 9 (turned to any angle), and characters 1 (the turtle's three faces), 2 (its side
// face alone) and 3 (all faces, none listed), over skeletons written to a scratch folder ahead of the resources.
class SkeletalFixture {
public:
    SkeletalFixture() {
        const auto root = scratchDir();
        write(root / "config/effect_config.json", R"([
{"id": 7, "animId": "dirs", "times": 0, "scale": 2, "speed": 1, "zOrder": 1, "posType": 2, "posY": 5, "dirType": 2, "sound": 0},
{"id": 8, "animId": "dirs", "times": 2, "scale": 1, "speed": 1, "zOrder": 2, "posType": 3, "posY": 0, "dirType": 1, "sound": 0},
{"id": 9, "animId": "dirs", "times": 0, "scale": 1, "speed": 1, "zOrder": 1, "posType": 1, "posY": 0, "dirType": 3, "sound": 0}
]
)");
        write(root / "config/sprite_config.json", R"([
{"id": 1, "animId": "turtle", "dirs": [1, 2, 3], "scale": 1, "height": 110, "speed": [{"action": "move", "speed": 1.5}]},
{"id": 2, "animId": "turtle", "dirs": [3], "scale": 0.5, "height": 80},
{"id": 3, "animId": "turtle", "dirs": [], "scale": 1, "height": 110}
]
)");
        const char* dirs = R"({"bones": [{"name": "root"}], "animations": {
  "1": {"duration": 1}, "2": {"duration": 1}, "3": {"duration": 1},
  "effect": {"duration": 0.5, "events": [{"time": 0.1, "name": "sound"}]}}})";
        write(root / "anim/effect/dirs.skel", dirs);
        write(root / "anim/effect/dirs.atlas", R"({"frameLists": []})");
        app.engine().files().addSearchPath(root, FileSystem::Place::front);
    }

    void frame(double dt = 1.0 / 60) { app.engine().step(dt); }
    void run(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    AppFixture app;

private:
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

}  // namespace ondavel::test
