#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// How an effect is drawn: one drawing, one animation per face ("1" south, "2" north, "3" east, mirrored for west),
// or one drawing turned to any angle.
enum class DirType { ONE = 1, MULTI = 2, ANY = 3 };
// Where an attached effect sits on a character, and whether in front of it or behind.
enum class EffectPosType { BOTTOM = 1, TOP = 2, MIDDLE = 3, OTHER = 4 };
enum class EffectZOrderType { FRONT = 1, BACK = 2, OTHER = 3 };

// A skeletal effect (the effect_config table): its skeleton under "anim/effect/", how often it plays and how it
// turns.
struct EffectConfig {
    static constexpr std::string_view TABLE = "effect_config";

    int id = 0;
    // The skeleton's base name: "anim/effect/<animId>.skel" and ".atlas".
    std::string animId;
    // Plays to make; 0 or less loops.
    int times = 1;
    double scale = 1;
    double speed = 1;
    EffectZOrderType zOrder = EffectZOrderType::FRONT;
    EffectPosType posType = EffectPosType::BOTTOM;
    double posY = 0;
    DirType dirType = DirType::ONE;
    // A sound id, played on the keyed event "sound"; 0 for none.
    int sound = 0;

    static EffectConfig parse(const RowReader& row);
};

}  // namespace ondavel
