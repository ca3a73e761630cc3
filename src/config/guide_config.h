#pragma once

#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace ondavel {

class RowReader;

// One step of the newbie guide (the `guide_config` table): the widget of an open window that the step highlights
// and points at, the tip it shows, and the step that follows a touch on the widget. Offsets are in design units.
struct GuideConfig {
    static constexpr std::string_view TABLE = "guide_config";

    // Where the arrow points: 1 up, 2 down, 3 left, 4 right.
    enum class Direction { up = 1, down = 2, left = 3, right = 4 };
    struct Arrow {
        Direction dir = Direction::down;
        // From the highlighted widget's anchor point.
        Vec2 offset{0, 0};
        float scale = 1;
    };
    struct Sign {
        float scale = 1;
        Vec2 offset{0, 0};
    };
    struct Params {
        // The widget is one of the own seat's (informative: the seat is found by the widget's name).
        bool selfPos = false;
        // A touch does not advance: the step waits for the widget's feature to say it is done (GuideCtrl::doNextLimit).
        bool doNextLimit = false;
        // Skipped when the icon menu is open already as the step starts.
        bool canSkip = false;
    };

    int id = 0;
    // 0, or an id without a row: the chain ends after this step.
    int nextId = 0;
    // Rich text.
    std::string content;
    // The view by name, the target widget by name in it, and optionally another node of it to highlight.
    std::string viewName;
    std::string widgetName;
    std::string highlightName;
    Arrow arrow;
    Sign sign;
    // The tip box, from the screen's centre.
    Vec2 offset{0, 0};
    Params params;

    static GuideConfig parse(const RowReader& row);
};

}  // namespace ondavel
