/*
 * Turns an activity row into a ready page by looking its viewName up in a fixed table. The factory
 * found there constructs the page from the row and runs its onCreate before ownership passes to
 * the caller. A new page needs its header included here and an entry in the table.
 */
#include "app/views/activity/activity_pages.h"

#include <functional>
#include <map>
#include <string>

#include "app/views/activity/activity_arena.h"
#include "app/views/activity/activity_bag_page.h"
#include "app/views/activity/activity_bind_phone.h"
#include "app/views/activity/activity_boss.h"
#include "app/views/activity/activity_day_share.h"
#include "app/views/activity/activity_day_sign.h"
#include "app/views/activity/activity_fruit.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/activity/activity_red_packets.h"
#include "app/views/activity/activity_sign_disk.h"
#include "app/views/activity/welfare_daily_task.h"
#include "config/activity_config.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

using Factory = std::function<std::unique_ptr<Node>(const ActivityConfig& row)>;

// A page view built from its row, created as the view table creates a window.
template <class Page>
Factory page() {
    // The factory keeps no row but gets one at each call, so one table entry can serve several
    // rows with the same viewName.
    return [](const ActivityConfig& row) -> std::unique_ptr<Node> {
        auto view = std::make_unique<Page>(row);
        // Runs after construction, when the page's own overrides are in force; the caller of make
        // must not run it again.
        view->onCreate();
        return view;
    };
}

// One line per page, by its row's `viewName`, each building the page from its row.
const std::map<std::string, Factory, std::less<>>& factories() {
    // Built once, on the first call, and shared by later lookups.
    static const std::map<std::string, Factory, std::less<>> table{
        {"activity_recharge_disk", page<ActivityRechargeDisk>()},
        {"activity_sign_disk", page<ActivitySignDisk>()},
        {"activity_day_sign", page<ActivityDaySign>()},
        {"welfare_daily_task", page<WelfareDailyTask>()},
        {"activity_arena", page<ActivityArena>()},
        {"activity_bag", page<ActivityBag>()},
        {"activity_bind_phone", page<ActivityBindPhone>()},
        {"activity_boss", page<ActivityBoss>()},
        {"activity_day_share", page<ActivityDayShare>()},
        {"activity_fruit", page<ActivityFruit>()},
        {"activity_red_packets", page<ActivityRedPackets>()},
    };
    return table;
}

}  // namespace

std::unique_ptr<Node> ActivityPages::make(const ActivityConfig& row) {
    auto it = factories().find(row.viewName);
    // A name outside the table is an ordinary outcome, logged as info, so callers must check for
    // null.
    if (it == factories().end()) {
        logInfo("activity page {} of activity {} is not in this client", row.viewName, row.id);
        return nullptr;
    }
    return it->second(row);
}

}  // namespace ondavel
