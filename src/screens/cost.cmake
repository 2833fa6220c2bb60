# Cost calculator: screen, item rows, candle row, details, add dialog.
target_sources(candle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CostCalculatorPanel.h ${CMAKE_CURRENT_LIST_DIR}/CostCalculatorPanel.cpp
)
candle_add_qml(CostCalculatorView.qml)
