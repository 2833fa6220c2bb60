/*
 * Starts the NetworkA SDK and, once that has succeeded, the banner and interstitial placements set
 * from QML. InitAds finds the debug panel and hands over to InitializeAds, which gives the SDK a
 * listener relay made for this item. The answer comes back as onInitializationComplete or
 * onInitializationFailed, and both write their line through report.
 */
#include "ads/AdsInitializer.h"

#include "ads/SdkListenerRelays.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/adsdk/AdNetworks.h"

AdsInitializer::AdsInitializer(QQuickItem *parent)
    : platform::SceneComponent(parent)
    , m_listener(std::make_shared<InitializationRelay<AdsInitializer>>(this))
{}

AdsInitializer::~AdsInitializer() = default;

void AdsInitializer::InitAds()
{
    if (!debugPanel)
        debugPanel = DebugPanel::SceneInstance();
    InitializeAds();
}

// Only Android and the development environment start these placements.
void AdsInitializer::InitializeAds()
{
    const platform::RuntimePlatform runtimePlatform = platform().runtimePlatform();
    if (runtimePlatform != platform::RuntimePlatform::Android
        && runtimePlatform != platform::RuntimePlatform::Development)
        return;
    platform().adNetworks().networkA().initialize(_androidGameId, _testMode, m_listener);
}

void AdsInitializer::onInitializationComplete()
{
    report(QString::fromLatin1(ProductName) + QStringLiteral(" initialization complete."));
    // Both placements are optional: a pointer is null when none was set or the item has since been
    // destroyed.
    if (bannerPlacement)
        bannerPlacement->Init();
    if (adPlacement)
        adPlacement->Init();
}

void AdsInitializer::onInitializationFailed(platform::adsdk::InitializationError error, const QString &message)
{
    report(QString::fromLatin1(ProductName) + QStringLiteral(" Initialization Failed: ")
           + platform::adsdk::nameOf(error) + QStringLiteral(" - ") + message);
}

void AdsInitializer::report(const QString &line)
{
    // Still null when InitializeAds was called directly or the scene has no panel; the line then
    // goes to the log alone.
    if (debugPanel)
        debugPanel->LogError(line);
    platform::devLog(line);
}
