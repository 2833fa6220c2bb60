#include "SavedRow.h"

#include <cstdio>
#include <cstdlib>

std::string toLine(const SavedRow &row)
{
    // 17 significant digits read back as the same double.
    char rate[40];
    std::snprintf(rate, sizeof rate, "%.17g", row.ratePerHour);
    return "w=" + std::to_string(row.weightValute) + " c=" + std::to_string(row.costValute) + " rate=" + rate
        + " kinds=" + row.kinds;
}

std::optional<SavedRow> rowFromLine(std::string_view line)
{
    const std::string text(line);
    SavedRow row;
    int kindsAt = -1;
    if (std::sscanf(text.c_str(), "w=%d c=%d rate=%lf kinds=%n", &row.weightValute, &row.costValute, &row.ratePerHour,
                    &kindsAt)
            != 3
        || kindsAt < 0)
        return std::nullopt;
    row.kinds = text.substr(std::size_t(kindsAt));
    return row;
}
