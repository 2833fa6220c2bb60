# Weight calculator and quick unit converter, and the input and result
# components they share with the other calculators.
target_sources(candle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsButton.h ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsPanel.h ${CMAKE_CURRENT_LIST_DIR}/GeneralCalcsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeightCalculatorPanel.h ${CMAKE_CURRENT_LIST_DIR}/WeightCalculatorPanel.cpp
)
candle_add_qml(
  WeightCalculatorView.qml WeightInfoPanel.qml
  GeneralCalcsView.qml GeneralCalcsButtonView.qml
  weight/NumberField.qml weight/UnitButton.qml weight/ResultCard.qml weight/MessageLine.qml
)
