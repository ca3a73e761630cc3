#include "app/views/activity/activity_pages.h"

#include <functional>
#include <map>
#include <string>

#include "app/views/activity/activity_day_sign.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/activity/activity_sign_disk.h"
#include "app/views/activity/welfare_daily_task.h"
#include "config/activity_config.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

using Factory = std::function<std::unique_ptr<Node>(const ActivityConfig& row)>;

template <class Page>
std::unique_ptr<Node> page(const ActivityConfig& row) {
    auto made = std::make_unique<Page>(row);
    made->onCreate();
    return made;
}

// One line per page, by its row's `viewName`, each building the page from its row.
const std::map<std::string, Factory, std::less<>>& factories() {
    static const std::map<std::string, Factory, std::less<>> table{
        {"activity_recharge_disk", page<ActivityRechargeDisk>},
        {"activity_sign_disk", page<ActivitySignDisk>},
        {"activity_day_sign", page<ActivityDaySign>},
        {"welfare_daily_task", page<WelfareDailyTask>},
    };
    return table;
}

}  // namespace

std::unique_ptr<Node> ActivityPages::make(const ActivityConfig& row) {
    auto it = factories().find(row.viewName);
    if (it == factories().end()) {
        logInfo("activity page {} of activity {} is not in this client", row.viewName, row.id);
        return nullptr;
    }
    return it->second(row);
}

}  // namespace ondavel
