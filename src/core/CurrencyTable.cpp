#include "core/CurrencyTable.h"

namespace {

// Row k holds the texts of value k: the list is checked to be in value order.
constexpr CurrencyText kCurrencies[] = {
#define CANDLE_CURRENCY_TEXT(name, value, symbol, code) {symbol, code},
    CANDLE_COST_VALUTES(CANDLE_CURRENCY_TEXT)
#undef CANDLE_CURRENCY_TEXT
};

} // namespace

const CurrencyText &CurrencyTextOf(CostValuteEnum valute)
{
    const int index = static_cast<int>(valute);
    if (index < 0 || index >= CostValuteCount)
        return kCurrencies[static_cast<int>(CostValuteEnum::Euro)];
    return kCurrencies[index];
}
