// Handlers of the commands that script the sandbox ad networks and override
// the ad manager's scene values.
#include "scenario/ScenarioSession.h"

#include "ads/AdManager.h"
#include "platform/Scene.h"
#include "platform/adsdk/SandboxScript.h"
#include "testkit/SceneDriver.h"

#include <QMetaProperty>

namespace scenario {

using platform::adsdk::Network;
using SdkOutcome = platform::adsdk::Outcome;
using platform::adsdk::Request;

namespace {

bool networkNamed(const QString &name, Network &network)
{
    for (Network candidate : {Network::NetworkA, Network::NetworkB}) {
        if (name == platform::adsdk::nameOf(candidate)) {
            network = candidate;
            return true;
        }
    }
    return false;
}

// Reads "ok" and "fail TEXT" entries from words; false with a reason when they do not fit.
bool readOutcomes(const QStringList &words, QList<SdkOutcome> &outcomes, QString &problem)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("ok")) {
            outcomes.append(SdkOutcome{});
        } else if (words[i] == QLatin1String("fail") && i + 1 < words.size()) {
            outcomes.append(SdkOutcome{false, words[++i]});
        } else {
            problem = words[i] == QLatin1String("fail") ? QStringLiteral("fail needs the failure's text")
                                                        : QStringLiteral("'%1' is neither ok nor fail").arg(words[i]);
            return false;
        }
    }
    return true;
}

} // namespace

// sdk NETWORK init ENTRY… | banner|interstitial|show ENTRY | delay SECONDS
void Session::doSdk(const Command &c)
{
    Network network = Network::NetworkA;
    if (!networkNamed(c.args[0], network)) {
        fail(QStringLiteral("unknown ad network '%1' (NetworkA or NetworkB)").arg(c.args[0]));
        return;
    }
    const QString &what = c.args[1];
    const QStringList rest = c.args.mid(2);
    if (what == QLatin1String("delay")) {
        bool ok = false;
        const double seconds = rest.size() == 1 ? rest[0].toDouble(&ok) : 0;
        if (!ok || seconds < 0) {
            fail(QStringLiteral("delay takes a number of seconds"));
            return;
        }
        m_adScript->setDelay(network, seconds);
        return;
    }
    static const QHash<QString, Request> requests = {
        {QStringLiteral("init"), Request::Initialization},
        {QStringLiteral("banner"), Request::BannerLoad},
        {QStringLiteral("interstitial"), Request::InterstitialLoad},
        {QStringLiteral("show"), Request::InterstitialShow},
    };
    const auto request = requests.constFind(what);
    if (request == requests.constEnd()) {
        fail(QStringLiteral("'%1' is not init, banner, interstitial, show or delay").arg(what));
        return;
    }
    QList<SdkOutcome> outcomes;
    QString problem;
    if (!readOutcomes(rest, outcomes, problem)) {
        fail(problem);
        return;
    }
    // Only NetworkB reports several adapters.
    const bool several = *request == Request::Initialization && network == Network::NetworkB;
    if (outcomes.size() != 1 && !several) {
        fail(QStringLiteral("%1 %2 takes one outcome: ok or fail \"TEXT\"").arg(c.args[0], what));
        return;
    }
    if (*request == Request::Initialization)
        m_adScript->setInitialization(network, outcomes);
    else
        m_adScript->setOutcome(network, *request, outcomes.first());
    if (m_driver)
        m_driver->settle();
}

// ads FIELD VALUE: one of the ad manager's scene values, for every launch.
void Session::doAds(const Command &c)
{
    if (m_host) {
        fail(QStringLiteral("ads lines apply before the first launch only: move it above the first command that "
                            "starts the app"));
        return;
    }
    const QMetaObject &meta = AdManager::staticMetaObject;
    const QByteArray field = c.args[0].toUtf8();
    const int index = meta.indexOfProperty(field.constData());
    if (index < meta.propertyOffset() || !meta.property(index).isWritable()) {
        fail(QStringLiteral("the ad manager has no scene value '%1'").arg(c.args[0]));
        return;
    }
    const QMetaProperty property = meta.property(index);
    const QString &text = c.args[1];
    QVariant value;
    bool ok = true;
    if (property.isEnumType()) {
        const int number = property.enumerator().keyToValue(text.toUtf8().constData(), &ok);
        value = number;
    } else if (property.metaType().id() == QMetaType::Bool) {
        ok = text == QLatin1String("true") || text == QLatin1String("false");
        value = text == QLatin1String("true");
    } else if (property.metaType().id() == QMetaType::Int) {
        value = text.toInt(&ok);
    } else {
        value = text;
    }
    if (!ok) {
        fail(QStringLiteral("'%1' is not a value of %2").arg(text, c.args[0]));
        return;
    }
    m_adOverrides.append({field, value});
}

void Session::applyAdOverrides(platform::Scene &scene) const
{
    AdManager *manager = scene.findComponent<AdManager>(true);
    if (!manager)
        return;
    for (const auto &[field, value] : m_adOverrides)
        manager->setProperty(field.constData(), value);
}

} // namespace scenario
