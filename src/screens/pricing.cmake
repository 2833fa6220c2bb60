# What one candle's cost is made of, and the prices it suggests.
target_include_directories(candle_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pricing)
target_sources(candle_screens PRIVATE
  pricing/PriceSuggestion.h pricing/PriceSuggestion.cpp
  pricing/PriceEnding.h pricing/PriceEnding.cpp
  pricing/Margin.h
  pricing/AmountShaping.h
  pricing/CostBreakdown.h pricing/CostBreakdown.cpp
  pricing/CostBreakdownModel.h pricing/CostBreakdownModel.cpp
)
