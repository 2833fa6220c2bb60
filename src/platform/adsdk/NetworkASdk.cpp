#include "platform/adsdk/NetworkASdk.h"

namespace platform::adsdk {

QString nameOf(InitializationError error)
{
    switch (error) {
    case InitializationError::InternalError:
        return QStringLiteral("InternalError");
    case InitializationError::InvalidArgument:
        return QStringLiteral("InvalidArgument");
    case InitializationError::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString nameOf(LoadError error)
{
    switch (error) {
    case LoadError::InternalError:
        return QStringLiteral("InternalError");
    case LoadError::InvalidArgument:
        return QStringLiteral("InvalidArgument");
    case LoadError::NoFill:
        return QStringLiteral("NoFill");
    case LoadError::Timeout:
        return QStringLiteral("Timeout");
    case LoadError::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString nameOf(ShowError error)
{
    switch (error) {
    case ShowError::NotInitialized:
        return QStringLiteral("NotInitialized");
    case ShowError::NotReady:
        return QStringLiteral("NotReady");
    case ShowError::InternalError:
        return QStringLiteral("InternalError");
    case ShowError::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

} // namespace platform::adsdk
