/*
 * Declares a QML component that takes two placements and a test flag as properties and starts the
 * placements when the SDK answers.
 */
#pragma once

#include "ads/BannerAdPlacement.h"
#include "ads/BasicAdPlanement.h"
#include "platform/DebugPanel.h"
#include "platform/SceneComponent.h"
#include "platform/adsdk/NetworkASdk.h"

#include <QPointer>

#include <memory>

// A forward declaration is enough for the shared_ptr member; the constructor needs the complete
// type.
template <class Target>
class InitializationRelay;

// Initialises NetworkA for the stand-alone placements and starts both once
// the network is ready.
class AdsInitializer : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BannerAdPlacement *bannerPlacement MEMBER bannerPlacement)
    Q_PROPERTY(BasicAdPlanement *adPlacement MEMBER adPlacement)
    Q_PROPERTY(bool testMode MEMBER _testMode)

public:
    // Opens the two lines about the initialisation.
    static constexpr const char *ProductName = "NetworkA Ads";

    explicit AdsInitializer(QQuickItem *parent = nullptr);
    ~AdsInitializer() override;

    Q_INVOKABLE void InitAds();
    Q_INVOKABLE void InitializeAds();

    // The SDK's initialisation notifications.
    void onInitializationComplete();
    void onInitializationFailed(platform::adsdk::InitializationError error, const QString &message);

private:
    void report(const QString &line);

    // The placements are not owned: QPointer turns null when one is destroyed, so a late SDK
    // answer meets no dangling pointer.
    QPointer<BannerAdPlacement> bannerPlacement;
    QPointer<BasicAdPlanement> adPlacement;
    // Read at the moment of InitializeAds; a change after that has no effect on the running
    // initialisation.
    bool _testMode = true;
    const QString _androidGameId = QStringLiteral("5148240");
    QPointer<DebugPanel> debugPanel;
    std::shared_ptr<InitializationRelay<AdsInitializer>> m_listener;
};
