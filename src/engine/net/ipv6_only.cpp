#include "engine/net/ipv6_only.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ondavel {
namespace {

// Documentation addresses (RFC 5737 and RFC 3849): never anyone's, yet routed like any public address.
constexpr const char* publicIpv4 = "192.0.2.1";
constexpr const char* publicIpv6 = "2001:db8::1";
constexpr in_port_t discardPort = 9;

// Connecting a UDP socket only picks a route, so this finds out whether one exists without a packet leaving.
bool hasRoute(int family, const sockaddr* address, socklen_t size) {
    int probe = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    bool routed = ::connect(probe, address, size) == 0;
    ::close(probe);
    return routed;
}

}  // namespace

bool isIpv6Only() {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(discardPort);
    ::inet_pton(AF_INET, publicIpv4, &v4.sin_addr);
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(discardPort);
    ::inet_pton(AF_INET6, publicIpv6, &v6.sin6_addr);
    return !hasRoute(AF_INET, reinterpret_cast<const sockaddr*>(&v4), sizeof v4) &&
           hasRoute(AF_INET6, reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
}

}  // namespace ondavel
