#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::adsdk {

// What the NetworkB ad SDK offers: initialisation with a status report per
// mediation adapter, banner views and interstitial objects that report
// through events. Every event arrives later, on the main thread.

enum class AdapterState {
    NotReady,
    Ready,
};

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    QString description;
};

// Adapter name and status, in the order the SDK reports them.
using InitializationStatus = std::vector<std::pair<QString, AdapterStatus>>;

struct AdRequest {};

// A failure carried by an event; LoadAdError for loads, AdError for shows.
struct AdError {
    QString message;
};
using LoadAdError = AdError;

enum class AdSize {
    Banner, // the network's standard banner
};

enum class AdPosition {
    Top,
    Bottom,
};

struct BannerViewEvents {
    std::function<void()> loaded;
    std::function<void(const LoadAdError &)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void setEvents(BannerViewEvents events) = 0;
    virtual void loadAd(const AdRequest &request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(const LoadAdError &)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(const AdError &)> failedToShow;
};

// One interstitial: loaded once, shown once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void setEvents(InterstitialEvents events) = 0;
    virtual bool isLoaded() const = 0;
    virtual void loadAd(const AdRequest &request) = 0;
    virtual void show() = 0;
};

class NetworkBSdk {
public:
    virtual ~NetworkBSdk() = default;

    // One call of onComplete with the status of every adapter.
    virtual void initialize(std::function<void(const InitializationStatus &)> onComplete) = 0;
    virtual std::shared_ptr<BannerView> createBannerView(const QString &adUnitId, AdSize size, AdPosition position) = 0;
    virtual AdRequest buildRequest() const { return {}; }
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const QString &adUnitId) = 0;
};

} // namespace platform::adsdk
