/*
 * Checks the view table before opening a screen by name, so an unregistered name costs a log line
 * and false.
 */
#include "app/startup/first_screens.h"

#include "app/app.h"
#include "engine/core/log.h"

namespace ondavel {

bool showIfRegistered(std::string_view name, std::string_view instead) {
    if (!app().views().contains(name)) {
        logInfo("{} is not in the view table yet: {}", name, instead);
        return false;
    }
    viewMgr().showByName(name);
    return true;
}

}  // namespace ondavel
