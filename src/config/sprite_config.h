#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

class RowReader;

// A skeletal character (the sprite_config table): its face skeletons "anim/role/<animId>_<face>.skel" (face 1
// front, 2 back, 3 side), its size and how fast each action plays.
struct SpriteConfig {
    static constexpr std::string_view TABLE = "sprite_config";

    struct ActionSpeed {
        std::string action;
        double speed = 1;
    };

    int id = 0;
    std::string animId;
    // The faces drawn, 1 to 3 of them; empty draws all three.
    std::vector<int> dirs;
    double scale = 1;
    // From the feet to the top of the head, in pixels.
    double height = 0;
    std::vector<ActionSpeed> speed;

    // The speed factor of `action`, 1 when the row names none.
    double speedOf(std::string_view action) const;

    static SpriteConfig parse(const RowReader& row);
};

}  // namespace ondavel
