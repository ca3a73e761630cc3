#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A frame animation (the animation table): which atlas frames it steps through, how fast, and how often.
struct AnimationRow {
    static constexpr std::string_view TABLE = "animation";

    int id = 0;
    // The frame names without ".png": a pattern of one whole number, "fish_01_1_%02d".
    std::string frameName;
    // The number of the first frame; frames `start` to `start + length - 1`.
    int start = 1;
    int length = 1;
    // Milliseconds each frame stays.
    int interval = 0;
    // Plays to make; 0 plays endlessly.
    int times = 0;
    // The scale of the view that shows it.
    double scale = 1;

    // The name of frame `number`.
    std::string frame(int number) const;

    static AnimationRow parse(const RowReader& row);
};

}  // namespace ondavel
