# The recipe sheet of a cost sheet: the page and its title, item and total rows.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/recipe)
target_sources(candle_screens PRIVATE
  recipe/ReceiptGeneratorPage.h recipe/ReceiptGeneratorPage.cpp
  recipe/ReceiptRowSlots.h recipe/ReceiptRowSlots.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  recipe/ReceiptGeneratorView.qml
  recipe/ReceiptSectionTitleView.qml
  recipe/ReceiptItemRowView.qml
  recipe/ReceiptSectionTotalView.qml
)
