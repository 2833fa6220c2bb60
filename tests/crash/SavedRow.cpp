#include "SavedRow.h"

#include <cstdio>
#include <cstdlib>

namespace {

const std::string kSheetsField = " sheets=";

// 17 significant digits read back as the same double.
std::string exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

std::string toLine(const SavedRow &row)
{
    return "w=" + std::to_string(row.weightValute) + " c=" + std::to_string(row.costValute)
        + " rate=" + exact(row.ratePerHour) + " kinds=" + row.kinds + kSheetsField + row.sheets;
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
    const std::size_t sheetsAt = text.find(kSheetsField, std::size_t(kindsAt));
    if (sheetsAt == std::string::npos)
        return std::nullopt;
    row.kinds = text.substr(std::size_t(kindsAt), sheetsAt - std::size_t(kindsAt));
    row.sheets = text.substr(sheetsAt + kSheetsField.size());
    return row;
}

std::string sheetEntry(const std::string &name, double weight, int items)
{
    return name + ':' + exact(weight) + ':' + std::to_string(items) + ';';
}
