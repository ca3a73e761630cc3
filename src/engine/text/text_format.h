#pragma once

#include "engine/core/types.h"

namespace ondavel {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

// How a text is laid out, in design units.
struct TextFormat {
    float fontSize = 20;
    // Lines break at this width; 0 means only at line feeds.
    float wrapWidth = 0;
    // The box the text aligns in; a zero width or height takes the text's own.
    Size area;
    HAlign hAlign = HAlign::left;
    VAlign vAlign = VAlign::top;
    // Spaces that end a paragraph count in its last line's width, so a run of text set before another keeps its
    // gap; spaces at a wrap still hang past the edge.
    bool endSpacesCount = false;
};

}  // namespace ondavel
