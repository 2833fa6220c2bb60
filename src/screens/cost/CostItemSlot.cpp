#include "screens/cost/CostItemSlot.h"

#include "core/StringConvert.h"
#include "screens/CostCalculatorPanel.h"

CostItemSlot::CostItemSlot(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void CostItemSlot::lookUpBoxes()
{
    if (!_recTransform)
        _recTransform.bind(this);
    if (!_infoRecTransform)
        _infoRecTransform.bind(InfoPanel_O.item());
}

void CostItemSlot::SetSlot(CostCalculatorPanel *parent, std::shared_ptr<CostItem> item, CostValuteEnum valute,
                           int index)
{
    if (!item)
        return;
    _isSetted = false;
    lookUpBoxes();
    if (_objectSize == 0)
        _objectSize = float(_recTransform.height());
    _parent = parent;
    _cValute = valute;
    setEntity(std::move(item));
    _index = index;
    fill(false);
    _isSetted = true;
    emit itemBound();
}

// The refill must not read its own half-written inputs back into the new item.
void CostItemSlot::Reset(std::shared_ptr<CostItem> item)
{
    if (!item)
        return;
    const bool wasSetted = _isSetted;
    _isSetted = false;
    setEntity(std::move(item));
    fill(true);
    _isSetted = wasSetted;
    emit itemBound();
}

void CostItemSlot::NotifyParent(bool setNew)
{
    if (_parent && item())
        _parent->UpdateItem(item(), setNew, _index);
}

QString CostItemSlot::kindName() const
{
    return item() ? QString::fromStdString(StringConvert::TypeToString(item()->QType)) : QString();
}

void CostItemSlot::ShowInfoPanel()
{
    lookUpBoxes();
    if (_infoShown) {
        _recTransform.setHeight(_objectSize);
    } else {
        CloseConfigPanel();
        _recTransform.setHeight(_recTransform.height() + _infoRecTransform.height());
    }
    _infoShown = !_infoShown;
    InfoPanel_O.setActive(_infoShown);
    emit infoShownChanged();
}

void CostItemSlot::ShowConfigPanel()
{
    ConfigNameText.setText(QString());
    _configShown = true;
    ConfigPanel_O.setActive(true);
}

void CostItemSlot::CloseConfigPanel()
{
    _configShown = false;
    ConfigPanel_O.setActive(false);
}

void CostItemSlot::Apply()
{
    if (!item())
        return;
    const QString name = ConfigNameText.text();
    if (!name.trimmed().isEmpty()) {
        item()->Name = name.toStdString();
        LabelNameText.setText(name);
    }
    NotifyParent(false);
    CloseConfigPanel();
}

void CostItemSlot::Discard()
{
    ConfigNameText.setText(QString());
    CloseConfigPanel();
}

void CostItemSlot::CleanEntity()
{
    NotifyParent(true);
    CloseConfigPanel();
}

void CostItemSlot::DelteItem_BTN()
{
    if (_parent && item())
        _parent->DeleteItem(_index, item()->Id, item()->QType);
    wipeObject();
}

void CostItemSlot::MoveItemUp()
{
    if (_parent)
        _parent->MoveItem(false, _index);
}

void CostItemSlot::MoveItemDown()
{
    if (_parent)
        _parent->MoveItem(true, _index);
}

// A pooled row comes back folded, with its configuration panel closed.
void CostItemSlot::wipeObject()
{
    if (_infoShown)
        ShowInfoPanel();
    if (_configShown)
        CloseConfigPanel();
    _index = 0;
    platform::ScreenObject self;
    self.bind(this);
    self.setAsLastSibling();
    setActive(false);
}
