#pragma once

#include "SceneFixture.h"

#include "ads/AdManager.h"
#include "ads/BannerAdPlacement.h"
#include "app/MainMenuUI.h"
#include "platform/DebugPanel.h"
#include "platform/adsdk/AdNetworks.h"

#include <QQuickWindow>
#include <QVariant>

#include <utility>
#include <vector>

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The real scene with the sandbox ad networks unscripted, on 14 March 2026.
// A test sets the ad manager's scene values it changes, then calls start().
class AdSceneFixture : public SceneFixture {
protected:
    using Network = platform::adsdk::Network;
    using Request = platform::adsdk::Request;
    using Outcome = platform::adsdk::Outcome;

    static constexpr int Today = 20260314;

    void SetUp() override
    {
        clock->setUtc(QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC));
        beforeFirstFrame = [this](platform::Scene &scene) {
            if (auto *manager = scene.findComponent<AdManager>(true)) {
                for (const auto &[field, value] : sceneValues)
                    manager->setProperty(field, value);
            }
        };
    }

    void start() { launch(); }

    platform::adsdk::SandboxScript &sdk() const { return host->platform().adNetworks().script(); }
    // Scripts the answers; they arrive on the next frames.
    void script(Network network, Request request, Outcome outcome)
    {
        if (request == Request::Initialization)
            sdk().setInitialization(network, {std::move(outcome)});
        else
            sdk().setOutcome(network, request, std::move(outcome));
        advance(0.1);
    }
    // Every request of the network succeeds from now on.
    void succeed(Network network)
    {
        for (Request request :
             {Request::Initialization, Request::BannerLoad, Request::InterstitialLoad, Request::InterstitialShow})
            script(network, request, Outcome{});
    }

    AdManager *ads() const { return component<AdManager>(); }
    MainMenuUI *menu() const { return component<MainMenuUI>(); }
    const AdManager::ProviderStats &stats(Provider provider) const { return *ads()->providerStats(provider); }

    // The debug panel's lines, the empty first one left out.
    QStringList panel() const
    {
        QStringList lines = text(QStringLiteral("DebugPanel/ErrorMessage")).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        return lines;
    }
    void clearLog() const { DebugPanel::SceneInstance()->ClearText(); }

    // The lines stand in the log one after another, in this order.
    static ::testing::AssertionResult hasRun(const QStringList &log, const QStringList &lines)
    {
        for (qsizetype at = 0; at + lines.size() <= log.size(); ++at) {
            if (log.mid(at, lines.size()) == lines)
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
            << "the log\n  " << log.join(QStringLiteral("\n  ")).toStdString() << "\nhas no run of\n  "
            << lines.join(QStringLiteral("\n  ")).toStdString();
    }

    void closeInterstitial() { tap(QStringLiteral("SandboxInterstitial/CloseTestAd")); }

    std::vector<std::pair<const char *, QVariant>> sceneValues;
};
