#include "data/StartScript.h"

#include "data/DataManager.h"

StartScript::StartScript(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void StartScript::awake()
{
    DataManager::SetData();
}
