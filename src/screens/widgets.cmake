# The input and result pieces every calculator screen is built from.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/widgets)
target_sources(candle_screens PRIVATE
  widgets/LoadShareNote.h widgets/LoadShareNote.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  widgets/NumberField.qml
  widgets/UnitButton.qml
  widgets/ResultCard.qml
  widgets/MessageLine.qml
  widgets/LoadShareLine.qml
  widgets/UndoBar.qml
  widgets/SheetNameLine.qml
  widgets/OverlayLoader.qml
)
