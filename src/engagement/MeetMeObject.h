#pragma once

#include <QString>

// One entry of the featured-business list. Index 1 marks the invitation entry.
struct MeetMeObject {
    MeetMeObject() = default;
    MeetMeObject(int index, QString name, QString info, QString iconPath, QString facebook, QString instagram,
                 QString website);

    int Index = 0;
    QString Name;
    // May hold line breaks.
    QString Info;
    // The logo's picture name under "MeetMeLogos/"; empty means no logo.
    QString IconPath;
    QString FacebookLink;
    QString InstagraLink;
    QString WebsiteLink;
};
