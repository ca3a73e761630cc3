#pragma once

namespace ondavel {

// True when this device reaches the internet over IPv6 alone, as on a NAT64 mobile network, where a server must be
// named by a host name or an IPv6 address. Asks the system's routes only; sends nothing.
bool isIpv6Only();

}  // namespace ondavel
