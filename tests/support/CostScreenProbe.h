#pragma once

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "screens/cost/CostCalculatorPanel.h"
#include "screens/cost/CostQuantitySlot.h"
#include "screens/cost/CostWeightSlot.h"
#include "testkit/SceneDriver.h"

#include "RowProbe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>

#include <string>

// Reads the cost screen of a running scene and checks what must hold after
// every operation: the rows against the sheet, the pools, the sole-row rule
// and the shown cost. The screen tests and the random walks share it.
class CostScreenProbe : public RowProbe {
public:
    CostFactsheet &sheet() const { return *panel->factsheet(); }
    int itemCount() const { return int(sheet().CostItems.size()); }
    QQuickItem *rowAt(int k) const { return panel->PairsPanels[std::size_t(k)]->Panel; }
    CostWeightSlot *weightRow(int k) const { return qobject_cast<CostWeightSlot *>(rowAt(k)); }
    CostQuantitySlot *quantityRow(int k) const { return qobject_cast<CostQuantitySlot *>(rowAt(k)); }
    CostItemSlot *slotRow(int k) const { return qobject_cast<CostItemSlot *>(rowAt(k)); }
    QString rowPath(int k, const char *rest) const
    {
        return QStringLiteral("CostCalculatorPanel/ScrollPanel/%1/%2").arg(k).arg(QLatin1String(rest));
    }

    // An input of row k, the row unfolded first if its inputs are not made yet.
    QQuickItem *input(int k, const char *name) const { return inputIn(rowAt(k), name); }
    // One of quantity row k's input groups, the row unfolded first if its
    // inputs are not made yet.
    ItemInputSlot *inputGroup(int k, bool second) const
    {
        inputIn(rowAt(k), second ? "SecondInfoInput" : "FirstInfoInput");
        CostQuantitySlot *row = quantityRow(k);
        return second ? row->SecondInfoInput : row->FirstInfoInput;
    }
    // An input of row k if it is made; nothing unfolds.
    QQuickItem *madeInput(int k, const char *name) const { return findIn(rowAt(k), name); }
    static int rowIndexOf(QQuickItem *row)
    {
        if (auto *w = qobject_cast<CostWeightSlot *>(row))
            return w->_index;
        if (auto *q = qobject_cast<CostQuantitySlot *>(row))
            return q->_index;
        return -1;
    }

    // The screen's invariants, the pool's, the sole-row rule and the shown cost.
    void expectConsistent(const std::string &step) const
    {
        SCOPED_TRACE(step);
        const int n = itemCount();
        ASSERT_LE(n, panel->limit());
        const QList<QQuickItem *> children = scrollPanel->childItems();
        expectPooledRowsShown(children, pooledRows, n);
        for (int k = 0; k < CostCalculatorPanel::PoolSize; ++k) {
            const auto &pair = panel->PairsPanels[std::size_t(k)];
            if (k >= n) {
                EXPECT_FALSE(pair) << "position " << k;
                continue;
            }
            ASSERT_TRUE(pair && pair->Panel && pair->Item) << "position " << k;
            EXPECT_EQ(pair->Index, k);
            EXPECT_EQ(rowIndexOf(pair->Panel), k);
            EXPECT_EQ(children.indexOf(pair->Panel), k);
            EXPECT_TRUE(pair->Panel->isVisible());
            const CostItem &item = *sheet().CostItems[std::size_t(k)];
            EXPECT_TRUE(sameValues(*pair->Item, item)) << "position " << k;
            const bool weightKind =
                item.QType == CostEntityType::W_Wax || item.QType == CostEntityType::W_FragranceOils;
            EXPECT_EQ(qobject_cast<CostWeightSlot *>(pair->Panel) != nullptr, weightKind) << "position " << k;
            const std::shared_ptr<CostItem> &rowItem = slotRow(k)->item();
            EXPECT_EQ(rowItem, pair->Item) << "position " << k;
        }
        for (CostEntityType kind : {CostEntityType::W_Wax, CostEntityType::W_FragranceOils})
            expectSoleRowRule(kind);
        expectShownCost();
    }

    void expectSoleRowRule(CostEntityType kind) const
    {
        std::vector<int> rows;
        for (int k = 0; k < itemCount(); ++k) {
            if (sheet().CostItems[std::size_t(k)]->QType == kind)
                rows.push_back(k);
        }
        for (int k : rows) {
            EXPECT_EQ(weightRow(k)->isPercentageEditable(), rows.size() != 1) << "share lock of row " << k;
            const double percentage = sheet().CostItems[std::size_t(k)]->Percentage;
            // A row never unfolded has no share input yet; it holds the share.
            if (QQuickItem *share = madeInput(k, "InfoPercentageText")) {
                EXPECT_EQ(share->property("readOnly").toBool(), rows.size() == 1) << "share lock of row " << k;
                EXPECT_EQ(NumberText::Parse(share->property("text").toString().toStdString()), percentage)
                    << "share shown by row " << k;
            }
            if (rows.size() == 1) {
                EXPECT_EQ(percentage, 100) << "lone row " << k;
            }
        }
    }

    void expectShownCost() const
    {
        const bool full = sheet().IsFullPercentage(CostEntityType::W_Wax)
            && sheet().IsFullPercentage(CostEntityType::W_FragranceOils);
        const double cost = full ? Calcs::CalculateCandleCost(sheet()) : 0;
        EXPECT_EQ(shownText(QStringLiteral("CostCalculatorPanel/CostPerCandle")).toStdString(),
                  NumberText::Format(cost, "0.##"));
        EXPECT_EQ(panel->lastRefused(), !full);
        const QString message = shownText(QStringLiteral("CostCalculatorPanel/ResponseMessageText"));
        if (full)
            EXPECT_EQ(message, QString());
        else
            // In whatever language the walk has chosen in settings.
            EXPECT_TRUE(message == QCoreApplication::translate("CostCalculatorPanel", "Please allocate 100% of FO")
                        || message == QCoreApplication::translate("CostCalculatorPanel", "Please allocate 100% of wax"))
                << message.toStdString();
    }

    // A label's or input's text; a missing item is a failure.
    QString shownText(const QString &path) const
    {
        QString error;
        const QString value = probeDriver->text(path, &error);
        EXPECT_EQ(error, QString()) << path.toStdString();
        return value;
    }

    CostCalculatorPanel *panel = nullptr;
    QQuickItem *scrollPanel = nullptr;
    QSet<QQuickItem *> pooledRows;
    const testkit::SceneDriver *probeDriver = nullptr;
};
