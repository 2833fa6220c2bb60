#pragma once

#include "platform/adsdk/SandboxScript.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace platform::adsdk {

// What the sandbox networks have on screen: banners at the top or bottom and
// at most one full-screen interstitial, which a person closes. The scene's ad
// layer draws it.
class SandboxDisplay final : public QObject {
    Q_OBJECT
public:
    // The banner shown last of those still on screen.
    std::optional<Network> banner() const;
    bool bannerAtTop() const;
    std::optional<Network> interstitial() const { return m_interstitial; }

    void showBanner(Network network, bool atTop);
    void hideBanner(Network network);
    // closedByPerson runs when a person closes it; a later interstitial replaces it.
    void showInterstitial(Network network, std::function<void()> closedByPerson);
    void closeInterstitial();

signals:
    void changed();

private:
    struct Banner {
        Network network;
        bool atTop;
    };
    QList<Banner> m_banners; // in the order shown
    std::optional<Network> m_interstitial;
    std::function<void()> m_closedByPerson;
};

} // namespace platform::adsdk
