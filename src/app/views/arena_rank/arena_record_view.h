#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/views/arena_rank/arena_record_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class ListView;
struct ArenaRecordItem;

// The player's own arena matches over the dimmed screen, one row a match in the server's order: the place, the
// day, the room kind and what it paid. A touch outside the window closes it; each answer appends its rows.
class ArenaRecordView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/arena_record_view.csb";
    static constexpr const char* DATE_FORMAT = "%d %b %Y";
    static constexpr const char* NO_AWARD = "-";

    explicit ArenaRecordView(NoParams params = {});
    void onCreate() override;

    ListView& list() const { return *_list; }
    // An epoch time as the day of the match in the device's zone, "05 Mar 2018".
    static std::string formatDate(int64_t epochSeconds);

private:
    void addRows(const std::vector<ArenaRecordItem>& items);

    ListView* _list = nullptr;
};

}  // namespace ondavel
