#include "platform/NumberValidator.h"
#include "core/NumberCulture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CultureScope {
    explicit CultureScope(const NumberCulture &culture)
        : saved(NumberCulture::Current())
    {
        NumberCulture::SetCurrent(culture);
    }
    ~CultureScope() { NumberCulture::SetCurrent(saved); }
    NumberCulture saved;
};

using State = QValidator::State;

struct Case {
    const char *decimal;
    bool negative, fraction;
    const char *input;
    State state;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.input << "\" with '" << c.decimal << "'" << (c.negative ? ", negative" : "")
        << (c.fraction ? "" : ", whole");
}

class NumberValidatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(NumberValidatorTest, Validates)
{
    const Case &c = GetParam();
    CultureScope culture(NumberCulture{c.decimal, std::string(c.decimal) == "," ? "." : ","});
    platform::NumberValidator validator;
    validator.setNegative(c.negative);
    validator.setFraction(c.fraction);
    QString input = QString::fromUtf8(c.input);
    int pos = int(input.size());
    EXPECT_EQ(validator.validate(input, pos), c.state);
    EXPECT_EQ(input, QString::fromUtf8(c.input)) << "the text is never rewritten";
}

constexpr State Ok = QValidator::Acceptable;
constexpr State Partly = QValidator::Intermediate;
constexpr State No = QValidator::Invalid;

INSTANTIATE_TEST_SUITE_P(Cultures, NumberValidatorTest,
                         ::testing::Values(Case{".", false, true, "", Ok}, Case{".", false, true, "12", Ok},
                                           Case{".", false, true, "12.5", Ok}, Case{".", false, true, ".5", Ok},
                                           Case{".", false, true, "12.", Partly}, Case{".", false, true, ".", Partly},
                                           Case{".", false, true, "1,234", No}, Case{".", false, true, "1.2.3", No},
                                           Case{".", false, true, "12,5", No}, Case{".", false, true, "-12", No},
                                           Case{".", false, true, "+12", No}, Case{".", false, true, "1e3", No},
                                           Case{".", false, true, " 12", No}, Case{".", false, true, "١٢", No},
                                           Case{",", false, true, "12,5", Ok}, Case{",", false, true, "1.234", No},
                                           Case{",", false, true, "12,", Partly}, Case{",", false, true, "1,2,3", No},
                                           Case{".", true, true, "-", Partly}, Case{".", true, true, "-12.5", Ok},
                                           Case{".", true, true, "1-2", No}, Case{".", true, true, "--1", No},
                                           Case{".", false, false, "12", Ok}, Case{".", false, false, "12.5", No},
                                           Case{",", false, false, "1,", No}));

} // namespace
