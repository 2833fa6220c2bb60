#pragma once

#include "engagement/MeetMeObject.h"

#include <QList>

// The built-in list of featured businesses; the first entry invites the
// user's own business.
class MeetMeData {
public:
    MeetMeData();

    QList<MeetMeObject> Users;
};
