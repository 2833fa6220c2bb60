#include "platform/Reachability.h"

#include <QNetworkInformation>

namespace platform {

NetworkReachability::NetworkReachability() = default;

// The backend is loaded on the first question, not at start-up: loading it
// talks to the system's network service, which the first frame need not wait for.
bool NetworkReachability::hasBackend() const
{
    if (!m_backendChecked) {
        m_backendChecked = true;
        m_hasBackend = QNetworkInformation::loadDefaultBackend()
            && QNetworkInformation::instance()->supports(QNetworkInformation::Feature::Reachability);
    }
    return m_hasBackend;
}

bool NetworkReachability::isReachable() const
{
    if (!hasBackend())
        return true;
    const auto reachability = QNetworkInformation::instance()->reachability();
    return reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Unknown;
}

} // namespace platform
