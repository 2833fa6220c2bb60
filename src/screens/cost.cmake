# Cost calculator: screen, item rows, candle row, details, add dialog. The
# row list and the row pieces are in rows.cmake, the cost breakdown and the
# suggested prices in pricing.cmake.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/cost)
target_sources(candle_screens PRIVATE
  cost/CostCalculatorPanel.h cost/CostCalculatorPanel.cpp
  cost/ICostSlot.h
  cost/ItemInputSlot.h cost/ItemInputSlot.cpp
  cost/CostItemSlot.h cost/CostItemSlot.cpp
  cost/CostWeightSlot.h cost/CostWeightSlot.cpp
  cost/CostQuantitySlot.h cost/CostQuantitySlot.cpp
  cost/CostPageCandleSlot.h cost/CostPageCandleSlot.cpp
  cost/DetailsCostReportPanel.h cost/DetailsCostReportPanel.cpp
  cost/AddCostReportItemPanel.h cost/AddCostReportItemPanel.cpp
)
qt_target_qml_sources(candle_screens QML_FILES
  cost/CostCalculatorView.qml
  cost/CostPrimaryButton.qml
  cost/CostWeightSlotView.qml
  cost/CostWeightSlotFace.qml
  cost/CostWeightSlotInputs.qml
  cost/ItemInputSlotView.qml
  cost/ItemInputSlotTime.qml
  cost/CostQuantitySlotView.qml
  cost/CostQuantitySlotFace.qml
  cost/CostQuantitySlotInputs.qml
  cost/CostPageCandleSlotView.qml
  cost/DetailsCostReportView.qml
  cost/CostBreakdownLegend.qml
  cost/AddCostReportItemView.qml
  cost/CostMenuView.qml
  cost/CostInfoView.qml
  cost/CostResultBar.qml
  cost/SuggestedPriceTable.qml
)
