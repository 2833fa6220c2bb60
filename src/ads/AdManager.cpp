#include "ads/AdManager.h"

AdManager::AdManager(QQuickItem *parent)
    : SceneSingleton<AdManager>(parent)
{}

void AdManager::Initialize()
{
    emit initializeRequested();
}

void AdManager::ShowInterstitialAd()
{
    emit interstitialRequested();
}
