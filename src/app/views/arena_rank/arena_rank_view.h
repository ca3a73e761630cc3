#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/arena_rank/arena_rank_view_name.h"
#include "app/views/component/popup_view.h"
#include "app/views/component/tab_strip.h"

namespace ondavel {

class ListView;
class Node;
struct ArenaRankList;
struct ArenaRankRow;

// The arena's rankings, the day's and the week's under two tabs. Each answer redraws the window from scratch: the
// first three places stand in fixed slots above the scroll list of the later ones, and the row of the player's
// place in the last settled ranking is repeated at the bottom, his name whole there.
class ArenaRankView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/arena_rank_view.csb";
    static constexpr Size SIZE{800, 450};
    enum Tab { DAY = 0, WEEK = 1 };
    static constexpr size_t TOP_ROWS = 3;
    // The slots of the top rows in the rank panel: x, and the panel's top from which they go down.
    static constexpr float TOP_X = 5;
    static constexpr float TOP_Y = 290;
    static constexpr float ROW_HEIGHT = 48;
    static constexpr float ROW_GAP = 3;
    // Names longer than this many characters show their first ones and a star for each further one.
    static constexpr size_t NAME_SHOWN = 5;
    static constexpr const char* RULE_KEY = "arena_rank";
    static constexpr float RULE_FONT_SIZE = 18;
    static constexpr float RULE_WIDTH = 140;
    static constexpr Vec2 RULE_POS{10, 100};

    explicit ArenaRankView(NoParams params = {});
    ~ArenaRankView() override;
    void onCreate() override;

    // Chooses a tab as a touch on it does.
    void selectTab(Tab tab);
    Tab currentTab() const;
    // The rows drawn by the last answer, top first: the fixed slots, then the list's.
    std::vector<Node*> rows() const;

    // A nickname as a ranking row shows it, counted in UTF-8 characters.
    static std::string maskName(std::string_view nickname);

private:
    void showRank(const ArenaRankList& rank);
    void fillRow(Node& row, const ArenaRankRow& item, bool masked) const;
    void fillMine(const ArenaRankRow& item);
    void addRule(Node& parent);

    std::unique_ptr<TabStrip> _tabs;
    Node* _template = nullptr;
    // The rank panel's fixed slots, which do not scroll.
    Node* _topSlots = nullptr;
    ListView* _list = nullptr;
    Node* _noPos = nullptr;
    Node* _mine = nullptr;
    std::vector<Node*> _topRows;
};

}  // namespace ondavel
