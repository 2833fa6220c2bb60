#pragma once

#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

#include <QStringList>

class CostCalculatorPanel;

// Adds one item of a chosen kind to the cost calculator's sheet.
class AddCostReportItemPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *typesDropdown READ get_typesDropdown WRITE set_typesDropdown)
    CANDLE_WIDGET(Dropdown, TypesDropdown, typesDropdown)

public:
    explicit AddCostReportItemPanel(QQuickItem *parent = nullptr);

    void ShowPanel(CostCalculatorPanel *parent);
    Q_INVOKABLE void Add();
    Q_INVOKABLE void Close();

private:
    void setDropdown();

    CostCalculatorPanel *_parent = nullptr;
    QStringList _namesList;
    bool _isSet = false;
};
