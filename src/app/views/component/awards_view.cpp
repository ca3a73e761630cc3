/*
 * Lays out one cell per award inside the popup's content panel, each with an optional icon and a
 * caption. The place, icon scale and caption come from static helpers that depend on their
 * arguments alone, and `awardIcon` and `awardName` choose between an award's own values and its
 * goods row.
 */
#include "app/views/component/awards_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/utils/res_path.h"
#include "app/views/component/award_look.h"
#include "app/views/component/widget_factory.h"
#include "engine/action/actions.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

AwardsView::AwardsView(const AwardsViewParams& params) : AwardPopup(TITLE_Y, LIGHT_SCALE, params.callback) {
    const size_t count = params.awards.size();
    for (size_t i = 0; i < count; ++i) {
        const AwardItem& award = params.awards[i];
        auto& cell = getContent().add(WidgetFactory::image({.image = CELL_IMAGE, .widget = {.touch = false}}));
        cell.setName(fmt::format("cell{}", i + 1));
        cell.setNineSlice(CELL_CAP_INSETS);
        cell.setSize(CELL_SIZE);
        cell.setAnchor({0.5F, 0.5F});
        // Taken after `setSize`, so the children are placed in the stretched cell and not by the
        // image's own size.
        const Size size = cell.size();
        cell.setPosition(cellCentre(i, count, size));
        cell.setScale(0);
        // The first cell starts after 0.05 s and the fifth after 0.25 s, each growing for 0.3 s.
        cell.runAction(sequence(delay(static_cast<double>(i + 1) * CELL_DELAY), backOut(scaleTo(CELL_GROW_TIME, 1))));

        // An award without an icon keeps its cell and shows the caption alone.
        if (const std::string icon = awardIcon(award); !icon.empty()) {
            auto& image = cell.add(WidgetFactory::image(
                {.image = resPath::getIcon(icon + std::string(".png")), .widget = {.touch = false}}));
            image.setName("imgIcon");
            image.setAnchor({0.5F, 0.5F});
            image.setPosition(size.width / 2, size.height / 2);
            image.setScale(fitScale(image.size(), size));
        }
        auto& name = cell.add(
            WidgetFactory::label({.text = caption(award), .fontSize = NAME_FONT_SIZE, .widget = {.touch = false}}));
        name.setName("txtName");
        name.setOutline(TextOutline{NAME_OUTLINE, NAME_OUTLINE_WIDTH});
        name.setAnchor({0.5F, 0});
        name.setPosition(size.width / 2, NAME_BOTTOM);
    }
}

// `count` must be at least 1, as it is inside the constructor's loop, because `columns` is a
// divisor. For cell 6 of 7 at 140 by 150, there are 5 columns, so it is in column 1 of row 1: x is
// (1 - 2) * 160 = -160 and y is 20 - 170 = -150. A short last row keeps the columns above it and
// is not centred.
Vec2 AwardsView::cellCentre(size_t index, size_t count, Size cell) {
    const size_t columns = std::min<size_t>(count, MAX_COLUMNS);
    const auto column = static_cast<float>(index % columns);
    const size_t rowIndex = index / columns;  // whole rows above this cell
    const auto row = static_cast<float>(rowIndex);
    return {(column - static_cast<float>(columns - 1) / 2) * (cell.width + CELL_GAP),
            FIRST_ROW_Y - (cell.height + CELL_GAP) * row};
}

float AwardsView::fitScale(Size icon, Size cell) {
    // Starting at 1 means a small icon is never enlarged. An icon of 200 by 300 in a cell of 140
    // by 150 gets 0.7 from its width, then 0.5 from its height.
    float scale = 1;
    if (icon.width > cell.width) scale = cell.width / icon.width;
    if (icon.height > cell.height) scale = cell.height / icon.height;
    return scale;
}

std::string AwardsView::caption(const AwardItem& award) {
    std::string name = awardName(award);
    if (award.amount > 1) name += fmt::format("x{}", award.amount);
    return name;
}

}  // namespace ondavel
