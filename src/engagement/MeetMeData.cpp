#include "engagement/MeetMeData.h"

#include "engagement/OutboundLinks.h"

#include <QCoreApplication>

using OutboundLinks::Link;

MeetMeData::MeetMeData()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("MeetMeData", text); };
    Users = {
        MeetMeObject(1, tr("Add your business here"),
                     tr("Send us your business name and short info\n for more details press \"?\" button"),
                     QStringLiteral("default"), OutboundLinks::url(Link::AppFacebook),
                     OutboundLinks::url(Link::MakerInstagram), QString()),
        MeetMeObject(2, tr("Ember & Oak Candle Co."),
                     tr("Soy candles hand-poured into reclaimed oak bowls.\nSmall batches from a hillside workshop."),
                     QStringLiteral("ember_oak"), OutboundLinks::url(Link::EmberOakFacebook),
                     OutboundLinks::url(Link::EmberOakInstagram), QString()),
        MeetMeObject(3, tr("Saltmarsh Wick Studio"),
                     tr("Coconut-wax candles scented with sea air and wild herbs, poured by the coast."),
                     QStringLiteral("saltmarsh"), QString(), OutboundLinks::url(Link::SaltmarshInstagram), QString()),
    };
}
