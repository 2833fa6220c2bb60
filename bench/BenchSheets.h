#pragma once

// Full sheets as a person fills them in, for the keystroke and opening figures.

#include "BenchScene.h"

class CostCalculatorPanel;
class MixIngredientsPanel;

// The cost screen open on a 20-item sheet: a 200 g candle at 8 % fragrance,
// every row unfolded, the first four priced.
struct FullCostSheet : BenchScene {
    CostCalculatorPanel *panel = nullptr;

    explicit FullCostSheet(platform::Runtime::Mode clock = platform::Runtime::Mode::Manual);
    static QString row(int k);
};

// The same sheet saved under its default name and open: every change is
// compared with the saved copy for the unsaved mark.
struct SavedFullCostSheet : FullCostSheet {
    SavedFullCostSheet();
};

// The blend screen open on 20 ingredients at 5 % each of a 1000 g batch,
// bought at different prices and units, every row unfolded.
struct FullBlend : BenchScene {
    MixIngredientsPanel *panel = nullptr;

    FullBlend();
    static QString row(int k);
};
