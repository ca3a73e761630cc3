#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/views/arena_rank/arena_rank_award_view_name.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class ListView;
struct ArenaRankAwardItem;

// The rank prizes the player won: one row a prize, in the server's order, with its date, the ranking and place that
// won it, its name and whether it was handed over. Each answer appends its rows.
class ArenaRankAwardView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/arena_rank_award_view.csb";
    static constexpr Size SIZE{600, 350};
    static constexpr Color4 DOING_COLOR{255, 0, 0, 255};
    static constexpr Color4 FINISHED_COLOR{0, 255, 0, 255};

    explicit ArenaRankAwardView(NoParams params = {});
    void onCreate() override;

    ListView& list() const { return *_list; }
    // "year-month-day" as "day month year", the month without its leading zero.
    static std::string formatDate(std::string_view time);

private:
    void addRows(const std::vector<ArenaRankAwardItem>& items);

    ListView* _list = nullptr;
};

}  // namespace ondavel
