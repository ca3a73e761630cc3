#pragma once

#include <filesystem>
#include <string>

namespace ondavel {

// The hardware address of this device's first network interface in name order that has one ("3c:22:fb:0a:9e:41"),
// read from `interfaces` (the system's folder of network interfaces); empty when there is none.
std::string macAddress(const std::filesystem::path& interfaces = "/sys/class/net");

}  // namespace ondavel
