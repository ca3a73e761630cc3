#pragma once

#include "app/views/component/award_popup.h"
#include "app/views/component/awards_view_name.h"

namespace ondavel {

// The popup of several rewards: a grid of cells, up to five a row, rows running down from the middle, each cell
// popping in a little after the one before.
class AwardsView : public AwardPopup {
public:
    static constexpr float TITLE_Y = DEFAULT_SIZE.height / 2 - 20;
    static constexpr float LIGHT_SCALE = 1.5F;
    // The sky window for pictures of goods, stretched to a cell.
    static constexpr const char* CELL_IMAGE = "common/box_12_bg.png";
    static constexpr Rect CELL_CAP_INSETS{20, 20, 56, 56};
    static constexpr Size CELL_SIZE{140, 150};
    static constexpr Color4 NAME_OUTLINE{10, 42, 99, 255};
    static constexpr float NAME_OUTLINE_WIDTH = 2;
    static constexpr int MAX_COLUMNS = 5;
    static constexpr float CELL_GAP = 20;
    static constexpr float FIRST_ROW_Y = 20;
    static constexpr float NAME_FONT_SIZE = 20;
    static constexpr float NAME_BOTTOM = 10;
    static constexpr double CELL_DELAY = 0.05;
    static constexpr double CELL_GROW_TIME = 0.3;

    explicit AwardsView(const AwardsViewParams& params);

    // Where the centre of cell `index` (from 0) of `count` lies, for cells of `cell` size.
    static Vec2 cellCentre(size_t index, size_t count, Size cell);
    // The uniform scale that fits an icon into a cell: the height fit wins when both sides are too large.
    static float fitScale(Size icon, Size cell);
    // The caption of an award: its name, followed by "x" and the amount when that is more than 1.
    static std::string caption(const AwardItem& award);
};

}  // namespace ondavel
