/*
 * Checks a view name against the view table before showing it, so an unknown name ends in a log
 * line.
 */
#include "app/views/catch_fish/icon_windows.h"

#include "app/app.h"
#include "engine/core/log.h"

namespace ondavel {

bool isIconWindowBuilt(std::string_view viewName) {
    if (_V().contains(viewName)) return true;
    logInfo("the window {} is not in this build", viewName);
    return false;
}

void openIconWindow(std::string_view viewName) {
    if (isIconWindowBuilt(viewName)) viewMgr().showByName(viewName);
}

}  // namespace ondavel
