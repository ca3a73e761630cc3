#pragma once

#include <string>

namespace ondavel {

// This installation's identifier (the imei or idfa of the web forms), kept in the writable folder, which must be
// set; never logged.
std::string deviceIdentifier();
// The device's hardware address, or empty.
std::string deviceMacAddress();

}  // namespace ondavel
