#pragma once

#include "core/CostValuteEnum.h"

#include <string_view>

// The symbol and ISO code shown for a currency.
struct CurrencyText {
    std::string_view symbol;
    std::string_view code;
};

// Values outside the enumeration read as Euro.
const CurrencyText &CurrencyTextOf(CostValuteEnum valute);
