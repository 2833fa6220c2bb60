target_sources(candle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MixIngredientsPanel.h ${CMAKE_CURRENT_LIST_DIR}/MixIngredientsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsUI.h ${CMAKE_CURRENT_LIST_DIR}/SettingsUI.cpp
)
candle_add_qml(MixIngredientsView.qml SettingsView.qml)
