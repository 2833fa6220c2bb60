#pragma once

#include "platform/adsdk/NetworkASdk.h"
#include "platform/adsdk/SandboxAnswers.h"

namespace platform::adsdk {

class SandboxDisplay;

// NetworkA in the sandbox: answers as scripted and draws its one banner and
// its interstitials through the display.
class SandboxNetworkA final : public NetworkASdk {
public:
    SandboxNetworkA(Runtime &runtime, SandboxScript &script, SandboxDisplay &display);

    void initialize(const QString &gameId, bool testMode, std::shared_ptr<InitializationListener> listener) override;
    void setBannerPosition(BannerPosition position) override { m_position = position; }
    bool isBannerLoaded() const override { return m_bannerLoaded; }
    void loadBanner(const QString &placementId, std::function<void()> loaded,
                    std::function<void(const QString &message)> error) override;
    void showBanner(const QString &placementId, std::function<void()> clicked, std::function<void()> shown,
                    std::function<void()> hidden) override;
    void hideBanner(bool destroy) override;
    void load(const QString &placementId, std::shared_ptr<LoadListener> listener) override;
    void show(const QString &placementId, std::shared_ptr<ShowListener> listener) override;

private:
    SandboxAnswers m_answers;
    SandboxDisplay &m_display;
    BannerPosition m_position = BannerPosition::BottomCenter;
    bool m_bannerLoaded = false;
    bool m_bannerShown = false;
    std::function<void()> m_bannerHidden;
};

} // namespace platform::adsdk
