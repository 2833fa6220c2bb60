target_sources(candle_screens PRIVATE
  SettingsUI.h SettingsUI.cpp
)
qt_target_qml_sources(candle_screens QML_FILES SettingsView.qml)
