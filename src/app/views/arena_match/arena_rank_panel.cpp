/*
 * Shows the match's ranking and countdown, both worked out afresh from the room's model each time
 * instead of being kept. Score events refill the rows and a one-second timer rewrites the time,
 * independently of each other. onCreate must run before either, as it finds the widgets they write
 * to; the rows then stay blank until the first score event.
 */
#include "app/views/arena_match/arena_rank_panel.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/utils/display_text.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

ArenaRankPanel::ArenaRankPanel(CatchFishModel& model) : ViewBase(UI_FILE), _model(model) {
    setName("ArenaRankPanel");
    setModel(&model);
}

void ArenaRankPanel::onCreate() {
    needUIChild<Text>("txtTitle").setText(_T("ARENA_RANK_TITLE"));
    needUIChild<Text>("txtLeftTimeTitle").setText(_T("ARENA_LEFT_TIME_TITLE"));
    _leftTime = &needUIChild<Text>("txtLeftTime");
    for (int i = 0; i < ROWS; ++i) {
        Node& row = needUIChild(fmt::format("pnlRank{}", i + 1));
        _rows[static_cast<size_t>(i)] = {.selected = &needChild<ImageView>(row, "imgSelected"),
                                         .score = &needChild<Text>(row, "txtScore")};
        _rows[static_cast<size_t>(i)].selected->setVisible(false);
        _rows[static_cast<size_t>(i)].score->setText("");
    }
    addModelEvent(CatchFishModel::EVENT_UPDATE_SCORE, [this] { refresh(); });
    // Shows the time at once; the timer alone would leave the layout's own text standing for the
    // first second.
    tick();
    engine().scheduler().every(_ticking, TICK_SECONDS, [this] { tick(); });
}

void ArenaRankPanel::onExit() {
    // The timer was started under this lifetime, so renewing it stops the ticks before the view
    // goes.
    _ticking.renew();
    ViewBase::onExit();
}

// The pointers lead into the room's own player map, so they are used within this call only and not
// kept.
void ArenaRankPanel::refresh() {
    std::vector<const PlayerInfo*> players;
    if (const RoomInfo* room = _model.getRoomInfo())
        for (const auto& [roleId, player] : room->players) players.push_back(&player);
    // Higher scores come first, and equal ones go by the lower seat position: two players with
    // 8640 at positions 4 and 2 are listed as 2, then 4.
    std::stable_sort(players.begin(), players.end(), [](const PlayerInfo* a, const PlayerInfo* b) {
        if (a->score != b->score) return a->score > b->score;
        return a->pos < b->pos;
    });
    // Walks the rows, not the players: with three players the fourth row is blanked and unlit, and
    // a fifth player would not be shown.
    for (size_t i = 0; i < _rows.size(); ++i) {
        const PlayerInfo* player = i < players.size() ? players[i] : nullptr;
        _rows[i].score->setText(player ? fmt::format("{}", player->score) : std::string());
        _rows[i].selected->setVisible(player && _model.isMe(player->roleId));
    }
}

void ArenaRankPanel::tick() {
    const RoomInfo* room = _model.getRoomInfo();
    if (!room) return;
    const double left = static_cast<double>(room->endTime) / 1000 - _model.getNowTime();
    // Past the end the clock stays at what it last showed.
    if (left >= 0) _leftTime->setText(formatLeftTime(left));
}

// Rows count from 1, and a number outside 1 to ROWS gives an empty text. A valid row may be asked
// for only after onCreate, which sets the pointers.
std::string ArenaRankPanel::scoreText(int row) const {
    if (row < 1 || row > ROWS) return {};
    return std::string(_rows[static_cast<size_t>(row - 1)].score->text());
}

bool ArenaRankPanel::isSelected(int row) const {
    if (row < 1 || row > ROWS) return false;
    return _rows[static_cast<size_t>(row - 1)].selected->visible();
}

std::string ArenaRankPanel::leftTimeText() const {
    return _leftTime ? std::string(_leftTime->text()) : std::string();
}

}  // namespace ondavel
