/*
 * Sends printed lines to the log and answers every shot request with a warning and false.
 */
#include "app/script/console_script_host.h"

#include "engine/core/log.h"

namespace ondavel {

void ConsoleScriptHost::print(std::string_view line) {
    logInfo("{}", line);
}

bool ConsoleScriptHost::shot(const std::string& file) {
    logWarning("no window to shoot {} from", file);
    return false;
}

}  // namespace ondavel
