#include "screens/cost/AddCostReportItemPanel.h"

#include "core/StringConvert.h"
#include "core/Utils.h"
#include "screens/CostCalculatorPanel.h"

AddCostReportItemPanel::AddCostReportItemPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void AddCostReportItemPanel::ShowPanel(CostCalculatorPanel *parent)
{
    _parent = parent;
    setDropdown();
    setActive(true);
}

void AddCostReportItemPanel::setDropdown()
{
    if (_isSet)
        return;
    _namesList.clear();
    for (CostEntityType type : Utils::GetAllTypes())
        _namesList.append(QString::fromStdString(StringConvert::TypeToString(type)));
    TypesDropdown.setOptions(QStringList());
    TypesDropdown.setOptions(_namesList);
    TypesDropdown.setValue(0);
    if (TypesDropdown.item())
        TypesDropdown.item()->setEnabled(true);
    _isSet = true;
}

void AddCostReportItemPanel::Add()
{
    const QStringList options = TypesDropdown.options();
    const int chosen = TypesDropdown.value();
    if (_parent && chosen >= 0 && chosen < options.size())
        _parent->AddItem(StringConvert::FromString(options.at(chosen).toStdString()));
    Close();
}

void AddCostReportItemPanel::Close()
{
    setActive(false);
}
