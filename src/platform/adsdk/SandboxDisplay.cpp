#include "platform/adsdk/SandboxDisplay.h"

namespace platform::adsdk {

std::optional<Network> SandboxDisplay::banner() const
{
    if (m_banners.isEmpty())
        return std::nullopt;
    return m_banners.last().network;
}

bool SandboxDisplay::bannerAtTop() const
{
    return !m_banners.isEmpty() && m_banners.last().atTop;
}

void SandboxDisplay::showBanner(Network network, bool atTop)
{
    m_banners.removeIf([network](const Banner &b) { return b.network == network; });
    m_banners.append({network, atTop});
    emit changed();
}

void SandboxDisplay::hideBanner(Network network)
{
    if (m_banners.removeIf([network](const Banner &b) { return b.network == network; }) > 0)
        emit changed();
}

void SandboxDisplay::showInterstitial(Network network, std::function<void()> closedByPerson)
{
    m_interstitial = network;
    m_closedByPerson = std::move(closedByPerson);
    emit changed();
}

void SandboxDisplay::closeInterstitial()
{
    if (!m_interstitial)
        return;
    m_interstitial.reset();
    const std::function<void()> closed = std::exchange(m_closedByPerson, nullptr);
    emit changed();
    if (closed)
        closed();
}

} // namespace platform::adsdk
