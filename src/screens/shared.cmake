target_sources(candle_screens PRIVATE
  OverlayToggle.h
  SettingsUI.h SettingsUI.cpp
)
qt_target_qml_sources(candle_screens QML_FILES SettingsView.qml)
