target_sources(candle_screens PRIVATE
  MixIngredientsPanel.h MixIngredientsPanel.cpp
  SettingsUI.h SettingsUI.cpp
)
qt_target_qml_sources(candle_screens QML_FILES MixIngredientsView.qml SettingsView.qml)
