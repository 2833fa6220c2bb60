#include "platform/Reachability.h"

#include <QNetworkInformation>

namespace platform {

NetworkReachability::NetworkReachability()
{
    m_hasBackend = QNetworkInformation::loadDefaultBackend()
        && QNetworkInformation::instance()->supports(QNetworkInformation::Feature::Reachability);
}

bool NetworkReachability::isReachable() const
{
    if (!m_hasBackend)
        return true;
    const auto reachability = QNetworkInformation::instance()->reachability();
    return reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Unknown;
}

} // namespace platform
