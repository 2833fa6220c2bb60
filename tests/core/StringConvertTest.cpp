/*
 * Pins the texts StringConvert makes for units, currencies, item kinds, rounded numbers and
 * durations, and the way back from a kind's name. The enum tables hold plain ints that are cast at
 * the call, which lets them include values outside the enums and pin the fallback texts.
 * DoubleToString follows the current culture, so tests that expect a decimal separator open a
 * culture scope first.
 */
#include "Cultures.h"

#include "core/StringConvert.h"
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace {

TEST(StringConvert, UnitAbbreviations)
{
    // Values outside 0 to 3 fall back to grams, negative ones included.
    const struct {
        int unit;
        const char *expected;
    } cases[] = {{0, "g"}, {1, "kg"}, {2, "oz"}, {3, "lb"}, {4, "g"}, {-1, "g"}, {1000, "g"}};
    for (const auto &c : cases)
        EXPECT_EQ(StringConvert::ToString(static_cast<WeightValute>(c.unit)), c.expected) << c.unit;
}

TEST(StringConvert, UnitSystemLabels)
{
    // For unit 2, index 1 picks oz and the other indexes tried, even -1, pick lb. The large metric
    // label is "Kg" here but "kg" in the abbreviations above.
    const struct {
        int unit;
        int index;
        const char *expected;
    } cases[] = {
        {2, 1, "oz"}, {2, 2, "lb"}, {2, 0, "lb"}, {2, -1, "lb"}, {0, 1, "g"},
        {0, 2, "Kg"}, {1, 1, "g"},  {1, 2, "Kg"}, {3, 1, "g"},   {3, 2, "Kg"}, // the pound counts as metric here
        {9, 1, "g"},  {9, 2, "Kg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringConvert::ToString(static_cast<WeightValute>(c.unit), c.index), c.expected)
            << c.unit << " " << c.index;
}

TEST(StringConvert, CurrencySymbolsAndCodes)
{
    // Several values can share a text: 58 and 92 are both KRW, 2 and 106 both GBP. Neither a
    // symbol nor a code therefore leads back to a single value. The unknown value -1 gives the
    // euro.
    const struct {
        int valute;
        const char *symbol;
        const char *code;
    } cases[] = {
        {0, "€", "EUR"},     {1, "$", "USD"},    {2, "£", "GBP"},      {18, "$b", "BOB"}, {51, "﷼", "IRR"},
        {58, "₩", "KRW"},    {67, "₮", "MNT"},   {68, " د.إ", "MAD"}, // the dirham sign after one space
        {87, "Дин.", "RSD"}, {92, "₩", "KRW"},   {105, " د.إ", "AED"}, {106, "£", "GBP"}, {107, "$", "USD"},
        {110, "Bs", "VEF"},  {113, "Z$", "ZWD"}, {114, "€", "EUR"},    {-1, "€", "EUR"},
    };
    for (const auto &c : cases) {
        const auto valute = static_cast<CostValuteEnum>(c.valute);
        EXPECT_EQ(StringConvert::ToString(valute), c.symbol) << c.valute;
        EXPECT_EQ(StringConvert::ToCurrencyCode(valute), c.code) << c.valute;
    }
}

TEST(StringConvert, EveryCurrencyHasASymbolAndAThreeLetterCode)
{
    // Relies on the currency values running from 0 without gaps up to CostValuteCount.
    for (int value = 0; value < CostValuteCount; ++value) {
        const auto valute = static_cast<CostValuteEnum>(value);
        EXPECT_FALSE(StringConvert::ToString(valute).empty()) << value;
        const std::string code = StringConvert::ToCurrencyCode(valute);
        ASSERT_EQ(code.size(), 3u) << value;
        // The cast below is needed because isupper is undefined for negative values other than
        // EOF, and a plain char may be negative.
        for (char letter : code)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter))) << value;
    }
}

struct KindTexts {
    int kind;
    const char *name;
    const char *perPiece;
    const char *mixReport;
};

TEST(StringConvert, KindTexts)
{
    // Kind 10 is a gap in the numbering and gets the same texts as 13 and -1. In the per-piece
    // column "None" does not mark an unknown kind, since wax and fragrance oil give it too.
    const KindTexts cases[] = {
        {0, "None", "--", "--"},
        {1, "Wax", "None", "Wax"},
        {2, "Fragrance oil", "None", "FO"},
        {3, "Jars", "Jar", "--"},
        {4, "Wicks", "Wick", "--"},
        {5, "Lids", "Lid", "--"},
        {6, "Labels", "Label", "--"},
        {7, "Thanks card", "Card", "--"},
        {8, "Box", "Box", "--"},
        {9, "Wick Sticker", "Wick Sticker", "--"},
        {10, "--", "None", "--"},
        {11, "Labor", "Candle", "--"},
        {12, "Additional", "Additional", "--"},
        {13, "--", "None", "--"},
        {-1, "--", "None", "--"},
    };
    for (const KindTexts &c : cases) {
        const auto kind = static_cast<CostEntityType>(c.kind);
        EXPECT_EQ(StringConvert::TypeToString(kind), c.name) << c.kind;
        EXPECT_EQ(StringConvert::ToValuteString(kind), c.perPiece) << c.kind;
        EXPECT_EQ(StringConvert::ToMixReportType(kind), c.mixReport) << c.kind;
    }
}

