#pragma once

#include "core/CostValuteEnum.h"
#include "screens/pricing/CostBreakdown.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <string>

// The five parts of one candle's cost as the details panel draws them: one
// row per part, always in the same order, so that an edit updates the rows
// that changed instead of rebuilding the chart. A part that is 0 stays in
// the model with `shown` false.
class CostBreakdownModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The details panel owns its breakdown.")
    // False when there is nothing to chart; `note` then says why.
    Q_PROPERTY(bool chartShown READ isChartShown NOTIFY chartShownChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)

public:
    enum Role {
        PartKeyRole = Qt::UserRole + 1,
        PartNameRole,
        AmountTextRole,
        ShareTextRole,
        ShareRole,
        ShownRole,
    };
    Q_ENUM(Role)

    explicit CostBreakdownModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(const CostBreakdown &breakdown, CostValuteEnum costValute);
    // The parts' names and the note again, in the interface's language now.
    void retranslate();

    bool isChartShown() const { return m_chartShown; }
    QString note() const;
    // What a row shows, by part, for tests and the panel.
    QString amountText(CostBreakdown::Part part) const { return m_rows[part].amountText; }
    QString shareText(CostBreakdown::Part part) const { return m_rows[part].shareText; }
    bool isShown(CostBreakdown::Part part) const { return m_rows[part].shown; }

signals:
    void chartShownChanged();
    void noteChanged();

private:
    struct Row {
        QString amountText;
        QString shareText;
        // What the texts were written from, so that an unchanged part is not
        // formatted again.
        double amount = 0;
        int tenths = 0;
        double share = 0;
        bool shown = false;
        bool operator==(const Row &) const = default;
    };

    static QList<int> changedRoles(const Row &before, const Row &after);
    static QString partKey(CostBreakdown::Part part);
    static QString partName(CostBreakdown::Part part);

    std::array<Row, CostBreakdown::PartCount> m_rows{};
    // The symbol and separator the texts were written with.
    QString m_symbol;
    std::string m_decimalSeparator;
    bool m_chartShown = false;
    CostBreakdown::Status m_status = CostBreakdown::Status::Nothing;
};
