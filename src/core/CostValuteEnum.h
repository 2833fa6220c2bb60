/*
 * Defines the set of currencies once, as a macro list that is expanded again wherever a currency's
 * number or texts are needed. One expansion makes the enumeration, another makes a plain array of
 * the listed numbers, and CurrencyTable.cpp expands the list once more for symbols and codes. The
 * array feeds the compile-time checks, which prove that a row's position equals its value; that is
 * what lets CurrencyTextOf index its table directly with the value. CostValuteCount comes from the
 * same array and is the exclusive upper bound for that index, so enumeration, table and bound
 * change together when a row is edited.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// Currencies. The value is only a label: amounts are never converted between
// currencies. Values are stored in the configuration row and index the text
// table, so the numbers are fixed.
//
// Every currency once, in value order: enumerator, value, symbol, ISO code.
// The enumeration below and the text table (CurrencyTable.cpp) are both made
// from this one list, so a currency's texts cannot drift away from its value.
#define CANDLE_COST_VALUTES(X)                                                                                         \
    X(Euro, 0, "€", "EUR")                                                                                             \
    X(Dollar, 1, "$", "USD")                                                                                           \
    X(Pounds, 2, "£", "GBP")                                                                                           \
    X(Rupee, 3, "₹", "INR")                                                                                            \
    X(PhilippinePeso, 4, "₱", "PHP")                                                                                   \
    X(JapanYen, 5, "¥", "JPY")                                                                                         \
    X(RussianRuble, 6, "₽", "RUB")                                                                                   \
    X(AlbaniaLek, 7, "Lek", "ALL")                                                                                     \
    X(AfghanistanAfghani, 8, "؋", "AFN")                                                                               \
    X(ArgentinaPeso, 9, "$", "ARS")                                                                                    \
    X(ArubaGuilder, 10, "ƒ", "AWG")                                                                                    \
    X(AustralianDollar, 11, "$", "AUD")                                                                                \
    X(AzerbaijanManat, 12, "₼", "AZN")                                                                               \
    X(BahamasDollar, 13, "$", "BSD")                                                                                   \
    X(BarbadosDollar, 14, "$", "BBD")                                                                                  \
    X(BelarusRuble, 15, "Br", "BYN")                                                                                   \
    X(BelizeDollar, 16, "BZ$", "BZD")                                                                                  \
    X(BermudaDollar, 17, "$", "BMD")                                                                                   \
    X(BoliviaBolíviano, 18, "$b", "BOB")                                                                               \
    X(BosniaandHerzegovinaConvertibleMark, 19, "KM", "BAM")                                                            \
    X(BotswanaPula, 20, "P", "BWP")                                                                                    \
    X(BulgariaLev, 21, "лв", "BGN")                                                                                    \
    X(BrazilReal, 22, "R$", "BRL")                                                                                     \
    X(BruneiDarussalamDollar, 23, "$", "BND")                                                                          \
    X(CambodiaRiel, 24, "៛", "KHR")                                                                                    \
    X(CanadaDollar, 25, "$", "CAD")                                                                                    \
    X(CaymanIslandsDollar, 26, "$", "KYD")                                                                             \
    X(ChilePeso, 27, "$", "CLP")                                                                                       \
    X(ChinaYuanRenminbi, 28, "¥", "CNY")                                                                               \
    X(ColombiaPeso, 29, "$", "COP")                                                                                    \
    X(CostaRicaColon, 30, "₡", "CRC")                                                                                  \
    X(CroatiaKuna, 31, "kn", "HRK")                                                                                    \
    X(CubaPeso, 32, "₱", "CUP")                                                                                        \
    X(CzechRepublicKoruna, 33, "Kč", "CZK")                                                                            \
    X(DenmarkKrone, 34, "kr", "DKK")                                                                                   \
    X(DominicanRepublicPeso, 35, "RD$", "DOP")                                                                         \
    X(EastCaribbeanDollar, 36, "$", "XCD")                                                                             \
    X(EgyptPound, 37, "£", "EGP")                                                                                      \
    X(ElSalvadorColon, 38, "$", "SVC")                                                                                 \
    X(FalklandIslandsMalvinasPound, 39, "£", "FKP")                                                                    \
    X(FijiDollar, 40, "$", "FJD")                                                                                      \
    X(GhanaCedi, 41, "¢", "GHS")                                                                                       \
    X(GibraltarPound, 42, "£", "GIP")                                                                                  \
    X(GuatemalaQuetzal, 43, "Q", "GTQ")                                                                                \
    X(GuernseyPound, 44, "£", "GGP")                                                                                   \
    X(GuyanaDollar, 45, "$", "GYD")                                                                                    \
    X(HondurasLempira, 46, "L", "HNL")                                                                                 \
    X(HongKongDollar, 47, "$", "HKD")                                                                                  \
    X(HungaryForint, 48, "Ft", "HUF")                                                                                  \
    X(IcelandKrona, 49, "kr", "ISK")                                                                                   \
    X(IndonesiaRupiah, 50, "Rp", "IDR")                                                                                \
    X(IranRial, 51, "﷼", "IRR")                                                                                        \
    X(IsleofManPound, 52, "£", "IMP")                                                                                  \
    X(IsraelShekel, 53, "₪", "ILS")                                                                                    \
    X(JamaicaDollar, 54, "J$", "JMD")                                                                                  \
    X(JerseyPound, 55, "£", "JEP")                                                                                     \
    X(KazakhstanTenge, 56, "лв", "KZT")                                                                                \
    X(KoreaNorthWon, 57, "₩", "KPW")                                                                                   \
    X(KoreaSouthWon, 58, "₩", "KRW")                                                                                   \
    X(KyrgyzstanSom, 59, "лв", "KGS")                                                                                  \
    X(LaosKip, 60, "₭", "LAK")                                                                                         \
    X(LebanonPound, 61, "£", "LBP")                                                                                    \
    X(LiberiaDollar, 62, "$", "LRD")                                                                                   \
    X(MacedoniaDenar, 63, "ден", "MKD")                                                                                \
    X(MalaysiaRinggit, 64, "RM", "MYR")                                                                                \
    X(MauritiusRupee, 65, "₨", "MUR")                                                                                  \
    X(MexicoPeso, 66, "$", "MXN")                                                                                      \
    X(MongoliaTughrik, 67, "₮", "MNT")                                                                                 \
    X(MoroccanDirham, 68, " د.إ", "MAD")                                                                               \
    X(MozambiqueMetical, 69, "MT", "MZN")                                                                              \
    X(NamibiaDollar, 70, "$", "NAD")                                                                                   \
    X(NepalRupee, 71, "₨", "NPR")                                                                                      \
    X(NetherlandsAntillesGuilder, 72, "ƒ", "ANG")                                                                      \
    X(NewZealandDollar, 73, "$", "NZD")                                                                                \
    X(NicaraguaCordoba, 74, "C$", "NIO")                                                                               \
    X(NigeriaNaira, 75, "₦", "NGN")                                                                                    \
    X(NorwayKrone, 76, "kr", "NOK")                                                                                    \
    X(OmanRial, 77, "﷼", "OMR")                                                                                        \
    X(PakistanRupee, 78, "₨", "PKR")                                                                                   \
    X(PanamaBalboa, 79, "B/.", "PAB")                                                                                  \
    X(ParaguayGuarani, 80, "Gs", "PYG")                                                                                \
    X(PeruSol, 81, "S/.", "PEN")                                                                                       \
    X(PolandZloty, 82, "zł", "PLN")                                                                                    \
    X(QatarRiyal, 83, "﷼", "QAR")                                                                                      \
    X(RomaniaLeu, 84, "lei", "RON")                                                                                    \
    X(SaintHelenaPound, 85, "£", "SHP")                                                                                \
    X(SaudiArabiaRiyal, 86, "﷼", "SAR")                                                                                \
    X(SerbiaDinar, 87, "Дин.", "RSD")                                                                                  \
    X(SeychellesRupee, 88, "₨", "SCR")                                                                                 \
    X(SingaporeDollar, 89, "$", "SGD")                                                                                 \
    X(SolomonIslandsDollar, 90, "$", "SBD")                                                                            \
    X(SomaliaShilling, 91, "S", "SOS")                                                                                 \
    X(SouthKoreanWon, 92, "₩", "KRW")                                                                                  \
    X(SouthAfricaRand, 93, "R", "ZAR")                                                                                 \
    X(SriLankaRupee, 94, "₨", "LKR")                                                                                   \
    X(SwedenKrona, 95, "kr", "SEK")                                                                                    \
    X(SwitzerlandFranc, 96, "CHF", "CHF")                                                                              \
    X(SurinameDollar, 97, "$", "SRD")                                                                                  \
    X(SyriaPound, 98, "£", "SYP")                                                                                      \
    X(TaiwanNewDollar, 99, "NT$", "TWD")                                                                               \
    X(ThailandBaht, 100, "฿", "THB")                                                                                   \
    X(TrinidadTobagoDollar, 101, "TT$", "TTD")                                                                         \
    X(TurkeyLira, 102, "₺", "TRY")                                                                                     \
    X(TuvaluDollar, 103, "$", "TVD")                                                                                   \
    X(UkraineHryvnia, 104, "₴", "UAH")                                                                                 \
    X(UAEDirham, 105, " د.إ", "AED")                                                                                   \
    X(UnitedKingdomPound, 106, "£", "GBP")                                                                             \
    X(UnitedStatesDollar, 107, "$", "USD")                                                                             \
    X(UruguayPeso, 108, "$U", "UYU")                                                                                   \
    X(UzbekistanSom, 109, "лв", "UZS")                                                                                 \
    X(VenezuelaBolívar, 110, "Bs", "VEF")                                                                              \
    X(VietNamDong, 111, "₫", "VND")                                                                                    \
    X(YemenRial, 112, "﷼", "YER")                                                                                      \
    X(ZimbabweDollar, 113, "Z$", "ZWD")

// The underlying type is fixed, so any 32-bit integer can be cast to this type without undefined
// behaviour, even one that matches no enumerator. Holding a CostValuteEnum therefore does not
// prove that the currency is listed: a value of 200 is legal to store and pass around, and
// CurrencyTextOf catches it with its own range check and answers with the Euro row. New code that
// indexes by currency needs the same check. The enumeration is scoped, so turning a value into an
// index takes an explicit static_cast.
enum class CostValuteEnum : std::int32_t {
// Each row hands over four columns, but only the name and the value are used here; the symbol and
// code are dropped. The row for Rupee becomes "Rupee = (3),", and the comma left after the last
// row is allowed in an enumerator list. A macro passed to the list must accept exactly as many
// parameters as a row has columns, so a new column means changing this macro, the one below for
// the values and the one in CurrencyTable.cpp together.
#define CANDLE_COST_VALUTE_ENUMERATOR(name, value, symbol, code) name = (value),
    // Enumerators are unique but their texts are not. Dollar (1) and UnitedStatesDollar (107) both
    // carry USD, Pounds (2) and UnitedKingdomPound (106) both carry GBP, and KoreaSouthWon (58)
    // and SouthKoreanWon (92) both carry KRW. Such pairs compare as different currencies, and a
    // code cannot be turned back into a single value, so the number is what identifies a choice.
    // Symbols repeat far more often, "$" above all. Two names, BoliviaBolíviano and
    // VenezuelaBolívar, contain an accented letter that code using them has to spell the same way.
    CANDLE_COST_VALUTES(CANDLE_COST_VALUTE_ENUMERATOR)
#undef CANDLE_COST_VALUTE_ENUMERATOR
};

namespace cost_valute_detail {

// C++ offers no way to walk the enumerators of an enumeration, so the numbers are laid out again
// as an array that a constexpr loop can read. The rows land here in the same order as in the text
// table, because both come from the same list; what is proved about this array therefore holds for
// the table too. Being inline, the array is one shared object however many source files include
// the header.
inline constexpr std::int32_t kListedValues[] = {
#define CANDLE_COST_VALUTE_VALUE(name, value, symbol, code) value,
    CANDLE_COST_VALUTES(CANDLE_COST_VALUTE_VALUE)
#undef CANDLE_COST_VALUTE_VALUE
};

// Row k of the list must carry value k: the table is indexed by value.
constexpr bool listedInValueOrder()
{
    // One pass is enough to find a wrong start, a gap, a duplicate or two rows out of order, since
    // each of them puts some value at a position it does not equal. If the row for 6 were deleted,
    // position 6 would hold 7 and the check would fail there. If 6 were listed twice, position 7
    // would hold the second 6. If rows 7 and 8 changed places, position 7 would already hold 8.
    for (std::size_t k = 0; k < std::size(kListedValues); ++k) {
        // The position is converted to the type of the listed value so that both sides are signed.
        // Left unsigned, a negative listed value would be converted to a huge positive number for
        // the comparison instead of being compared as written. The conversion loses nothing, as
        // positions stay far below the 32-bit limit.
        if (kListedValues[k] != static_cast<std::int32_t>(k))
            return false;
    }
    // Getting here means the values are exactly 0 to size - 1, each once. The enumeration alone
    // would not guarantee this, because the language lets two enumerators share a number without
    // complaint.
    return true;
}

} // namespace cost_valute_detail

// A misplaced row stops the build of every source file that includes this header, before a wrong
// symbol can be shown. The check sees numbers only, not names: if Euro were given 1 and Dollar 0
// with the rows exchanged to match, it would still pass, yet a stored 0 would then mean Dollar. An
// existing name therefore has to keep its number, and a new currency belongs at the end of the
// list with the next free one.
static_assert(cost_valute_detail::listedInValueOrder(),
              "currencies must be listed in value order, from 0, without gaps");

// The number of rows, and so one more than the highest value: with 114 rows, 113 is the last valid
// index and 114 is already outside. It is a signed int so that it can be compared with a signed
// index that may be negative, as CurrencyTextOf does with "index < 0 || index >= CostValuteCount".
// Taking it from the array rather than from the last enumerator keeps it right when a row is
// appended.
inline constexpr int CostValuteCount = static_cast<int>(std::size(cost_valute_detail::kListedValues));
// Guards the one change the order check cannot see: dropping the last row leaves 0 to 112 in
// perfect order, but a configuration that holds 113 would then read as Euro. Appending a currency
// trips this line as well, so the expected count has to be raised on purpose, to 115 for a row
// with value 114. Rows that were once stored must stay in the list even if they are no longer
// wanted, because removing one from the middle would either leave a gap or renumber those after
// it.
static_assert(CostValuteCount == 114, "stored configurations hold values 0 to 113");
