/*
 * Checks how a cost is divided into five parts and how a list model shows the division. The plain
 * tests hand amounts straight to CostBreakdown and read its status, shares and tenths. The fixture
 * tests build a CostFactsheet, turn it into amounts with amountsOf() or of(), and hold the total
 * against Calcs. The model tests pass a breakdown to show() and then read texts, notes and the
 * change signals. Where number texts are compared, a culture scope is set up before show() and
 * stays alive while the texts are read.
 */
#include "screens/pricing/CostBreakdown.h"
#include "Cultures.h"
#include "core/Calcs.h"
#include "core/NumberCulture.h"
#include "data/UserConfigManager.h"
#include "screens/pricing/CostBreakdownModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace {

using P = CostBreakdown;
using T = CostEntityType;
using W = WeightValute;

// A sum that takes in either of these never ends up finite, and infinity plus minus infinity gives
// NaN, so both reach the case where there is no total to divide by.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Adds the shown tenths of a percent, so a full chart gives 1000. A part that is left out counts
// as 0 without its shownTenths() being asked.
int shownSum(const CostBreakdown &b)
{
    int sum = 0;
    for (std::size_t p = 0; p < P::PartCount; ++p)
        sum += b.isShown(P::Part(p)) ? b.shownTenths(P::Part(p)) : 0;
    return sum;
}

