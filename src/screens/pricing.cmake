# What one candle's cost is made of, and the prices it suggests.
target_sources(candle_screens PRIVATE
  PriceSuggestion.h PriceSuggestion.cpp
  cost/CostBreakdown.h cost/CostBreakdown.cpp
  cost/CostBreakdownModel.h cost/CostBreakdownModel.cpp
)
