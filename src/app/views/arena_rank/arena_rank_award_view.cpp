/*
 * Lists the player's rank prizes in a popup, one row for each item the model reports. onCreate()
 * finds the list, labels the columns, subscribes to the arena model and then sends the request.
 * The answer comes back through the model's event into addRows(), which formats the date and
 * colours the state.
 */
#include "app/views/arena_rank/arena_rank_award_view.h"

#include <charconv>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

Text& content(Node& row, int column) {
    return ViewBase::needChild<Text>(row, fmt::format("txtContent{}", column));
}

// The pieces are views into `text`, so they must not outlive it. The result has at least one
// piece, and neighbouring separators give an empty one: "2018--05" becomes "2018", "" and "05".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

ArenaRankAwardView::ArenaRankAwardView(NoParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("ARENA_RANK_AWARD_LABEL")}, UI_FILE) {}

void ArenaRankAwardView::onCreate() {
    PopupView::onCreate();
    _list = &needUIChild<ListView>("listAward");
    require(_list->itemTemplate() != nullptr, "ArenaRankAwardView: the layout's list has no row template");
    Node& titles = needUIChild("pnlRankTitle");
    const char* keys[] = {"ARENA_RESULT_TIME", "ARENA_RANK_AWARD_TYPE_TITLE", "ARENA_RANK_LIST_AWARD_TITLE",
                          "ARENA_RANK_AWARD_STATE_TITLE"};
    for (int i = 0; i < 4; ++i) needChild<Text>(titles, fmt::format("txtTitle{}", i + 1)).setText(_T(keys[i]));

    ArenaCtrl& arena = ctrls().get<ArenaCtrl>();
    setModel(&arena.getModel());
    // The listener has to be in place before getAwardInfo() runs, because a controller may fill
    // the model inside that call, as the gallery's does.
    addModelEvent(ArenaModel::EVENT_ARENA_RANK_AWARD,
                  [this](const std::vector<ArenaRankAwardItem>& items) { addRows(items); });
    arena.getAwardInfo();
}

std::string ArenaRankAwardView::formatDate(std::string_view time) {
    const auto parts = split(time, '-');
    // Text that does not split into exactly three parts is shown as it came.
    if (parts.size() != 3) return std::string(time);
    std::string_view month = parts[1];
    int number = 0;
    const auto [end, error] = std::from_chars(month.data(), month.data() + month.size(), number);
    // The number is used only if the whole month was digits, so "2018-03-05" gives "05 3 2018",
    // while a month such as "3x" is kept unchanged. The day keeps its leading zero.
    const std::string shownMonth =
        error == std::errc() && end == month.data() + month.size() ? std::to_string(number) : std::string(month);
    return fmt::format("{} {} {}", parts[2], shownMonth, parts[0]);
}

void ArenaRankAwardView::addRows(const std::vector<ArenaRankAwardItem>& items) {
    for (const ArenaRankAwardItem& item : items) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        content(row, 1).setText(formatDate(item.time));
        // A rank type other than 1 takes the second label. The place follows the label directly,
        // with no space added here.
        content(row, 2).setText(fmt::format(
            "{}{}", _T(item.rankType == 1 ? "ARENA_RANK_AWARD_TYPE_1" : "ARENA_RANK_AWARD_TYPE_2"), item.pos));
        content(row, 3).setText(item.awardName);
        Text& state = content(row, 4);
        // A status that is neither of these two leaves the template's own text and colour in the
        // row.
        if (item.status == ArenaModel::DOING) {
            state.setText(_T("ARENA_RANK_AWARD_STATE_1"));
            state.setTextColor(DOING_COLOR);
        } else if (item.status == ArenaModel::FINISHED) {
            state.setText(_T("ARENA_RANK_AWARD_STATE_2"));
            state.setTextColor(FINISHED_COLOR);
        }
    }
}

}  // namespace ondavel
