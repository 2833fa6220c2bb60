#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The ad networks. Their names are written into preference keys and log
// lines, so they are part of the stored format.
namespace Providers {
Q_NAMESPACE
QML_NAMED_ELEMENT(Provider)

enum class Provider {
    NetworkA = 0,
    NetworkB = 1,
};
Q_ENUM_NS(Provider)

} // namespace Providers

using Provider = Providers::Provider;

inline constexpr Provider AllProviders[] = {Provider::NetworkA, Provider::NetworkB};

// "NetworkA", "NetworkB".
QString providerName(Provider provider);

// An initialisation or a load-and-show has finished; reason is "Success" on success.
using ResultCallback = std::function<void(Provider provider, bool success, const QString &reason)>;
// The ad that the last successful load-and-show put on screen has left it.
using ClosedCallback = std::function<void(Provider provider)>;
