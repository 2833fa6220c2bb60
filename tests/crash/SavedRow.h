#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings row as the crash tests compare it, one value per column of
// UserConfig; the saver and the loop exchange it as one line of text.
struct SavedRow {
    int weightValute = 0;
    int costValute = 0;
    double ratePerHour = 0;
    std::string kinds;

    bool operator==(const SavedRow &) const = default;
};

// "w=0 c=0 rate=12.25 kinds=Q_Jars,W_Wax," (the kinds hold no blanks).
std::string toLine(const SavedRow &row);
std::optional<SavedRow> rowFromLine(std::string_view line);
