#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

class RowReader;

// A feature icon of the fishing screen (the `icon_config` table). Its name is the key by which red points, the HUD
// and the guide find it; groups 1 to 3 are the pop-up menu's rows, 4 to 8 the clusters on the screen.
struct IconConfig {
    static constexpr std::string_view TABLE = "icon_config";
    static constexpr int MENU_GROUPS = 3;
    static constexpr int GROUPS = 8;

    // A new-player bubble beside the icon.
    struct Tip {
        // Rich text.
        std::string content;
        // Mirroring of the bubble, each 1 or -1: horizontal, vertical.
        int flipX = 1;
        int flipY = 1;
        // Added to the icon's position.
        float offsetX = 0;
        float offsetY = 0;
        // Seconds after which the bubble fades; none: it stays.
        std::optional<double> autoRemove;
    };
    struct Params {
        // Decorations, built in list order: jell, scale, star, glow, light, aim, redPoint, flash, arrow.
        std::vector<std::string> effects;
        // A countdown plate over the caption.
        bool leftTime = false;
        bool noBg = false;
        std::optional<Tip> tip;
    };

    // Orders the icons of a group, ascending.
    int id = 0;
    std::string name;
    // Frame names under "catch_fish_ui/icons/", without ".png": the button and its caption.
    std::string icon;
    std::string text;
    int group = 0;
    Params params;

    bool hasEffect(std::string_view effect) const;
    static IconConfig parse(const RowReader& row);
};

}  // namespace ondavel
