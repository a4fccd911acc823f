#include "platform/http/Reachability.h"

#include "base/Owned.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace tovrelin {

bool anyNetworkIsUp() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        return true; // when in doubt, try: a failed request costs less than a missed update
    }
    const Owned<ifaddrs, ::freeifaddrs> list(first);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (up && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

} // namespace tovrelin