// Amounts in part order (wax, oil, pieces, labour, additional) and the
// tenths of a percent each part shows; -1 where a part is left out.
TEST(CostBreakdown, SharesAreShownInTenthsThatAddUpToTheWhole)
{
    struct Row {
        const char *name;
        P::Amounts amounts;
        std::array<int, P::PartCount> tenths;
    };
    // The five-part row in numbers: the total is 6.009, so the exact tenths are about 151.3,
    // 133.1, 332.8, 332.8 and 49.9. Their whole tenths add up to 997, and the three that are
    // missing go to the largest remainders: the additional costs, the pieces and the labour.
    const Row rows[] = {
        {"one part is everything", {0, 0, 2, 0, 0}, {-1, -1, 1000, -1, -1}},
        {"even halves", {1, 1, 0, 0, 0}, {500, 500, -1, -1, -1}},
        // 333.3 each: the one tenth left over goes to the first of the equal remainders.
        {"thirds", {1, 1, 1, 0, 0}, {334, 333, 333, -1, -1}},
        // 166.6 and 833.3: the larger remainder takes the tenth.
        {"one sixth", {1, 5, 0, 0, 0}, {167, 833, -1, -1, -1}},
        {"five parts", {0.909, 0.8, 2, 2, 0.3}, {151, 133, 333, 333, 50}},
        // 0.01 of 1000.01 is 0.00001 of the whole: still shown as 0.1 %,
        // taken from the largest part.
        {"a crumb", {1000, 0, 0, 0, 0.01}, {999, -1, -1, -1, 1}},
        {"two crumbs", {0.001, 1000, 0.001, 0, 0}, {1, 998, 1, -1, -1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CostBreakdown breakdown(row.amounts);
        // An ASSERT, because tenths mean something only for a chart. It leaves the whole test, so
        // the rows after a failing one are not tried.
        ASSERT_EQ(breakdown.status(), P::Status::Chart);
        for (std::size_t p = 0; p < P::PartCount; ++p) {
            const auto part = P::Part(p);
            EXPECT_EQ(breakdown.isShown(part), row.tenths[p] >= 0) << p;
            if (row.tenths[p] >= 0) {
                EXPECT_EQ(breakdown.shownTenths(part), row.tenths[p]) << p;
            }
        }
        EXPECT_EQ(shownSum(breakdown), 1000);
        double shares = 0;
        for (std::size_t p = 0; p < P::PartCount; ++p)
            shares += breakdown.share(P::Part(p));
        // The unrounded shares come from divisions in doubles, so their sum may miss 1 by a few
        // last bits. The tenths are integers and must match exactly.
        EXPECT_NEAR(shares, 1.0, 1e-12);
    }
}

// However the amounts fall, the shown shares add up to 100 % and no part
// that costs something reads 0 %.
TEST(CostBreakdown, ShownSharesAlwaysAddUpTo100Percent)
{
    // The seed alone decides the five amounts, so a failing seed named in the trace gives the same
    // amounts on the next run.
    for (int seed = 1; seed <= 500; ++seed) {
        P::Amounts amounts{};
        // Unsigned arithmetic wraps around by definition, so these products may overflow; with
        // signed integers that would be undefined.
        unsigned state = unsigned(seed) * 2654435761u;
        for (double &a : amounts) {
            state = state * 1103515245u + 12345u;
            // The low bits of a generator like this repeat after few steps, so they are shifted
            // out first. Of the 1000 values of r, 0 to 299 give 0, 300 to 399 give 0.0003 to about
            // 0.0004, and 400 to 999 give 148 to about 370.
            const unsigned r = (state >> 8) % 1000;
            // Some parts 0, some tiny, some large.
            a = r < 300 ? 0 : r < 400 ? r * 1e-6 : r * 0.37;
        }
        const CostBreakdown breakdown(amounts);
        // Five draws of 0 leave nothing to divide, and such a seed has no tenths to add up.
        if (breakdown.status() != P::Status::Chart)
            continue;
        SCOPED_TRACE(seed);
        EXPECT_EQ(shownSum(breakdown), 1000);
        // Asks for the tenths of each part with a cost, however small. An amount of 0.0003 beside
        // 300 is a thousandth of a tenth, and it must still read at least 1.
        for (std::size_t p = 0; p < P::PartCount; ++p) {
            if (amounts[p] != 0) {
                EXPECT_GE(breakdown.shownTenths(P::Part(p)), 1);
            }
        }
    }
}

// Nothing covers a total that is zero or not finite, and it goes before NegativePart: 2 and -2
// hold a negative part but cancel to 0, so Nothing is expected. With 2 and -1 the total is a
// usable 1, and the negative part alone rules the chart out.
TEST(CostBreakdown, NothingIsChartedWithoutACostToDivide)
{
    struct Row {
        const char *name;
        P::Amounts amounts;
        P::Status status;
    };
    const Row rows[] = {
        {"empty sheet", {0, 0, 0, 0, 0}, P::Status::Nothing},
        {"not a number", {kNaN, 0, 2, 0, 0}, P::Status::Nothing},
        {"infinite", {kInf, 0, 2, 0, 0}, P::Status::Nothing},
        {"infinities that cancel", {kInf, -kInf, 0, 0, 0}, P::Status::Nothing},
        {"parts that cancel", {2, 0, 0, 0, -2}, P::Status::Nothing},
        {"a part below zero", {2, 0, 0, 0, -1}, P::Status::NegativePart},
        {"a cost below zero", {0, 0, 0, 0, -1}, P::Status::NegativePart},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CostBreakdown breakdown(row.amounts);
        EXPECT_EQ(breakdown.status(), row.status);
        for (std::size_t p = 0; p < P::PartCount; ++p) {
            EXPECT_FALSE(breakdown.isShown(P::Part(p)));
            // The share must be a plain 0. Dividing by a total of zero or NaN would give NaN or an
            // infinity, and neither compares equal to 0.
            EXPECT_EQ(breakdown.share(P::Part(p)), 0);
        }
    }
}

// Builds sheets in memory for the tests that compare with Calcs. The user configuration is reached
// through static calls and outlives a single test, so it is reset on both sides: nothing set
// earlier reaches these sheets, and nothing set here stays behind.
class CostBreakdownSheet : public ::testing::Test {
protected:
    void SetUp() override { UserConfigManager::Reset(); }
    void TearDown() override { UserConfigManager::Reset(); }

    // Makes an item whose third argument means the amount bought for a weight kind and the count
    // for the others; the percentage is dropped for those others. The ItemType found on the new
    // item decides which. The unit stays at its default, so a caller who means ounces has to set
    // it.
    static std::shared_ptr<CostItem> item(T kind, double price, double countOrWeight, double percentage = 0)
    {
        auto made = std::make_shared<CostItem>(0, kind);
        made->Price = price;
        if (made->ItemType == CostItemType::Weight) {
            made->Weight = countOrWeight;
            made->Percentage = percentage;
        } else {
            made->Count = countOrWeight;
        }
        return made;
    }

    // The worked example: 200 g at 10 %, wax 1 kg for 5 (in grams here:
    // 1000 g), oil 16 oz for 20.
    static CostFactsheet exampleSheet()
    {
        // Starts from an empty list of kinds, so the sheet holds only the items assigned below.
        CostFactsheet sheet{std::vector<CostEntityType>{}};
        sheet.Candle->Weight = 200;
        sheet.Candle->OilPercentage = 10;
        auto oil = item(T::W_FragranceOils, 20, 16, 100);
        // item() leaves the weight in grams. Without this line the oil would count as 16 g for 20
        // instead of 16 oz, which is about 454 g.
        oil->WeightValute = W::Ounc;
        sheet.CostItems = {item(T::W_Wax, 5, 1000, 100), oil};
        return sheet;
    }
};

// Each part is counted as the cost calculation counts it, so the parts add
// up to the cost per candle the screen shows, to the last bit.
TEST_F(CostBreakdownSheet, PartsAddUpToTheCandleCost)
{
    CostFactsheet sheet = exampleSheet();
    sheet.CostItems.push_back(item(T::Q_Jars, 12, 6));
    sheet.CostItems.push_back(item(T::Q_Lids, 3, 6));
    sheet.CostItems.push_back(item(T::Q_WickStick, 0.3, 1));
    // For labour the price is per hour, Count holds minutes and Weight the number of candles made
    // in that time: 20 * 30 / 60 = 10, over 5 candles gives the 2 expected below.
    auto labour = item(T::Q_Labor, 20, 30);
    labour->Weight = 5;
    sheet.CostItems.push_back(labour);
    // An additional cost is its price as it stands, so the count of 0 divides nothing.
    sheet.CostItems.push_back(item(T::Q_AdditionalCost, 0.25, 0));
    sheet.CostItems.push_back(item(T::None, 1000, 1)); // never counted

    const P::Amounts amounts = P::amountsOf(sheet);
    EXPECT_EQ(amounts[P::Wax], Calcs::GetFullWeightCost(sheet.GetEntities(T::W_Wax), *sheet.Candle));
    EXPECT_EQ(amounts[P::FragranceOil], Calcs::GetFullWeightCost(sheet.GetEntities(T::W_FragranceOils), *sheet.Candle));
    // Jars 12 / 6, lids 3 / 6 and a wick stick 0.3 / 1. Only this line allows a few last bits,
    // since the sum written here may round in another order than the one under test.
    EXPECT_DOUBLE_EQ(amounts[P::Pieces], 2 + 0.5 + 0.3);
    EXPECT_EQ(amounts[P::Labour], 2);
    EXPECT_EQ(amounts[P::AdditionalCosts], 0.25);
    EXPECT_EQ(CostBreakdown(amounts).total(), Calcs::CalculateCandleCost(sheet));
}

// Values chosen so that another order of addition gives another double.
TEST_F(CostBreakdownSheet, TheTotalAddsInTheCalculationsOrder)
{
    // Near 1e16 neighbouring doubles lie 2 apart, so 0.1 added to 1e16 is lost, while 0.1 added
    // after 1e16 and -1e16 have cancelled survives. The comparison is exact, so the breakdown has
    // to add the items in the same order as Calcs.
    CostFactsheet sheet{std::vector<CostEntityType>{}};
    sheet.CostItems = {item(T::Q_AdditionalCost, 1.7, 0), item(T::Q_WickStick, 1.1, 1), item(T::Q_Labels, 1e16, 1),
                       item(T::Q_ThanksCart, -1e16, 1),   item(T::Q_Lids, 0.1, 1),      item(T::Q_Wicks, 0.2, 1)};
    EXPECT_EQ(P::of(sheet).total(), Calcs::CalculateCandleCost(sheet));
}

// Wax and oil are measured against the candle, so without one they come to 0 and the null pointer
// must not be followed. The jars need no candle and still give 12 / 6 = 2.
TEST_F(CostBreakdownSheet, ASheetWithoutCandleHasNoWeightParts)
{
    CostFactsheet sheet = exampleSheet();
    sheet.CostItems.push_back(item(T::Q_Jars, 12, 6));
    sheet.Candle = nullptr;
    const P::Amounts amounts = P::amountsOf(sheet);
    EXPECT_EQ(amounts[P::Wax], 0);
    EXPECT_EQ(amounts[P::FragranceOil], 0);
    EXPECT_EQ(amounts[P::Pieces], 2);
}

TEST(CostBreakdownModel, RowsShowMoneyAndSharesInTheCulture)
{
    struct Row {
        NumberCulture culture;
        const char *waxAmount;
        const char *waxShare;
        const char *labourShare;
        const char *half;
    };
    const Row rows[] = {
        {NumberCulture{".", ","}, "0.91€", "15.1%", "33.3%", "50.0%"},
        {NumberCulture{",", "."}, "0,91€", "15,1%", "33,3%", "50,0%"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.waxAmount);
        CurrentCultureScope scope(row.culture);
        CostBreakdownModel model;
        // The wax amount 0.909 is rounded to two decimals, 0.91, while its share of 151 tenths is
        // written as 15.1 with the separator of the culture.
        model.show(CostBreakdown({0.909, 0.8, 2, 2, 0.3}), CostValuteEnum::Euro);
        EXPECT_TRUE(model.isChartShown());
        EXPECT_EQ(model.note(), QString());
        EXPECT_EQ(model.amountText(P::Wax), QString::fromUtf8(row.waxAmount));
        EXPECT_EQ(model.shareText(P::Wax), QString::fromUtf8(row.waxShare));
        EXPECT_EQ(model.shareText(P::Labour), QString::fromUtf8(row.labourShare));
        EXPECT_EQ(model.shareText(P::Pieces), model.shareText(P::Labour));
        // Every share keeps its tenth, so the column reads evenly.
        model.show(CostBreakdown({1, 1, 0, 0, 0}), CostValuteEnum::Euro);
        EXPECT_EQ(model.shareText(P::Wax), QString::fromUtf8(row.half));
    }
}

// The same amounts shown again in another currency or culture read in it,
// though no amount moved.
TEST(CostBreakdownModel, UnchangedAmountsFollowTheCurrencyAndTheCulture)
{
    CurrentCultureScope dot(dotCulture());
    const CostBreakdown breakdown({0.909, 0.8, 2, 2, 0.3});
    CostBreakdownModel model;
    model.show(breakdown, CostValuteEnum::Euro);
    EXPECT_EQ(model.amountText(P::Wax), QString::fromUtf8("0.91€"));

    // Created after the first show(), so it counts only what the change of currency reports: one
    // signal for each of the five rows, as each amount text carries the symbol.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.show(breakdown, CostValuteEnum::Dollar);
    EXPECT_EQ(model.amountText(P::Wax), QStringLiteral("0.91$"));
    EXPECT_EQ(model.amountText(P::Labour), QStringLiteral("2$"));
    EXPECT_EQ(changed.count(), int(P::PartCount));

    CurrentCultureScope comma(commaCulture());
    model.show(breakdown, CostValuteEnum::Dollar);
    EXPECT_EQ(model.amountText(P::Wax), QStringLiteral("0,91$"));
    EXPECT_EQ(model.shareText(P::Wax), QStringLiteral("15,1%"));
    // Reads the same share through the model's role, the way a view gets it, to tie data() to
    // shareText().
    EXPECT_EQ(model.data(model.index(P::Wax), CostBreakdownModel::ShareTextRole).toString(), QStringLiteral("15,1%"));
}

TEST(CostBreakdownModel, AnEditRedrawsOnlyThePartsItMoved)
{
    // The model has its five rows before anything is shown. A part without a cost is hidden, not
    // removed, so row numbers always equal part numbers.
    CostBreakdownModel model;
    EXPECT_EQ(model.rowCount(), int(P::PartCount));
    model.show(CostBreakdown({1, 1, 2, 0, 0}), CostValuteEnum::Euro);

    // Both spies start after the first chart. Going from a total of 4 to one of 8 halves the
    // shares of wax, oil and pieces, to 12.5, 12.5 and 25 %, and labour takes 50 %. The chart was
    // already up, so chartShownChanged stays silent.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy chart(&model, &CostBreakdownModel::chartShownChanged);
    // The labour part appears; pieces, wax and oil move their shares; the
    // additional costs stay out.
    model.show(CostBreakdown({1, 1, 2, 4, 0}), CostValuteEnum::Euro);
    QList<int> rows;
    for (const QList<QVariant> &args : changed)
        rows << args.at(0).toModelIndex().row();
    EXPECT_EQ(rows, (QList<int>{P::Wax, P::FragranceOil, P::Pieces, P::Labour}));
    EXPECT_EQ(chart.count(), 0);
    EXPECT_TRUE(model.isShown(P::Labour));
    EXPECT_FALSE(model.isShown(P::AdditionalCosts));

    // Showing equal amounts in the same currency again must report nothing.
    changed.clear();
    model.show(CostBreakdown({1, 1, 2, 4, 0}), CostValuteEnum::Euro);
    EXPECT_EQ(changed.count(), 0);
}

// The bar and the legend update only the roles a change reports: each row
// reports exactly the roles whose data changed, so none goes stale and the
// names and amounts stay as they are when only the shares move.
TEST(CostBreakdownModel, AnEditReportsExactlyTheRolesItChanged)
{
    // The keys come in no particular order, but this one list serves both snapshots, so position k
    // means the same role in each.
    const QList<int> roles = CostBreakdownModel().roleNames().keys();
    auto snapshot = [&](const CostBreakdownModel &model) {
        QList<QList<QVariant>> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QList<QVariant> values;
            for (int role : roles)
                values << model.data(model.index(row), role);
            rows << values;
        }
        return rows;
    };
    const CostBreakdown steps[] = {
        CostBreakdown({1, 1, 2, 0, 0}), // a chart of three parts
        CostBreakdown({2, 1, 2, 0, 0}), // the wax costs more: shares and its amount move
        CostBreakdown({2, 1, 2, 4, 0}), // labour appears
        CostBreakdown({4, 2, 4, 8, 0}), // everything doubles: amounts move, shares stay
        CostBreakdown({0, 0, 0, 0, 0}), // nothing to chart
    };
    CostBreakdownModel model;
    for (const CostBreakdown &step : steps) {
        const QList<QList<QVariant>> before = snapshot(model);
        // A new spy for each step, so signals of earlier steps are not counted again.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.show(step, CostValuteEnum::Euro);
        const QList<QList<QVariant>> after = snapshot(model);
        std::map<int, QList<int>> reported;
        for (const QList<QVariant> &args : changed) {
            const int row = args.at(0).toModelIndex().row();
            // The signal must cover a single row, because only its first row is entered in the
            // map.
            EXPECT_EQ(args.at(1).toModelIndex().row(), row);
            QList<int> rowRoles = args.at(2).value<QList<int>>();
            std::sort(rowRoles.begin(), rowRoles.end());
            reported[row] = rowRoles;
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            QList<int> differing;
            for (int k = 0; k < roles.size(); ++k) {
                if (before[row][k] != after[row][k])
                    differing << roles[k];
            }
            std::sort(differing.begin(), differing.end());
            SCOPED_TRACE(row);
            // A row without a signal gets an empty list from the map, which is right only if none
            // of its roles differ. In Qt an empty role list on a signal means that all roles
            // changed; here it would fail for a row whose data moved.
            EXPECT_EQ(reported[row], differing);
        }
    }
}

TEST(CostBreakdownModel, ANoteTakesThePlaceOfAChartThatCannotBeDrawn)
{
    CostBreakdownModel model;
    EXPECT_FALSE(model.isChartShown());
    EXPECT_EQ(model.note(), QStringLiteral("Nothing to show yet"));

    model.show(CostBreakdown({1, 0, 0, 0, 0}), CostValuteEnum::Euro);
    EXPECT_TRUE(model.isChartShown());
    // The total is still 0.5, but the part below zero rules the chart out. Coming from a drawn
    // chart, this also checks that the wax shown a moment ago is hidden again.
    model.show(CostBreakdown({1, 0, 0, 0, -0.5}), CostValuteEnum::Euro);
    EXPECT_FALSE(model.isChartShown());
    EXPECT_EQ(model.note(), QStringLiteral("A part below zero cannot be charted"));
    for (std::size_t p = 0; p < P::PartCount; ++p)
        EXPECT_FALSE(model.isShown(P::Part(p)));
    model.show(CostBreakdown({kNaN, 0, 0, 0, 0}), CostValuteEnum::Euro);
    EXPECT_EQ(model.note(), QStringLiteral("Nothing to show yet"));
}

} // namespace
