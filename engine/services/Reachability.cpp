/*
 * Lists the network interfaces afresh on each call and looks for one that is up, not loopback, and
 * has an IPv4 or IPv6 address. No traffic is sent, so a positive answer does not prove that the
 * internet can be reached.
 */
#include "engine/services/Reachability.h"

#if defined(__unix__) || defined(__APPLE__)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace engine {

NetworkReachability InterfaceReachability::Current() {
#if defined(__unix__) || defined(__APPLE__)
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // The address can be null, so it is tested before its family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
#else
    return NetworkReachability::NotReachable;
#endif
}

}  // namespace engine
