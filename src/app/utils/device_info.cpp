/*
 * Passes the engine's writable folder to the identifier lookup and refuses an empty one, so the
 * search order must be set before anyone asks.
 */
#include "app/utils/device_info.h"

#include "engine/core/device_id.h"
#include "engine/core/error.h"
#include "engine/core/mac_address.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"

namespace ondavel {

std::string deviceIdentifier() {
    const auto& folder = engine().files().writablePath();
    require(!folder.empty(), "deviceIdentifier() - no writable folder: start the client first");
    return deviceId(folder);
}

std::string deviceMacAddress() {
    return macAddress();
}

}  // namespace ondavel
