#pragma once

#include <memory>
#include <vector>

#include "app/views/component/popup_view.h"
#include "app/views/help/play_guide_view_name.h"
#include "config/rule.h"

namespace ondavel {

class ListView;
class ScrollView;
class TabStrip;

// The how-to-play popup: three tabs over the `rule` table, two lists (special features and skills, whose entries a
// set feature switch hides) and the grid of fish with their multipliers. The grid is built once; a list is rebuilt at
// every switch to its tab, so it reads the switches as they are then.
class PlayGuideView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/play_guide_view.csb";
    static constexpr Size SIZE{830, 420};
    static constexpr size_t GRID_COLUMNS = 5;
    static constexpr Vec2 CELL_STEP{150, 170};
    static constexpr Vec2 CELL_ORIGIN{20, 20};
    static constexpr float GRID_WIDTH = 750;
    // Where a fish stands in its cell, and the box its picture is fitted into before the row's own scale.
    static constexpr Vec2 FISH_POS{60, 85};
    static constexpr float FISH_BOX = 100;
    static constexpr float FISH_ZOOM = 1.5F;
    // The box a list entry's picture is fitted into.
    static constexpr float ICON_BOX = 84;

    explicit PlayGuideView(NoParams params = {});
    ~PlayGuideView() override;
    void onCreate() override;

    // 1 the special features, 2 the skills, 3 the multipliers.
    int currentTab() const { return _tab; }
    // Chooses a tab as a touch on it does.
    void selectTab(int tab);

private:
    void showTab(int tab);
    void rebuildList();
    void buildGrid();
    const std::vector<Rule>& rowsOf(int type) const;

    int _tab = 1;
    bool _built = false;
    std::vector<Rule> _special;
    std::vector<Rule> _skill;
    std::vector<Rule> _rate;
    std::unique_ptr<TabStrip> _tabs;
    ListView* _list = nullptr;
    ScrollView* _grid = nullptr;
    Node* _cellTemplate = nullptr;
};

}  // namespace ondavel
