#include "screens/recipe/RecipeCsv.h"

#include "screens/recipe/RecipeDocument.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("RecipeCsv", source);
}

QString quoted(const QString &value, QChar separator)
{
    const bool needsQuotes = value.contains(separator) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

RecipeLine costOnly(const QString &cost)
{
    RecipeLine line;
    line.cost = cost;
    return line;
}

// A spreadsheet runs a cell that starts with one of these as a formula. Signs
// and spaces alone (the "--" of an unnamed item) compute nothing and stay as typed.
bool startsAFormula(const QString &value)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (value.isEmpty() || !starts.contains(value.front()))
        return false;
    return value.front() == QLatin1Char('=') || value.front() == QLatin1Char('@')
        || std::any_of(value.begin(), value.end(),
                       [](QChar c) { return c != QLatin1Char('-') && c != QLatin1Char('+') && !c.isSpace(); });
}

} // namespace

QChar RecipeCsv::separatorFor(const QString &decimalSeparator)
{
    return decimalSeparator.contains(QLatin1Char(',')) ? QLatin1Char(';') : QLatin1Char(',');
}

QString RecipeCsv::textField(const QString &value, QChar separator)
{
    return quoted(startsAFormula(value) ? QLatin1Char('\'') + value : value, separator);
}

QString RecipeCsv::numberField(const QString &value, QChar separator)
{
    return quoted(value, separator);
}

QByteArray RecipeCsv::render(const RecipeDocument &doc, QChar separator)
{
    QStringList records;
    auto record = [&](const QString &section, const QString &name, const RecipeLine &numbers) {
        const QStringList fields{textField(section, separator),
                                 textField(name, separator),
                                 numberField(numbers.percentage, separator),
                                 numberField(numbers.amount, separator),
                                 textField(numbers.unit, separator),
                                 numberField(numbers.costPerUnit, separator),
                                 numberField(numbers.cost, separator),
                                 textField(doc.currency, separator)};
        records.append(fields.join(separator));
    };

    const QStringList header{tr("Section"), tr("Name"),          tr("Percentage"), tr("Amount"),
                             tr("Unit"),    tr("Cost per unit"), tr("Cost"),       tr("Currency")};
    QStringList headerFields;
    for (const QString &caption : header)
        headerFields.append(textField(caption, separator));
    records.append(headerFields.join(separator));

    for (const RecipeSection &section : doc.sections) {
        for (const RecipeLine &line : section.lines)
            record(section.title, line.name, line);
    }
    for (const RecipeSection &section : doc.sections)
        record(section.title, doc.sectionTotalCaption, costOnly(section.total));
    record(QString(), doc.totalCaption, costOnly(doc.totalCost));

    return QByteArrayLiteral("\xEF\xBB\xBF") + records.join(QLatin1String("\r\n")).toUtf8() + QByteArrayLiteral("\r\n");
}
