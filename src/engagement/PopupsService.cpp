#include "engagement/PopupsService.h"

PopupsService::PopupsService(QQuickItem *parent)
    : SceneSingleton<PopupsService>(parent)
{}

void PopupsService::EnteredApp()
{
    emit entered();
}