TEST(StringConvert, FromStringReadsBackEveryKindName)
{
    EXPECT_EQ(StringConvert::FromString("None"), CostEntityType::None);
    // This holds only while the names are distinct: of two kinds with one name, just one could
    // read back.
    for (CostEntityType kind : Utils::GetAllTypes())
        EXPECT_EQ(StringConvert::FromString(StringConvert::TypeToString(kind)), kind) << static_cast<int>(kind);
}

TEST(StringConvert, FromStringOfAnythingElseIsNone)
{
    // Matching is exact in case and spaces: "Wick sticker" differs from the real name by one
    // letter. Since None is also a readable name, the result alone does not tell it from a failed
    // match.
    for (const char *text : {"wax", "WAX", "Wax ", " Wax", "--", "", "Wick sticker", "W_Wax", "Labour"})
        EXPECT_EQ(StringConvert::FromString(text), CostEntityType::None) << text;
}

struct RoundCase {
    double value;
    int decimals;
    const char *expected;
};

TEST(StringConvert, DoubleToStringRoundsTiesToEven)
{
    // 0.125 and 0.375 are exact in binary, so they are true ties. The first gives 0.12 here,
    // whereas NumberText::Format with "0.00" gives 0.13. The decimals are an upper limit, so 3.10
    // with 2 of them gives 3.1.
    const RoundCase cases[] = {
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {2.7, 0, "3"},
        {1.239, 2, "1.24"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {3.10, 2, "3.1"},
        {1234.5678, 3, "1234.568"},
        {181.81818181818181, 3, "181.818"},
        {0.0004, 3, "0"},
        {-0.0004, 3, "0"},
        {1e-7, 10, "1E-07"},
        {1.5, 40, "1.5"},   // more decimals than a double holds
        {2.7, -1, "3"},     // no negative decimals: as 0
        {1e20, 3, "1E+20"}, // too large to have decimals, and not overflowed by scaling
        {1e300, 3, "1E+300"},
        {std::numeric_limits<double>::infinity(), 3, "∞"},
        {std::numeric_limits<double>::quiet_NaN(), 3, "—"},
    };
    CurrentCultureScope scope(dotCulture());
    for (const RoundCase &c : cases)
        EXPECT_EQ(StringConvert::DoubleToString(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(StringConvert, DoubleToStringWithoutDecimalsSaturatesTo32Bits)
{
    // Only 0 decimals brings in the 32-bit limits: 1e10 becomes 2147483647 here, while 1e20 with 3
    // decimals stays 1E+20. NaN has no nearest limit and keeps its dash.
    const RoundCase cases[] = {
        {2147483647.0, 0, "2147483647"},
        {2147483647.4, 0, "2147483647"},
        {1e10, 0, "2147483647"},
        {-2147483648.0, 0, "-2147483648"},
        {-1e10, 0, "-2147483648"},
        {std::numeric_limits<double>::infinity(), 0, "2147483647"},
        {-std::numeric_limits<double>::infinity(), 0, "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "—"},
        {-0.4, 0, "0"},
    };
    // No culture scope is opened, as none of these texts has a decimal separator.
    for (const RoundCase &c : cases)
        EXPECT_EQ(StringConvert::DoubleToString(c.value, c.decimals), c.expected) << c.value;
}

TEST(StringConvert, DoubleToStringUsesTheCurrentCulture)
{
    CurrentCultureScope scope(commaCulture());
    EXPECT_EQ(StringConvert::DoubleToString(1.239, 2), "1,24");
    EXPECT_EQ(StringConvert::DoubleToString(12345.5, 3), "12345,5"); // no group separator
    // A tie between 12345 and 12346, which goes to the even one.
    EXPECT_EQ(StringConvert::DoubleToString(12345.5, 0), "12346");
}

TEST(StringConvert, TimeString)
{
    // The text is whole hours, a space and the minutes left, without padding: 135 is 2 * 60 + 15,
    // and 60 gives "1 0". Fractions are cut, not rounded, so 59.9 stays at 59. Negative input
    // gives zero for both parts. The saturated row is 2147483647 = 35791394 * 60 + 7.
    const struct {
        double minutes;
        const char *expected;
    } cases[] = {
        {135, "2 15"},
        {90, "1 30"},
        {59.9, "0 59"},
        {60, "1 0"},
        {0, "0 0"},
        {-5, "0 0"},
        {-65, "0 0"},
        {-0.5, "0 0"},
        {600.99, "10 0"},
        {1e12, "35791394 7"}, // saturates at the largest 32-bit minute count
        {std::numeric_limits<double>::quiet_NaN(), "0 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringConvert::GetTimeString(c.minutes), c.expected) << c.minutes;
}

} // namespace
