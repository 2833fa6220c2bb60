/*
 * Checks the label text that six ways of formatting give for NaN, the infinities and some ordinary
 * doubles. A table row names its renderer by a string; the test looks the function up and renders
 * the value twice, under a dot-decimal and then a comma-decimal culture. The renderers take no
 * culture argument, so a culture scope has to be alive around each call.
 */
#include "Cultures.h"

#include "core/NumberText.h"
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every routine that turns a result into a label's text, in the current culture.
struct Renderer {
    const char *name;
    std::function<std::string(double)> render;
};

// The names are the keys used by the rows of kCases, so a rename here needs the same change there.
const Renderer kRenderers[] = {
    {"0.##", [](double v) { return NumberText::Format(v, "0.##"); }},
    {"0.00", [](double v) { return NumberText::Format(v, "0.00"); }},
    {"0.####", [](double v) { return NumberText::Format(v, "0.####"); }},
    {"general", [](double v) { return NumberText::General(v); }},
    {"3 decimals", [](double v) { return StringConvert::DoubleToString(v, 3); }},
    {"0 decimals", [](double v) { return StringConvert::DoubleToString(v, 0); }},
};

struct TextCase {
    double value;
    const char *renderer;
    const char *dotText;
    const char *commaText;
};

// Infinity with 0 decimals is the one infinite row without the ∞ sign: it expects the largest
// 32-bit integer, while NaN still gives a dash there.
const TextCase kCases[] = {
    // Not a number, whichever way it was made or its sign bit: a dash.
    {kNaN, "0.##", "—", "—"},
    {kNaN, "0.00", "—", "—"},
    {kNaN, "0.####", "—", "—"},
    {kNaN, "general", "—", "—"},
    {kNaN, "3 decimals", "—", "—"},
    {kNaN, "0 decimals", "—", "—"},
    {-kNaN, "0.##", "—", "—"},
    {kInf * 0.0, "0.##", "—", "—"}, // an infinite price per gram times 0 g
    {kInf - kInf, "general", "—", "—"},
    // An amount over a zero divisor keeps its infinity.
    {kInf, "0.##", "∞", "∞"},
    {-kInf, "0.00", "-∞", "-∞"},
    {kInf, "general", "∞", "∞"},
    {-kInf, "3 decimals", "-∞", "-∞"},
    {kInf, "0 decimals", "2147483647", "2147483647"},
    // Ordinary numbers are untouched.
    {1.71, "0.##", "1.71", "1,71"},
    {0.0, "0.00", "0.00", "0,00"},
    {-2.5, "0.####", "-2.5", "-2,5"},
    {1234.5, "general", "1234.5", "1234,5"},
    {0.02, "3 decimals", "0.02", "0,02"},
    {2.7, "0 decimals", "3", "3"},
};

const Renderer &rendererNamed(const std::string &name)
{
    for (const Renderer &r : kRenderers) {
        if (name == r.name)
            return r;
    }
    // ADD_FAILURE records the failure but does not leave the function, so a renderer must still be
    // returned and the later rows still run.
    ADD_FAILURE() << "no renderer " << name;
    return kRenderers[0];
}

TEST(NotANumberText, LabelsShowADashOnlyForValuesThatAreNotNumbers)
{
    for (const TextCase &c : kCases) {
        const Renderer &renderer = rendererNamed(c.renderer);
        {
            // Each scope has its own block, so this one is destroyed before the comma culture's
            // scope is made.
            CurrentCultureScope scope(dotCulture());
            EXPECT_EQ(renderer.render(c.value), c.dotText) << c.value << " " << c.renderer;
        }
        {
            CurrentCultureScope scope(commaCulture());
            EXPECT_EQ(renderer.render(c.value), c.commaText) << c.value << " " << c.renderer;
        }
    }
}

} // namespace
