#include "platform/adsdk/SandboxAdScreen.h"

#include "platform/Platform.h"
#include "platform/adsdk/AdNetworks.h"

using platform::adsdk::nameOf;

SandboxAdScreen::SandboxAdScreen(QObject *parent)
    : QObject(parent)
{
    if (platform::Platform *running = platform::Platform::current()) {
        m_display = &running->adNetworks().display();
        connect(m_display, &platform::adsdk::SandboxDisplay::changed, this, &SandboxAdScreen::changed);
    }
}

QString SandboxAdScreen::bannerNetwork() const
{
    const auto network = m_display ? m_display->banner() : std::nullopt;
    return network ? nameOf(*network) : QString();
}

bool SandboxAdScreen::bannerAtTop() const
{
    return m_display && m_display->bannerAtTop();
}

QString SandboxAdScreen::interstitialNetwork() const
{
    const auto network = m_display ? m_display->interstitial() : std::nullopt;
    return network ? nameOf(*network) : QString();
}

void SandboxAdScreen::closeInterstitial()
{
    if (m_display)
        m_display->closeInterstitial();
}
