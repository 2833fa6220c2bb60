# The kind chooser: the list of all kinds, the ordered list of chosen kinds
# (a pool of 40 entries), in settings mode and in build mode.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/chooser)
target_sources(candle_screens PRIVATE
  chooser/ItemTypeSelectPanel.h chooser/ItemTypeSelectPanel.cpp
  chooser/SelectableItemTypeSlot.h chooser/SelectableItemTypeSlot.cpp
  chooser/SelectedItemTypeSlot.h chooser/SelectedItemTypeSlot.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  chooser/ItemTypeSelectView.qml
  chooser/SelectableItemTypeSlotView.qml
  chooser/SelectedItemTypeSlotView.qml
)
