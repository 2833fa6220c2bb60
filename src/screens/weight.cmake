# Weight calculator and quick unit converter, and the input and result
# components they share with the other calculators.
target_sources(candle_screens PRIVATE
  GeneralCalcsButton.h GeneralCalcsButton.cpp
  GeneralCalcsPanel.h GeneralCalcsPanel.cpp
  WeightCalculatorPanel.h WeightCalculatorPanel.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  WeightCalculatorView.qml WeightInfoPanel.qml
  GeneralCalcsView.qml GeneralCalcsButtonView.qml
  weight/NumberField.qml weight/UnitButton.qml weight/ResultCard.qml weight/MessageLine.qml
)
