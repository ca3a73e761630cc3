#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One resource that entering the room preloads. `list` sorts it: "ui" (a UI atlas), "fish" and "effect" (atlases
// of the animation folder), "bg" (a UI image) and "sound" (a sound effect by name).
struct GameResEntry {
    static constexpr std::string_view TABLE = "game_res_list";

    enum class List { ui, fish, effect, bg, sound };

    List list = List::ui;
    // The image (or, for a sound, its name), below its list's folder.
    std::string imgPath;
    // The atlas description beside the image; empty for an image alone or a sound.
    std::string plistPath;

    // A list name outside the five is a packaging error.
    static GameResEntry parse(const RowReader& row);
};

}  // namespace ondavel
