#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the crash tests compare: the settings row, one value per column of
// UserConfig, and the saved sheets; the saver and the loop exchange it as
// one line of text.
struct SavedRow {
    int weightValute = 0;
    int costValute = 0;
    double ratePerHour = 0;
    std::string kinds;
    // sheetEntry of each saved sheet, in the order of their ids.
    std::string sheets;

    bool operator==(const SavedRow &) const = default;
};

// "w=0 c=0 rate=12.25 kinds=Q_Jars,W_Wax, sheets=sheet1:200:4;" (the kinds
// and the sheets' names hold no blanks).
std::string toLine(const SavedRow &row);
std::optional<SavedRow> rowFromLine(std::string_view line);

// One saved sheet: "NAME:WEIGHT:ITEMS;", the weight with 17 significant digits.
std::string sheetEntry(const std::string &name, double weight, int items);
