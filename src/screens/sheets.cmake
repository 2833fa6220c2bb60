# Saved sheets: the dialog of the cost and blend screens that saves the sheet
# on screen and opens, renames and deletes saved ones.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sheets)
target_sources(candle_screens PRIVATE
  sheets/SavedSheetList.h sheets/SavedSheetList.cpp
  sheets/SavedSheetsPanel.h sheets/SavedSheetsPanel.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  sheets/SavedSheetsView.qml
  sheets/SavedSheetSlotView.qml
)
