#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

struct RecipeDocument;

// The recipe as CSV (RFC 4180): a header, one record per item with its
// section, name, percentage, amount, unit, cost per unit, cost and currency,
// then each section's total and the cost per candle. Numbers are written as
// the sheet shows them, so where the culture's decimal separator is a comma
// the fields are separated by semicolons, as spreadsheets there expect.
class RecipeCsv {
public:
    static QChar separatorFor(const QString &decimalSeparator);

    // UTF-8 with a byte-order mark (so spreadsheets read the currency signs)
    // and CRLF line ends.
    static QByteArray render(const RecipeDocument &doc, QChar separator);

    // One field, quoted when it holds the separator, a quote or a line break.
    // Text that a spreadsheet would run as a formula (=, +, -, @ first) is
    // kept as text by a leading apostrophe; numbers are written as they are.
    static QString textField(const QString &value, QChar separator);
    static QString numberField(const QString &value, QChar separator);
};
