#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/views/view_base.h"
#include "engine/core/lifetime.h"
#include "engine/core/types.h"

namespace ondavel {

class CatchFishModel;
class ImageView;
class Text;

// The match's live ranking on the arena's heads-up layer: the four players' scores best first (equal scores by
// seat), the own row lit, and the time left to the match's end, refreshed every second.
class ArenaRankPanel : public ViewBase {
public:
    static constexpr std::string_view UI_FILE = "ui/arena_rank_panel.csb";
    static constexpr Size SIZE{190, 270};
    static constexpr int ROWS = 4;
    static constexpr double TICK_SECONDS = 1;

    explicit ArenaRankPanel(CatchFishModel& model);

    // Finds the rows, listens to the room's score changes and starts the time-left timer.
    void onCreate() override;

    // What shows, for tests and tools, by row from 1.
    std::string scoreText(int row) const;
    bool isSelected(int row) const;
    std::string leftTimeText() const;

protected:
    void onExit() override;

private:
    struct Row {
        ImageView* selected = nullptr;
        Text* score = nullptr;
    };
    void refresh();
    void tick();

    CatchFishModel& _model;
    std::array<Row, ROWS> _rows{};
    Text* _leftTime = nullptr;
    Lifetime _ticking;
};

}  // namespace ondavel
