#include "engagement/MeetMeObject.h"

#include <utility>

MeetMeObject::MeetMeObject(int index, QString name, QString info, QString iconPath, QString facebook, QString instagram,
                           QString website)
    : Index(index)
    , Name(std::move(name))
    , Info(std::move(info))
    , IconPath(std::move(iconPath))
    , FacebookLink(std::move(facebook))
    , InstagraLink(std::move(instagram))
    , WebsiteLink(std::move(website))
{}
