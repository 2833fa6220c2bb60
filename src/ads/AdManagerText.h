#pragma once

#include "ads/Provider.h"

#include <QString>

// The ad manager's log texts: "{0}" stands for a network's name.
namespace AdManagerText {

inline QString withName(const char *text, Provider provider)
{
    return QString::fromLatin1(text).replace(QStringLiteral("{0}"), providerName(provider));
}

// "<head> Success: NetworkA   " or "<head> Failed: NetworkA   Reason: <reason>".
inline QString result(const char *head, Provider provider, bool success, const QString &reason)
{
    return QString::fromLatin1(head) + (success ? QStringLiteral(" Success: ") : QStringLiteral(" Failed: "))
        + providerName(provider) + QStringLiteral("   ") + (success ? QString() : QStringLiteral("Reason: ") + reason);
}

} // namespace AdManagerText
