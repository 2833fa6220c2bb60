#include "screens/pricing/AmountShaping.h"
#include "Cultures.h"
#include "core/CurrencyTable.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

// The glyphs of one line of text, each with its font and place, in drawing
// order: runs of different fonts may come in either order.
struct Glyph {
    QString family;
    quint32 index = 0;
    QPointF position;
    auto operator<=>(const Glyph &other) const
    {
        return std::tuple(position.x(), position.y(), index, family)
            <=> std::tuple(other.position.x(), other.position.y(), other.index, other.family);
    }
    bool operator==(const Glyph &) const = default;
};

struct Glyphs {
    std::vector<Glyph> glyphs;
    double width = 0;
    bool operator==(const Glyphs &) const = default;
};

void PrintTo(const Glyphs &line, std::ostream *out)
{
    *out << "width " << line.width << ", glyphs";
    for (const Glyph &glyph : line.glyphs)
        *out << ' ' << glyph.family.toStdString() << ':' << glyph.index << '@' << glyph.position.x();
}

Glyphs glyphsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    Glyphs glyphs;
    glyphs.width = line.naturalTextWidth();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype k = 0; k < indexes.size(); ++k)
            glyphs.glyphs.push_back({run.rawFont().familyName(), indexes[k], positions.value(k)});
    }
    std::sort(glyphs.glyphs.begin(), glyphs.glyphs.end());
    return glyphs;
}

void expectSameWithoutTheShaper(const QString &text, QFont::Weight weight, int size)
{
    QFont shaped = QGuiApplication::font();
    shaped.setPixelSize(size);
    shaped.setWeight(weight);
    QFont unshaped = shaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    SCOPED_TRACE(QStringLiteral("%1 weight %2 size %3").arg(text).arg(weight).arg(size).toStdString());
    EXPECT_EQ(glyphsOf(text, unshaped), glyphsOf(text, shaped));
}

} // namespace

TEST(AmountShaping, ASymbolWithALetterKeepsTheShaper)
{
    EXPECT_FALSE(amountsNeedShaping(QStringLiteral("€")));
    EXPECT_FALSE(amountsNeedShaping(QStringLiteral("%")));
    EXPECT_FALSE(amountsNeedShaping(QString()));
    EXPECT_TRUE(amountsNeedShaping(QStringLiteral("TT$")));
    EXPECT_TRUE(amountsNeedShaping(QStringLiteral("kr")));
    EXPECT_TRUE(amountsNeedShaping(QStringLiteral("лв")));
    EXPECT_TRUE(amountsNeedShaping(QStringLiteral("؋")));
}

// Every amount an unshaped currency shows has the glyphs, at the places,
// that the shaper gives it: the suggested prices look the same either way.
TEST(AmountShaping, AmountsLaidOutWithoutTheShaperLookTheSame)
{
    const double values[] = {0, 1, 12.55, 7.77, -3.4, 1234567.89, 0.04, std::numeric_limits<double>::quiet_NaN()};
    const QFont::Weight weights[] = {QFont::Normal, QFont::DemiBold, QFont::Bold};
    const int sizes[] = {13, 14, 16};
    const NumberCulture cultures[] = {dotCulture(), commaCulture()};
    int unshaped = 0;
    for (int value = 0; value < CostValuteCount; ++value) {
        const QString symbol = QString::fromUtf8(CurrencyTextOf(CostValuteEnum(value)).symbol);
        if (amountsNeedShaping(symbol))
            continue;
        ++unshaped;
        for (const NumberCulture &culture : cultures) {
            CurrentCultureScope scope(culture);
            for (double amount : values) {
                const QString number = QString::fromStdString(NumberText::Format(amount, "0.##"));
                const QString text = std::isnan(amount) ? number : number + symbol;
                for (QFont::Weight weight : weights) {
                    for (int size : sizes)
                        expectSameWithoutTheShaper(text, weight, size);
                }
            }
        }
    }
    // Most currencies are a sign: the check covers them.
    EXPECT_GT(unshaped, CostValuteCount / 2);
}

// A row's face shows a number alone, in bold, at its full size or shrunk
// down to the smallest size it fits at: a price per unit to three decimals
// (exponent form from 1e15, infinities, a dash) or a weight in the blend.
TEST(AmountShaping, RowValuesLaidOutWithoutTheShaperLookTheSame)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const double values[] = {0,    0.0004,  0.025,    12.345,   -3.4,      1234567.891,
                             1e15, -2.5e17, 7.77e300, infinity, -infinity, std::numeric_limits<double>::quiet_NaN()};
    const NumberCulture cultures[] = {dotCulture(), commaCulture()};
    constexpr int fullSize = 20;
    constexpr int smallestSize = 11;
    for (const NumberCulture &culture : cultures) {
        CurrentCultureScope scope(culture);
        for (double value : values) {
            const QString texts[] = {QString::fromStdString(StringConvert::DoubleToString(value, 3)),
                                     QString::fromStdString(NumberText::Format(value, "0.##"))};
            for (const QString &text : texts) {
                for (int size = smallestSize; size <= fullSize; ++size)
                    expectSameWithoutTheShaper(text, QFont::Bold, size);
            }
        }
    }
}
