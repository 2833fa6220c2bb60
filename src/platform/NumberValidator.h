#pragma once

#include <QQmlEngine>
#include <QValidator>

namespace platform {

// What a person may type into a number input: digits, one decimal separator of
// the current number culture, and a leading minus only where a negative number
// means something. It guards typing only; text set by code is read by the
// number parse rules as it stands.
class NumberValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool negative READ negative WRITE setNegative NOTIFY negativeChanged)
    Q_PROPERTY(bool fraction READ fraction WRITE setFraction NOTIFY fractionChanged)

public:
    using QValidator::QValidator;

    bool negative() const { return m_negative; }
    void setNegative(bool negative);
    bool fraction() const { return m_fraction; }
    void setFraction(bool fraction);

    State validate(QString &input, int &pos) const override;

signals:
    void negativeChanged();
    void fractionChanged();

private:
    bool m_negative = false;
    bool m_fraction = true;
};

} // namespace platform
