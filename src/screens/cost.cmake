# Cost calculator: screen, item rows, candle row, details, add dialog.
set(cost_dir ${CMAKE_CURRENT_LIST_DIR}/cost)
# The generated QML type registrations include the row headers by file name.
target_include_directories(candle PRIVATE ${cost_dir})
target_sources(candle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CostCalculatorPanel.h ${CMAKE_CURRENT_LIST_DIR}/CostCalculatorPanel.cpp
  ${cost_dir}/ICostSlot.h
  ${cost_dir}/CostPanelPair.h ${cost_dir}/CostPanelPair.cpp
  ${cost_dir}/ItemInputSlot.h ${cost_dir}/ItemInputSlot.cpp
  ${cost_dir}/CostItemSlot.h ${cost_dir}/CostItemSlot.cpp
  ${cost_dir}/CostWeightSlot.h ${cost_dir}/CostWeightSlot.cpp
  ${cost_dir}/CostQuantitySlot.h ${cost_dir}/CostQuantitySlot.cpp
  ${cost_dir}/CostPageCandleSlot.h ${cost_dir}/CostPageCandleSlot.cpp
  ${cost_dir}/DetailsCostReportPanel.h ${cost_dir}/DetailsCostReportPanel.cpp
  ${cost_dir}/AddCostReportItemPanel.h ${cost_dir}/AddCostReportItemPanel.cpp
)
candle_add_qml(
  CostCalculatorView.qml
  cost/CostField.qml
  cost/CostRowHeader.qml
  cost/CostRowConfig.qml
  cost/CostRowActions.qml
  cost/CostLabelUnitButton.qml
  cost/CostPrimaryButton.qml
  cost/CostWeightSlotView.qml
  cost/ItemInputSlotView.qml
  cost/CostQuantitySlotView.qml
  cost/CostPageCandleSlotView.qml
  cost/DetailsCostReportView.qml
  cost/AddCostReportItemView.qml
  cost/CostMenuView.qml
  cost/CostInfoView.qml
  cost/CostResultBar.qml
)
