#pragma once

#include "MixScreenProbe.h"
#include "SceneFixture.h"

// The blend screen opened from the menu on a new, empty sheet, with checks of
// what must hold after every operation.
class MixScreenFixture : public SceneFixture, protected MixScreenProbe {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        tap(QStringLiteral("mainMenuPanel/ShowMixPanel"));
        panel = component<MixIngredientsPanel>();
        ASSERT_TRUE(panel);
        scrollPanel = driver->find(QStringLiteral("MixIngredientsPanel/ScrollPanel"));
        ASSERT_TRUE(scrollPanel);
        for (QQuickItem *row : scrollPanel->childItems())
            pooledRows.insert(row);
        probeDriver = driver.get();
    }

    // Appends one ingredient per share, typed into its row.
    void addIngredients(std::initializer_list<const char *> shares)
    {
        for (const char *share : shares) {
            const int k = itemCount();
            tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
            setText(input(k, "LabelPercentageValue"), QLatin1String(share));
        }
    }
    // Types what was paid for an amount bought; a row never unfolded is
    // unfolded first.
    void fillBought(int k, const char *price, const char *weight)
    {
        setText(input(k, "InfoPriceText"), QLatin1String(price));
        setText(input(k, "InfoWeightText"), QLatin1String(weight));
    }
    void typeBatch(const char *weight)
    {
        type(QStringLiteral("MixIngredientsPanel/TotalWeightValueText"), QLatin1String(weight));
    }
};
