#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform::adsdk {

// What the NetworkA ad SDK offers: initialisation, one banner at a chosen
// position, and interstitial placements loaded and shown by name. Every
// notification arrives later, on the main thread.

enum class BannerPosition {
    TopCenter,
    BottomCenter,
};

enum class InitializationError {
    Unknown,
    InternalError,
    InvalidArgument,
};

enum class LoadError {
    Unknown,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout,
};

enum class ShowError {
    Unknown,
    NotInitialized,
    NotReady,
    InternalError,
};

enum class ShowCompletionState {
    Skipped,
    Completed,
    Unknown,
};

// The names of the kinds, as the SDK reports them in texts.
QString nameOf(InitializationError error);
QString nameOf(LoadError error);
QString nameOf(ShowError error);

class InitializationListener {
public:
    virtual ~InitializationListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(InitializationError error, const QString &message) = 0;
};

class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void onAdLoaded(const QString &placementId) = 0;
    virtual void onAdFailedToLoad(const QString &placementId, LoadError error, const QString &message) = 0;
};

class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void onShowStart(const QString &placementId) = 0;
    virtual void onShowClick(const QString &placementId) = 0;
    virtual void onShowComplete(const QString &placementId, ShowCompletionState state) = 0;
    virtual void onShowFailure(const QString &placementId, ShowError error, const QString &message) = 0;
};

// The SDK keeps a listener until it has notified it.
class NetworkASdk {
public:
    virtual ~NetworkASdk() = default;

    // Exactly one notification follows: completed, or failed.
    virtual void initialize(const QString &gameId, bool testMode, std::shared_ptr<InitializationListener> listener) = 0;

    // Later banners appear there.
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual bool isBannerLoaded() const = 0;
    // Calls one of the two.
    virtual void loadBanner(const QString &placementId, std::function<void()> loaded,
                            std::function<void(const QString &message)> error) = 0;
    // shown once the banner is on screen, hidden when it is taken off.
    virtual void showBanner(const QString &placementId, std::function<void()> clicked, std::function<void()> shown,
                            std::function<void()> hidden) = 0;
    // Takes the banner off the screen; destroy also unloads it.
    virtual void hideBanner(bool destroy) = 0;

    virtual void load(const QString &placementId, std::shared_ptr<LoadListener> listener) = 0;
    virtual void show(const QString &placementId, std::shared_ptr<ShowListener> listener) = 0;
};

} // namespace platform::adsdk
