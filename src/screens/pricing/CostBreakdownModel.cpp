#include "screens/pricing/CostBreakdownModel.h"

#include "core/NumberCulture.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"

namespace {

// "{0}{1}": the number, then the currency symbol, with no space between.
QString money(double value, const QString &symbol)
{
    return QString::fromStdString(NumberText::Format(value, "0.##")) + symbol;
}

QString percent(int tenths)
{
    return QString::fromStdString(NumberText::Format(tenths / 10.0, "0.0")) + QLatin1Char('%');
}

} // namespace

CostBreakdownModel::CostBreakdownModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int CostBreakdownModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(CostBreakdown::PartCount);
}

QVariant CostBreakdownModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto part = CostBreakdown::Part(index.row());
    const Row &row = m_rows[part];
    switch (role) {
    case PartKeyRole:
        return partKey(part);
    case PartNameRole:
        return partName(part);
    case AmountTextRole:
        return row.amountText;
    case ShareTextRole:
        return row.shareText;
    case ShareRole:
        return row.share;
    case ShownRole:
        return row.shown;
    default:
        return {};
    }
}

QHash<int, QByteArray> CostBreakdownModel::roleNames() const
{
    return {
        {PartKeyRole, "partKey"},     {PartNameRole, "partName"}, {AmountTextRole, "amountText"},
        {ShareTextRole, "shareText"}, {ShareRole, "share"},       {ShownRole, "shown"},
    };
}

// The roles in which a row's look changed: a keystroke that moves the shares
// redraws the bar's widths, not the names and amounts of every part.
QList<int> CostBreakdownModel::changedRoles(const Row &before, const Row &after)
{
    QList<int> roles;
    if (after.amountText != before.amountText)
        roles.append(AmountTextRole);
    if (after.shareText != before.shareText)
        roles.append(ShareTextRole);
    if (after.share != before.share)
        roles.append(ShareRole);
    if (after.shown != before.shown)
        roles.append(ShownRole);
    return roles;
}

// Only the rows whose look changed are reported, so a keystroke that moves
// one part's amount redraws what it moved.
void CostBreakdownModel::show(const CostBreakdown &breakdown, CostValuteEnum costValute)
{
    const QString symbol = QString::fromStdString(StringConvert::ToString(costValute));
    const std::string &decimalSeparator = NumberCulture::Current().decimalSeparator;
    const bool sameForms = symbol == m_symbol && decimalSeparator == m_decimalSeparator;
    m_symbol = symbol;
    m_decimalSeparator = decimalSeparator;
    for (std::size_t p = 0; p < CostBreakdown::PartCount; ++p) {
        const auto part = CostBreakdown::Part(p);
        const Row &before = m_rows[p];
        // A keystroke moves one or two amounts: the others keep their texts.
        const bool textsKept = sameForms && before.shown;
        Row row;
        if (breakdown.isShown(part)) {
            row.amount = breakdown.amount(part);
            row.tenths = breakdown.shownTenths(part);
            row.amountText = textsKept && row.amount == before.amount ? before.amountText : money(row.amount, symbol);
            row.shareText = textsKept && row.tenths == before.tenths ? before.shareText : percent(row.tenths);
            row.share = breakdown.share(part);
            row.shown = true;
        }
        const QList<int> roles = changedRoles(before, row);
        m_rows[p] = row;
        if (roles.isEmpty())
            continue;
        const QModelIndex changed = index(int(p));
        emit dataChanged(changed, changed, roles);
    }

    const bool chartShown = breakdown.status() == CostBreakdown::Status::Chart;
    if (chartShown != m_chartShown) {
        m_chartShown = chartShown;
        emit chartShownChanged();
    }
    if (breakdown.status() != m_status) {
        const QString before = note();
        m_status = breakdown.status();
        if (note() != before)
            emit noteChanged();
    }
}

QString CostBreakdownModel::note() const
{
    switch (m_status) {
    case CostBreakdown::Status::Nothing:
        return tr("Nothing to show yet");
    case CostBreakdown::Status::NegativePart:
        return tr("A part below zero cannot be charted");
    case CostBreakdown::Status::Chart:
        break;
    }
    return QString();
}

void CostBreakdownModel::retranslate()
{
    emit dataChanged(index(0), index(int(CostBreakdown::PartCount) - 1), {PartNameRole});
    emit noteChanged();
}

QString CostBreakdownModel::partKey(CostBreakdown::Part part)
{
    switch (part) {
    case CostBreakdown::Wax:
        return QStringLiteral("Wax");
    case CostBreakdown::FragranceOil:
        return QStringLiteral("FragranceOil");
    case CostBreakdown::Pieces:
        return QStringLiteral("Pieces");
    case CostBreakdown::Labour:
        return QStringLiteral("Labour");
    case CostBreakdown::AdditionalCosts:
    case CostBreakdown::PartCount:
        break;
    }
    return QStringLiteral("AdditionalCosts");
}

QString CostBreakdownModel::partName(CostBreakdown::Part part)
{
    switch (part) {
    case CostBreakdown::Wax:
        return tr("Wax");
    case CostBreakdown::FragranceOil:
        return tr("Fragrance oil");
    case CostBreakdown::Pieces:
        return tr("Jars, wicks and more");
    case CostBreakdown::Labour:
        return tr("Labor");
    case CostBreakdown::AdditionalCosts:
    case CostBreakdown::PartCount:
        break;
    }
    return tr("Additional costs");
}
