#include "scene/SceneModules.h"

// Generated with each static QML module; calling them keeps the modules' type
// registrations in the link of every program that loads the scene.
void qml_register_types_Candle_Platform();
void qml_register_types_Candle_Data();
void qml_register_types_Candle_Screens();
void qml_register_types_Candle_Engagement();
void qml_register_types_Candle_Ads();
void qml_register_types_Candle_App();
void qml_register_types_Candle_Scene();

namespace scene {
namespace {

void registerModules()
{
    static const bool registered = [] {
        qml_register_types_Candle_Platform();
        qml_register_types_Candle_Data();
        qml_register_types_Candle_Screens();
        qml_register_types_Candle_Engagement();
        qml_register_types_Candle_Ads();
        qml_register_types_Candle_App();
        qml_register_types_Candle_Scene();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

platform::AppHost::Options hostOptions()
{
    platform::AppHost::Options options;
    options.sceneUrl = QUrl(QStringLiteral("qrc:/qt/qml/Candle/Scene/Main.qml"));
    options.registerTypes = &registerModules;
    return options;
}

} // namespace scene
