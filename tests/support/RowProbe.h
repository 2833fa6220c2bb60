#pragma once

#include "core/CostItem.h"
#include "screens/rows/FoldingItemRow.h"

#include <QList>
#include <QQuickItem>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

// What the list screens' probes read the same way: inputs found by name
// inside a row, the rows against their pool, and an item compared field by
// field (NaN equal to NaN).
struct RowProbe {
    // Replaces an input's text as typing does, visible or not.
    static void setText(QQuickItem *input, const QString &text) { input->setProperty("text", text); }
    static QString textOf(QQuickItem *item) { return item->property("text").toString(); }

    static QQuickItem *findIn(QQuickItem *root, const char *name)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem *found = findIn(child, name))
                return found;
        }
        return nullptr;
    }

    // A row makes its fold-out inputs when it is first unfolded: an input
    // not made yet is reached as a person reaches it, by unfolding the row.
    static QQuickItem *inputIn(QQuickItem *row, const char *name)
    {
        if (QQuickItem *made = findIn(row, name))
            return made;
        auto *folding = qobject_cast<FoldingItemRow *>(row);
        if (!folding || folding->areInputsMade())
            return nullptr;
        if (!folding->isInfoPanelShown())
            folding->ShowInfoPanel();
        return findIn(row, name);
    }

    // The scroll content holds exactly the pooled rows, and n of them show.
    static void expectPooledRowsShown(const QList<QQuickItem *> &children, const QSet<QQuickItem *> &pooledRows, int n)
    {
        EXPECT_EQ(QSet<QQuickItem *>(children.begin(), children.end()), pooledRows) << "rows were made or lost";
        int shown = 0;
        for (QQuickItem *child : children)
            shown += child->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, n);
    }

    static bool sameValues(const CostItem &a, const CostItem &b)
    {
        auto same = [](double x, double y) { return x == y || (x != x && y != y); };
        return a.Id == b.Id && a.ItemType == b.ItemType && a.Name == b.Name && same(a.Price, b.Price)
            && same(a.Count, b.Count) && a.QType == b.QType && same(a.Weight, b.Weight)
            && same(a.WeightInMix, b.WeightInMix) && same(a.Percentage, b.Percentage)
            && a.WeightValute == b.WeightValute && a.LabelWeightValute == b.LabelWeightValute;
    }
};
