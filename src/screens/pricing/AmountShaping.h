#pragma once

#include <QString>

// Whether amounts in a currency need the text shaper. An amount is a number
// (digits, separators, signs), then the currency's symbol. A number has no
// ligatures nor kerning to apply, so it looks the same laid out without the
// shaper, which is half the cost of its layout; letters may kern against
// each other ("TT" in "TT$") and a sign of a script such as Arabic takes
// its form from it, so a symbol with a letter or a sign of a script keeps
// the shaper.
inline bool amountsNeedShaping(const QString &currencySymbol)
{
    for (const QChar c : currencySymbol) {
        if (c.isLetter() || c.script() != QChar::Script_Common)
            return true;
    }
    return false;
}
