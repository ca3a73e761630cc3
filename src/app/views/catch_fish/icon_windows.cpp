#include "app/views/catch_fish/icon_windows.h"

#include "app/app.h"
#include "engine/core/log.h"

namespace ondavel {

void openIconWindow(std::string_view viewName) {
    if (!_V().contains(viewName)) {
        logInfo("the window {} is not in this build", viewName);
        return;
    }
    viewMgr().showByName(viewName);
}

}  // namespace ondavel
