#pragma once

// Wax and oil weights of a candle, in the unit of the weight they came from.
struct NetCalcResult {
    NetCalcResult() = default;
    NetCalcResult(double wax, double oil)
        : Wax(wax)
        , Oil(oil)
    {}

    double Wax = 0;
    double Oil = 0;
};
