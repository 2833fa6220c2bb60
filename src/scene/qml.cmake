# The one QML module of the app, backed by the candle library. Folders add their
# QML files with candle_add_qml(<paths relative to the project root>).
set_source_files_properties(src/scene/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
get_property(candle_qml_files GLOBAL PROPERTY CANDLE_QML_FILES)
qt_add_qml_module(candle
  URI Candle
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  NO_PLUGIN
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Candle
  QML_FILES src/scene/Main.qml src/scene/Theme.qml src/scene/ScreenHeader.qml src/scene/DeferredView.qml ${candle_qml_files}
)
