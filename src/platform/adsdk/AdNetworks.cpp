#include "platform/adsdk/AdNetworks.h"

namespace platform::adsdk {

AdNetworks::AdNetworks(Runtime &runtime, std::shared_ptr<SandboxScript> script)
    : m_script(std::move(script))
    , m_networkA(runtime, *m_script, m_display)
    , m_networkB(runtime, *m_script, m_display)
{}

} // namespace platform::adsdk
