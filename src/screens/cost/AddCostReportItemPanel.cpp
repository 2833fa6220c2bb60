#include "screens/cost/AddCostReportItemPanel.h"

#include "core/StringConvert.h"
#include "core/Utils.h"

AddCostReportItemPanel::AddCostReportItemPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void AddCostReportItemPanel::ShowPanel()
{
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
    if (chosen >= 0 && chosen < options.size())
        emit AddItem(StringConvert::FromString(options.at(chosen).toStdString()));
    Close();
}

void AddCostReportItemPanel::Close()
{
    setActive(false);
}
