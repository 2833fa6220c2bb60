# Weight calculator and quick unit converter.
target_sources(candle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsButton.h ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsPanel.h ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeightCalculatorPanel.h ${CMAKE_CURRENT_LIST_DIR}/WeightCalculatorPanel.cpp
)
candle_add_qml(WeightCalculatorView.qml GeneralCalcsView.qml GeneralCalcsButtonView.qml)
