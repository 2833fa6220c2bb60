#pragma once

#include "platform/adsdk/SandboxDisplay.h"
#include "platform/adsdk/SandboxNetworkA.h"
#include "platform/adsdk/SandboxNetworkB.h"

#include <memory>

namespace platform::adsdk {

// The two ad network SDKs of one launch. The sandbox networks are their only
// implementation; the script says how they answer.
class AdNetworks {
public:
    AdNetworks(Runtime &runtime, std::shared_ptr<SandboxScript> script);
    AdNetworks(const AdNetworks &) = delete;
    AdNetworks &operator=(const AdNetworks &) = delete;

    NetworkASdk &networkA() { return m_networkA; }
    NetworkBSdk &networkB() { return m_networkB; }
    SandboxScript &script() const { return *m_script; }
    SandboxDisplay &display() { return m_display; }

private:
    std::shared_ptr<SandboxScript> m_script;
    SandboxDisplay m_display;
    SandboxNetworkA m_networkA;
    SandboxNetworkB m_networkB;
};

} // namespace platform::adsdk
