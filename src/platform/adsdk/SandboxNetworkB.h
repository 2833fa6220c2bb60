#pragma once

#include "platform/adsdk/NetworkBSdk.h"
#include "platform/adsdk/SandboxAnswers.h"

namespace platform::adsdk {

class SandboxDisplay;

// NetworkB in the sandbox: answers as scripted; its banner views and
// interstitials draw through the display. A view or interstitial that its
// owner drops gets no further answers, and a dropped banner view leaves the
// screen.
class SandboxNetworkB final : public NetworkBSdk {
public:
    SandboxNetworkB(Runtime &runtime, SandboxScript &script, SandboxDisplay &display);

    void initialize(std::function<void(const InitializationStatus &)> onComplete) override;
    std::shared_ptr<BannerView> createBannerView(const QString &adUnitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const QString &adUnitId) override;

private:
    SandboxAnswers m_answers;
    SandboxDisplay &m_display;
};

} // namespace platform::adsdk
