#pragma once

#include <vector>

#include "app/views/component/popup_view.h"
#include "app/views/shop/gun_unlock_view_name.h"

namespace ondavel {

class ScrollView;

// The ladder of cannon multipliers that cumulative recharge unlocks, built once from the recharge total when it
// opens: one item per row of the unlock table, locked or not, the next level to unlock marked and drawn full size
// (the rest smaller), the total against the last row's on a bar, and the list scrolled so that a later next level
// is in view. Its button only closes it.
class GunUnlockView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/gun_unlock_view.csb";
    static constexpr Size SIZE{800, 420};
    static constexpr float OTHER_SCALE = 0.8F;
    static constexpr float ITEM_GAP = 10;
    static constexpr float ALL_FONT_SIZE = 24;
    static constexpr double SCROLL_SECONDS = 0.2;
    // A next level from this row on (1 first) is scrolled into view.
    static constexpr size_t SCROLL_FROM_ROW = 4;

    GunUnlockView();
    void onCreate() override;

    // The row (1 first) of the next level to unlock; 0 when every level is unlocked.
    size_t nextLevel() const { return _next; }
    const std::vector<Node*>& items() const { return _items; }

private:
    size_t _next = 0;
    std::vector<Node*> _items;
};

}  // namespace ondavel
