#include "core/CurrencyTable.h"

#include <array>

namespace {

// Indexed by CostValuteEnum value.
constexpr std::array<CurrencyText, CostValuteCount> kCurrencies{{
    {"€", "EUR"}, // 0 Euro
    {"$", "USD"}, // 1 Dollar
    {"£", "GBP"}, // 2 Pounds
    {"₹", "INR"}, // 3 Rupee
    {"₱", "PHP"}, // 4 PhilippinePeso
    {"¥", "JPY"}, // 5 JapanYen
    {"₽", "RUB"}, // 6 RussianRuble
    {"Lek", "ALL"}, // 7 AlbaniaLek
    {"؋", "AFN"}, // 8 AfghanistanAfghani
    {"$", "ARS"}, // 9 ArgentinaPeso
    {"ƒ", "AWG"}, // 10 ArubaGuilder
    {"$", "AUD"}, // 11 AustralianDollar
    {"₼", "AZN"}, // 12 AzerbaijanManat
    {"$", "BSD"}, // 13 BahamasDollar
    {"$", "BBD"}, // 14 BarbadosDollar
    {"Br", "BYN"}, // 15 BelarusRuble
    {"BZ$", "BZD"}, // 16 BelizeDollar
    {"$", "BMD"}, // 17 BermudaDollar
    {"$b", "BOB"}, // 18 BoliviaBolíviano
    {"KM", "BAM"}, // 19 BosniaandHerzegovinaConvertibleMark
    {"P", "BWP"}, // 20 BotswanaPula
    {"лв", "BGN"}, // 21 BulgariaLev
    {"R$", "BRL"}, // 22 BrazilReal
    {"$", "BND"}, // 23 BruneiDarussalamDollar
    {"៛", "KHR"}, // 24 CambodiaRiel
    {"$", "CAD"}, // 25 CanadaDollar
    {"$", "KYD"}, // 26 CaymanIslandsDollar
    {"$", "CLP"}, // 27 ChilePeso
    {"¥", "CNY"}, // 28 ChinaYuanRenminbi
    {"$", "COP"}, // 29 ColombiaPeso
    {"₡", "CRC"}, // 30 CostaRicaColon
    {"kn", "HRK"}, // 31 CroatiaKuna
    {"₱", "CUP"}, // 32 CubaPeso
    {"Kč", "CZK"}, // 33 CzechRepublicKoruna
    {"kr", "DKK"}, // 34 DenmarkKrone
    {"RD$", "DOP"}, // 35 DominicanRepublicPeso
    {"$", "XCD"}, // 36 EastCaribbeanDollar
    {"£", "EGP"}, // 37 EgyptPound
    {"$", "SVC"}, // 38 ElSalvadorColon
    {"£", "FKP"}, // 39 FalklandIslandsMalvinasPound
    {"$", "FJD"}, // 40 FijiDollar
    {"¢", "GHS"}, // 41 GhanaCedi
    {"£", "GIP"}, // 42 GibraltarPound
    {"Q", "GTQ"}, // 43 GuatemalaQuetzal
    {"£", "GGP"}, // 44 GuernseyPound
    {"$", "GYD"}, // 45 GuyanaDollar
    {"L", "HNL"}, // 46 HondurasLempira
    {"$", "HKD"}, // 47 HongKongDollar
    {"Ft", "HUF"}, // 48 HungaryForint
    {"kr", "ISK"}, // 49 IcelandKrona
    {"Rp", "IDR"}, // 50 IndonesiaRupiah
    {"﷼", "IRR"}, // 51 IranRial
    {"£", "IMP"}, // 52 IsleofManPound
    {"₪", "ILS"}, // 53 IsraelShekel
    {"J$", "JMD"}, // 54 JamaicaDollar
    {"£", "JEP"}, // 55 JerseyPound
    {"лв", "KZT"}, // 56 KazakhstanTenge
    {"₩", "KPW"}, // 57 KoreaNorthWon
    {"₩", "KRW"}, // 58 KoreaSouthWon
    {"лв", "KGS"}, // 59 KyrgyzstanSom
    {"₭", "LAK"}, // 60 LaosKip
    {"£", "LBP"}, // 61 LebanonPound
    {"$", "LRD"}, // 62 LiberiaDollar
    {"ден", "MKD"}, // 63 MacedoniaDenar
    {"RM", "MYR"}, // 64 MalaysiaRinggit
    {"₨", "MUR"}, // 65 MauritiusRupee
    {"$", "MXN"}, // 66 MexicoPeso
    {"₮", "MNT"}, // 67 MongoliaTughrik
    {" د.إ", "MAD"}, // 68 MoroccanDirham
    {"MT", "MZN"}, // 69 MozambiqueMetical
    {"$", "NAD"}, // 70 NamibiaDollar
    {"₨", "NPR"}, // 71 NepalRupee
    {"ƒ", "ANG"}, // 72 NetherlandsAntillesGuilder
    {"$", "NZD"}, // 73 NewZealandDollar
    {"C$", "NIO"}, // 74 NicaraguaCordoba
    {"₦", "NGN"}, // 75 NigeriaNaira
    {"kr", "NOK"}, // 76 NorwayKrone
    {"﷼", "OMR"}, // 77 OmanRial
    {"₨", "PKR"}, // 78 PakistanRupee
    {"B/.", "PAB"}, // 79 PanamaBalboa
    {"Gs", "PYG"}, // 80 ParaguayGuarani
    {"S/.", "PEN"}, // 81 PeruSol
    {"zł", "PLN"}, // 82 PolandZloty
    {"﷼", "QAR"}, // 83 QatarRiyal
    {"lei", "RON"}, // 84 RomaniaLeu
    {"£", "SHP"}, // 85 SaintHelenaPound
    {"﷼", "SAR"}, // 86 SaudiArabiaRiyal
    {"Дин.", "RSD"}, // 87 SerbiaDinar
    {"₨", "SCR"}, // 88 SeychellesRupee
    {"$", "SGD"}, // 89 SingaporeDollar
    {"$", "SBD"}, // 90 SolomonIslandsDollar
    {"S", "SOS"}, // 91 SomaliaShilling
    {"₩", "KRW"}, // 92 SouthKoreanWon
    {"R", "ZAR"}, // 93 SouthAfricaRand
    {"₨", "LKR"}, // 94 SriLankaRupee
    {"kr", "SEK"}, // 95 SwedenKrona
    {"CHF", "CHF"}, // 96 SwitzerlandFranc
    {"$", "SRD"}, // 97 SurinameDollar
    {"£", "SYP"}, // 98 SyriaPound
    {"NT$", "TWD"}, // 99 TaiwanNewDollar
    {"฿", "THB"}, // 100 ThailandBaht
    {"TT$", "TTD"}, // 101 TrinidadTobagoDollar
    {"₺", "TRY"}, // 102 TurkeyLira
    {"$", "TVD"}, // 103 TuvaluDollar
    {"₴", "UAH"}, // 104 UkraineHryvnia
    {" د.إ", "AED"}, // 105 UAEDirham
    {"£", "GBP"}, // 106 UnitedKingdomPound
    {"$", "USD"}, // 107 UnitedStatesDollar
    {"$U", "UYU"}, // 108 UruguayPeso
    {"лв", "UZS"}, // 109 UzbekistanSom
    {"Bs", "VEF"}, // 110 VenezuelaBolívar
    {"₫", "VND"}, // 111 VietNamDong
    {"﷼", "YER"}, // 112 YemenRial
    {"Z$", "ZWD"}, // 113 ZimbabweDollar
}};

} // namespace

const CurrencyText &CurrencyTextOf(CostValuteEnum valute)
{
    const int index = static_cast<int>(valute);
    if (index < 0 || index >= CostValuteCount)
        return kCurrencies[static_cast<int>(CostValuteEnum::Euro)];
    return kCurrencies[static_cast<std::size_t>(index)];
}
