#include "platform/NumberValidator.h"

#include "core/NumberCulture.h"

namespace platform {

void NumberValidator::setNegative(bool negative)
{
    if (m_negative == negative)
        return;
    m_negative = negative;
    emit negativeChanged();
    emit changed();
}

void NumberValidator::setFraction(bool fraction)
{
    if (m_fraction == fraction)
        return;
    m_fraction = fraction;
    emit fractionChanged();
    emit changed();
}

QValidator::State NumberValidator::validate(QString &input, int & /*pos*/) const
{
    const QString separator = QString::fromStdString(NumberCulture::Current().decimalSeparator);
    qsizetype at = 0;
    if (m_negative && input.startsWith(QLatin1Char('-')))
        at = 1;
    bool digits = false;
    bool separated = false;
    bool digitsAfterSeparator = false;
    while (at < input.size()) {
        if (input.at(at).isDigit() && input.at(at).unicode() < 128) {
            digits = true;
            digitsAfterSeparator = separated;
            ++at;
        } else if (m_fraction && !separated && !separator.isEmpty()
                   && QStringView(input).sliced(at).startsWith(separator)) {
            separated = true;
            at += separator.size();
        } else {
            return Invalid;
        }
    }
    if (input.isEmpty())
        return Acceptable;
    // "-", "," and "12," are on the way to a number.
    if (!digits || (separated && !digitsAfterSeparator))
        return Intermediate;
    return Acceptable;
}

} // namespace platform
