#pragma once

#include <string_view>

#include "app/views/arena_match/arena_result_params.h"
#include "app/views/view_base.h"
#include "engine/core/types.h"

namespace ondavel {

class ListView;

// The match's result over the dimmed screen: a row for each of the first four places, in the order the server sent
// them, with the award (its goods' icon and amount) or "-". A touch anywhere closes it and asks for a normal room;
// a table cleared with the stage (a logout) asks nothing. A refused room request offers to ask again.
class ArenaResultView : public ViewBase {
public:
    static constexpr std::string_view UI_FILE = "ui/arena_result_view.csb";
    static constexpr size_t MAX_ROWS = 4;
    static constexpr Color3 NUMBER_COLOR{255, 165, 0};
    // The winner's row is drawn in gold.
    static constexpr std::string_view WIN_ROW = "arena_match/result_row_win.png";
    // The box that asks again for a room the server refused.
    static constexpr std::string_view RETRY_BOX = "ARENA_RESULT_RETRY";

    explicit ArenaResultView(const ArenaResultParams& params);

    void onCreate() override;

    ListView& list() const { return *_list; }
    // The player's touch: the table closes and a normal room is asked for.
    void closeByTouch();

private:
    void fillRow(Node& row, const ArenaOverItem& item);

    ArenaResultParams _params;
    ListView* _list = nullptr;
    bool _leaving = false;
};

// Asks for a normal room after a match; a refusal shows its tip and a box that asks again.
void returnFromArena();

}  // namespace ondavel
