#include "engine/platform/device.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <fstream>

namespace Halvik::Engine {
namespace {

std::string MachineName() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id; std::ifstream(path) >> id)
            return id;
    }
    std::array<char, HOST_NAME_MAX + 1> host{};
    gethostname(host.data(), host.size() - 1);
    return host.data();
}

} // namespace

std::string DeviceUniqueIdentifier() {
    // The prefix keeps its hash from matching what other programs derive from the same machine.
    return "halvik:" + MachineName();
}

} // namespace Halvik::Engine
