#pragma once

#include <QString>

struct RecipeDocument;

// The recipe as plain text in aligned columns, for the clipboard: names on
// the left, numbers right-aligned under their captions, each section's total
// under its last line and the cost per candle last.
class RecipeText {
public:
    static QString render(const RecipeDocument &doc);
};
