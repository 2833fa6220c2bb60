#include "screens/rows/FoldingItemRow.h"

FoldingItemRow::FoldingItemRow(QQuickItem *parent)
    : ItemRow(parent)
{}

void FoldingItemRow::lookUpBoxes()
{
    if (_infoRecTransform || !InfoPanel_O.item())
        return;
    _infoRecTransform.bind(InfoPanel_O.item());
    connect(InfoPanel_O.item(), &QQuickItem::heightChanged, this, &FoldingItemRow::followInfoPanelHeight);
}

// A folded-out panel that grows (a hint appears under an input) or shrinks
// takes the row with it, so it never runs into the next row.
void FoldingItemRow::followInfoPanelHeight()
{
    if (m_infoShown)
        setRowHeight(_objectSize + _infoRecTransform.height());
}

void FoldingItemRow::SetSlot(std::shared_ptr<CostItem> item, CostValuteEnum valute, int index)
{
    if (!item)
        return;
    if (!m_inUse) {
        m_inUse = true;
        emit inUseChanged();
    }
    _isSetted = false;
    lookUpBoxes();
    if (_objectSize == 0)
        _objectSize = float(m_rowHeight);
    _cValute = valute;
    setEntity(std::move(item));
    _index = index;
    fill(false);
    _isSetted = true;
    emit itemBound();
}

// The refill must not read its own half-written inputs back into the new item.
void FoldingItemRow::Reset(std::shared_ptr<CostItem> item)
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

void FoldingItemRow::onLanguageChange()
{
    if (item())
        Reset(item());
}

void FoldingItemRow::NotifyParent(bool setNew)
{
    if (item())
        emit UpdateItem(item(), setNew, _index);
}

void FoldingItemRow::setRowHeight(qreal height)
{
    if (m_rowHeight == height)
        return;
    m_rowHeight = height;
    emit rowHeightChanged();
}

// A row shows only its face until it is first unfolded: the inputs are made
// then, and written from the item, which holds every value the face, the
// sheet and its totals need.
void FoldingItemRow::makeInputs()
{
    if (m_inputsMade)
        return;
    m_inputsMade = true;
    emit inputsMadeChanged();
    if (!item())
        return;
    const bool wasSetted = _isSetted;
    _isSetted = false;
    fillInputs();
    _isSetted = wasSetted;
}

void FoldingItemRow::ShowInfoPanel()
{
    if (!m_infoShown)
        makeInputs();
    lookUpBoxes();
    if (m_infoShown) {
        setRowHeight(_objectSize);
    } else {
        CloseConfigPanel();
        setRowHeight(m_rowHeight + _infoRecTransform.height());
    }
    m_infoShown = !m_infoShown;
    emit infoShownChanged();
}

void FoldingItemRow::setConfigShown(bool shown)
{
    if (m_configShown == shown)
        return;
    m_configShown = shown;
    emit configShownChanged();
}

void FoldingItemRow::ShowConfigPanel()
{
    ConfigNameText.setText(QString());
    setConfigShown(true);
}

void FoldingItemRow::CloseConfigPanel()
{
    setConfigShown(false);
}

void FoldingItemRow::Apply()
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

void FoldingItemRow::Discard()
{
    ConfigNameText.setText(QString());
    CloseConfigPanel();
}

void FoldingItemRow::CleanEntity()
{
    NotifyParent(true);
    CloseConfigPanel();
}

void FoldingItemRow::DelteItem_BTN()
{
    if (item())
        emit DeleteItem(_index, item()->Id, item()->QType);
    wipeObject();
}

void FoldingItemRow::MoveItemUp()
{
    emit MoveItem(false, _index);
}

void FoldingItemRow::MoveItemDown()
{
    emit MoveItem(true, _index);
}

// A pooled row comes back folded, with its configuration panel closed.
void FoldingItemRow::wipeObject()
{
    if (m_infoShown)
        ShowInfoPanel();
    CloseConfigPanel();
    _index = 0;
    platform::ScreenObject self;
    self.bind(this);
    self.setAsLastSibling();
    setActive(false);
}
