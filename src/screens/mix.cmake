# Blend calculator (named Mix in the code): the screen and its ingredient rows.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/mix)
target_sources(candle_screens PRIVATE
  mix/MixIngredientsPanel.h mix/MixIngredientsPanel.cpp
  mix/MixSlot.h mix/MixSlot.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  mix/MixIngredientsView.qml
  mix/MixSlotView.qml
  mix/MixSlotFace.qml
  mix/MixSlotInputs.qml
  mix/MixBatchCard.qml
  mix/MixResultBar.qml
  mix/MixMenuView.qml
  mix/MixInfoView.qml
)
