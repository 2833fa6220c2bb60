/*
 * Turns a provider into its enumerator name through Qt's meta-object data.
 */
#include "ads/Provider.h"

#include <QMetaEnum>

QString providerName(Provider provider)
{
    return QString::fromLatin1(QMetaEnum::fromType<Provider>().valueToKey(int(provider)));
}
