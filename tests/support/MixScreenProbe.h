#pragma once

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "screens/mix/MixIngredientsPanel.h"
#include "screens/mix/MixSlot.h"
#include "testkit/SceneDriver.h"

#include "RowProbe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>

#include <string>

// Reads the blend screen of a running scene and checks what must hold after
// every operation: the rows against the sheet, the pools, the inputs against
// their items and the shown totals. The screen tests and the random walks
// share it.
class MixScreenProbe : public RowProbe {
public:
    MixFactsheet &sheet() const { return *panel->factsheet(); }
    int itemCount() const { return int(sheet().CostItems.size()); }
    CostItem &itemAt(int k) const { return *sheet().CostItems[std::size_t(k)]; }
    MixSlot *rowAt(int k) const { return qobject_cast<MixSlot *>(panel->PairsPanels[std::size_t(k)]->Panel); }
    QString rowPath(int k, const char *rest) const
    {
        return QStringLiteral("MixIngredientsPanel/ScrollPanel/%1/%2").arg(k).arg(QLatin1String(rest));
    }
    QString shown(const char *name) const
    {
        return shownText(QStringLiteral("MixIngredientsPanel/") + QLatin1String(name));
    }
    QString perUnit() const { return shown("MixTotalValueText"); }
    QString batchCost() const { return shown("TotalCostValue"); }
    QString message() const { return shown("ResponseMessage"); }

    // An input of row k, the row unfolded first if its inputs are not made yet.
    QQuickItem *input(int k, const char *name) const { return inputIn(rowAt(k), name); }
    // An input of row k if it is made; nothing unfolds.
    QQuickItem *madeInput(int k, const char *name) const { return findIn(rowAt(k), name); }
    // The shares in list order, as the screen must add them.
    bool sharesComplete() const
    {
        double sum = 0;
        for (const auto &item : sheet().CostItems)
            sum += item->Percentage;
        return sum == 100;
    }

    // The screen's four invariants, the pool's, the rows' inputs against
    // their items, and the shown totals.
    void expectConsistent(const std::string &step) const
    {
        SCOPED_TRACE(step);
        const int n = itemCount();
        ASSERT_LE(n, panel->limit());
        const QList<QQuickItem *> children = scrollPanel->childItems();
        expectPooledRowsShown(children, pooledRows, n);
        for (int k = 0; k < MixIngredientsPanel::PoolSize; ++k) {
            const auto &pair = panel->PairsPanels[std::size_t(k)];
            if (k >= n) {
                EXPECT_FALSE(pair) << "position " << k;
                continue;
            }
            ASSERT_TRUE(pair && pair->Item) << "position " << k;
            MixSlot *row = qobject_cast<MixSlot *>(pair->Panel);
            ASSERT_TRUE(row) << "position " << k;
            EXPECT_EQ(pair->Index, k);
            EXPECT_EQ(row->_index, k);
            EXPECT_EQ(children.indexOf(row), k);
            EXPECT_TRUE(row->isVisible());
            const CostItem &item = itemAt(k);
            EXPECT_TRUE(sameValues(*pair->Item, item)) << "position " << k;
            EXPECT_EQ(row->item(), pair->Item) << "position " << k;
            EXPECT_EQ(item.QType, sheet().MixWeightType) << "position " << k;
            EXPECT_EQ(item.ItemType, CostItemType::Weight) << "position " << k;
            expectInputsRead(k, item);
        }
        EXPECT_EQ(shownVisible(QStringLiteral("MixIngredientsPanel/AddItemButton")), n < panel->limit());
        expectShownTotals();
    }

    // A row's inputs always read as its item: nothing half-written was taken in.
    void expectInputsRead(int k, const CostItem &item) const
    {
        EXPECT_EQ(NumberText::Parse(textOf(madeInput(k, "LabelPercentageValue")).toStdString()), item.Percentage)
            << "share of row " << k;
        // A row never unfolded has no price or amount inputs yet.
        if (QQuickItem *price = madeInput(k, "InfoPriceText")) {
            EXPECT_EQ(NumberText::Parse(textOf(price).toStdString()), item.Price) << "price of row " << k;
        }
        if (QQuickItem *weight = madeInput(k, "InfoWeightText")) {
            EXPECT_EQ(NumberText::Parse(textOf(weight).toStdString()), item.Weight) << "weight of row " << k;
        }
    }

    void expectShownTotals() const
    {
        if (!sharesComplete()) {
            // In whatever language the walk has chosen in settings.
            EXPECT_EQ(message(), QCoreApplication::translate("MixIngredientsPanel", "Please enter 100%"));
            EXPECT_EQ(perUnit(), QStringLiteral("0.00"));
            EXPECT_EQ(batchCost(), QStringLiteral("0.00"));
            return;
        }
        EXPECT_EQ(message(), QString());
        const MixFactsheet &s = sheet();
        double perBatchUnit = 0;
        double perShownUnit = 0;
        for (int k = 0; k < itemCount(); ++k) {
            const CostItem &item = itemAt(k);
            const double weight =
                Calcs::GetWeightInMix(item.LabelWeightValute, item.Percentage, s.ResultWeightValute, s.ResultValue);
            EXPECT_EQ(shownText(rowPath(k, "LabelWeightValue")).toStdString(), NumberText::Format(weight, "0.##"))
                << "weight in the blend of row " << k;
            if (item.Percentage == 0)
                continue;
            perBatchUnit +=
                Calcs::ConvertCost(item.WeightValute, s.ResultWeightValute, item.PerUnit()) / (100 / item.Percentage);
            perShownUnit +=
                Calcs::ConvertCost(item.WeightValute, s.CostWeightValute, item.PerUnit()) / (100 / item.Percentage);
        }
        EXPECT_EQ(perUnit().toStdString(), NumberText::Format(perShownUnit, "0.00"));
        EXPECT_EQ(batchCost().toStdString(), NumberText::Format(perBatchUnit * s.ResultValue, "0.00"));
    }

    // A label's or input's text and visibility; a missing item is a failure.
    QString shownText(const QString &path) const
    {
        QString error;
        const QString value = probeDriver->text(path, &error);
        EXPECT_EQ(error, QString()) << path.toStdString();
        return value;
    }
    bool shownVisible(const QString &path) const
    {
        QString error;
        const bool value = probeDriver->isVisible(path, &error);
        EXPECT_EQ(error, QString()) << path.toStdString();
        return value;
    }

    MixIngredientsPanel *panel = nullptr;
    QQuickItem *scrollPanel = nullptr;
    QSet<QQuickItem *> pooledRows;
    const testkit::SceneDriver *probeDriver = nullptr;
};
