#pragma once

namespace tovrelin {

/// Whether a network interface other than loopback is up and has an address. Sends nothing.
bool anyNetworkIsUp();

} // namespace tovrelin
