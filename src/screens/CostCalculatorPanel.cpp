#include "screens/CostCalculatorPanel.h"

#include "platform/ObjectPooler.h"
#include "core/Calcs.h"
#include "core/ListUtils.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "screens/cost/CostWeightSlot.h"

namespace {

// The row kind of an item follows its kind, so wax and fragrance oil always
// get a weight row.
CostItemType rowKindOf(const CostItem &item)
{
    return Utils::CostEntityToItemType(item.QType);
}

void wipeRow(QQuickItem *panel)
{
    if (auto *slot = qobject_cast<CostItemSlot *>(panel))
        slot->wipeObject();
}

} // namespace

CostCalculatorPanel::CostCalculatorPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

int CostCalculatorPanel::pairCount() const
{
    int n = 0;
    for (const auto &pair : PairsPanels)
        n += pair ? 1 : 0;
    return n;
}

void CostCalculatorPanel::SetPanel(std::shared_ptr<CostFactsheet> costFactsheet)
{
    if (costFactsheet)
        _factsheet = std::move(costFactsheet);
    else if (!_factsheet)
        _factsheet = std::make_shared<CostFactsheet>();
    // A sheet holds at most one item per row; kinds listed beyond that are dropped.
    if (int(_factsheet->CostItems.size()) > _limit)
        _factsheet->CostItems.resize(std::size_t(_limit));
    PricePerCandleValuteText.setText(StringConvert::ToString(_factsheet->CostValute));
    setCandle(_factsheet->Candle);
    addPairs(_factsheet->CostItems);
    checkPercentage(CostEntityType::W_Wax);
    checkPercentage(CostEntityType::W_FragranceOils);
    refreshAddButton();
    Calculate();
    setActive(true);
}

void CostCalculatorPanel::ClosePanel()
{
    hide(MenuPanel, _menuShown);
    hide(InfoPanel, _infoShown);
    if (AddItemPanel && AddItemPanel->isVisible())
        AddItemPanel->Close();
    setActive(false);
}

void CostCalculatorPanel::setCandle(const std::shared_ptr<CandleEntity> &candle)
{
    if (Candle_O)
        Candle_O->SetSlot(this, candle, _factsheet->CostValute);
}

void CostCalculatorPanel::registerPools()
{
    ObjectPooler *pooler = ObjectPooler::Instance();
    if (_poolsetted || !pooler)
        return;
    pooler->AddPool(Pool{slotItemWeightString, WeightSlotTemplate, PoolSize}, ScrollPanel.item());
    pooler->AddPool(Pool{slotItemQuantityString, QuantitySlotTemplate, PoolSize}, ScrollPanel.item());
    _poolsetted = true;
}

const QString &CostCalculatorPanel::tagOf(CostItemType rowKind) const
{
    return rowKind == CostItemType::Weight ? slotItemWeightString : slotItemQuantityString;
}

QQuickItem *CostCalculatorPanel::spawnRow(CostItemType rowKind)
{
    ObjectPooler *pooler = ObjectPooler::Instance();
    if (!pooler)
        return nullptr;
    return pooler->SpawnFromPool(tagOf(rowKind), QVector3D(), QQuaternion(), ScrollPanel.item());
}

void CostCalculatorPanel::returnRow(const CostPanelPair &pair)
{
    ObjectPooler *pooler = ObjectPooler::Instance();
    if (!pair.Panel || !pair.Item || !pooler || !pooler->poolDictionery)
        return;
    wipeRow(pair.Panel);
    (*pooler->poolDictionery)[tagOf(rowKindOf(*pair.Item))].emplace_back(pair.Panel);
    pair.Panel->setVisible(false);
}

void CostCalculatorPanel::addPairs(const CostItemList &costItems)
{
    registerPools();
    for (const auto &pair : PairsPanels) {
        if (pair)
            returnRow(*pair);
    }
    PairsPanels = {};
    const int count = std::min(int(costItems.size()), _limit);
    for (int k = 0; k < count; ++k) {
        const std::shared_ptr<CostItem> &item = costItems[std::size_t(k)];
        if (!item)
            continue;
        if (QQuickItem *row = spawnRow(rowKindOf(*item)))
            placeRow(row, k, item);
    }
}

void CostCalculatorPanel::placeRow(QQuickItem *row, int index, std::shared_ptr<CostItem> item)
{
    PairsPanels[std::size_t(index)] =
        std::make_shared<CostPanelPair>(index, row, std::move(item), this, _factsheet->CostValute);
    row->setVisible(true);
    platform::ScreenObject rowObject;
    rowObject.bind(row);
    rowObject.setSiblingIndex(index);
}

void CostCalculatorPanel::AddItem(CostEntityType type)
{
    if (type == CostEntityType::None || !_factsheet)
        return;
    const int index = pairCount();
    if (index >= _limit)
        return;
    QQuickItem *row = spawnRow(Utils::CostEntityToItemType(type));
    if (!row)
        return;
    _factsheet->CostItems.push_back(std::make_shared<CostItem>(0, type));
    placeRow(row, index, std::make_shared<CostItem>(0, type));
    refreshAddButton();
    checkPercentage(type);
}

void CostCalculatorPanel::DeleteItem(int index, int /*id*/, CostEntityType type)
{
    if (!_factsheet || index < 0 || index >= int(_factsheet->CostItems.size()))
        return;
    _factsheet->CostItems.erase(_factsheet->CostItems.begin() + index);
    if (const std::shared_ptr<CostPanelPair> removed = PairsPanels[std::size_t(index)])
        returnRow(*removed);
    const int count = int(_factsheet->CostItems.size());
    for (int k = index; k < count; ++k) {
        PairsPanels[std::size_t(k)] = PairsPanels[std::size_t(k + 1)];
        if (PairsPanels[std::size_t(k)])
            PairsPanels[std::size_t(k)]->ChangeIndex(k, false);
    }
    PairsPanels[std::size_t(count)] = nullptr;
    Calculate();
    refreshAddButton();
    checkPercentage(type);
}

void CostCalculatorPanel::MoveItem(bool isUp, int index)
{
    const int n = pairCount();
    const int target = isUp ? index + 1 : index - 1;
    if (index < 0 || index > n - 1 || target < 0 || target > n - 1)
        return;
    tempPair1 = PairsPanels[std::size_t(index)];
    tempPair2 = PairsPanels[std::size_t(target)];
    tempPair1->ChangeIndex(target, false);
    tempPair2->ChangeIndex(index, false);
    PairsPanels[std::size_t(target)] = tempPair1;
    PairsPanels[std::size_t(index)] = tempPair2;
    ListUtils::Swap(_factsheet->CostItems, index, target);
}

void CostCalculatorPanel::UpdateItem(std::shared_ptr<CostItem> item, bool setNew, int index)
{
    if (!item || !_factsheet || index < 0 || index >= int(_factsheet->CostItems.size()))
        return;
    if (setNew) {
        // The constructor gives the defaults of the kind (the configured rate for labour).
        auto fresh = std::make_shared<CostItem>(item->Id, item->QType);
        fresh->ItemType = item->ItemType;
        fresh->WeightValute = item->WeightValute;
        fresh->LabelWeightValute = item->LabelWeightValute;
        item = std::move(fresh);
    }
    setItem(item, index, setNew);
    // A cleared share is 0: the kind's rows show and hold their shares again
    // (a lone row is back at 100 %), instead of showing a share the sheet lost.
    if (setNew)
        checkPercentage(item->QType);
    Calculate();
}

void CostCalculatorPanel::setItem(const std::shared_ptr<CostItem> &item, int index, bool setNew)
{
    for (const auto &pair : PairsPanels) {
        if (pair && pair->Index == index) {
            pair->ChangeItem(item, setNew, false);
            break;
        }
    }
    if (const std::shared_ptr<CostItem> &sheetItem = _factsheet->CostItems[std::size_t(index)])
        sheetItem->SetItem(*item);
}

void CostCalculatorPanel::checkPercentage(CostEntityType wType)
{
    if (wType != CostEntityType::W_Wax && wType != CostEntityType::W_FragranceOils)
        return;
    int n = 0;
    for (const auto &pair : PairsPanels)
        n += pair && pair->Item && pair->Item->QType == wType ? 1 : 0;
    for (std::size_t k = 0; k < PairsPanels.size(); ++k) {
        const std::shared_ptr<CostPanelPair> pair = PairsPanels[k];
        if (!pair || !pair->Item || pair->Item->QType != wType)
            continue;
        if (auto *slot = qobject_cast<CostWeightSlot *>(pair->Panel))
            slot->SetAsOnly(n < 2);
    }
}

void CostCalculatorPanel::Calculate()
{
    if (!_factsheet || !Candle_O)
        return;
    tempCandle = Candle_O->GetStats();
    if (!tempCandle)
        return;
    _factsheet->Candle = tempCandle;
    const bool oilsFull = _factsheet->IsFullPercentage(CostEntityType::W_FragranceOils);
    const bool waxFull = _factsheet->IsFullPercentage(CostEntityType::W_Wax);
    if (oilsFull && waxFull) {
        isZero = false;
        tempPrice = Calcs::CalculateCandleCost(*_factsheet);
        setResponseMessage("");
    } else {
        tempPrice = 0;
        isZero = true;
        setResponseMessage(!oilsFull ? "Please allocate 100% of FO" : "Please allocate 100% of wax");
    }
    tempCandle->Price = tempPrice;
    CostPerCandle.setText(NumberText::Format(tempPrice, "0.##"));
    if (detailsPanel)
        detailsPanel->SetPanel(isZero, _factsheet->GetEntities(CostEntityType::W_Wax),
                               _factsheet->GetEntities(CostEntityType::W_FragranceOils), *tempCandle,
                               _factsheet->CostValute);
}

void CostCalculatorPanel::setResponseMessage(const std::string &message)
{
    ResponseMessageText.setText(message);
}

void CostCalculatorPanel::refreshAddButton()
{
    const int count = _factsheet ? int(_factsheet->CostItems.size()) : 0;
    AddItemButton.setActive(count < _limit);
}

void CostCalculatorPanel::toggle(platform::ScreenObject &panel, bool &shown)
{
    shown = !shown;
    panel.setActive(shown);
}

void CostCalculatorPanel::hide(platform::ScreenObject &panel, bool &shown)
{
    shown = false;
    panel.setActive(false);
}

void CostCalculatorPanel::ShowMenu()
{
    toggle(MenuPanel, _menuShown);
}

void CostCalculatorPanel::ShowInfoPanel()
{
    toggle(InfoPanel, _infoShown);
}

// Stays empty until the scene holds the kind chooser, which answers through
// StartBuildedReport.
void CostCalculatorPanel::BuildNewReport()
{
}

void CostCalculatorPanel::StartBuildedReport(const std::vector<CostEntityType> &entities)
{
    SetPanel(std::make_shared<CostFactsheet>(entities));
    hide(MenuPanel, _menuShown);
}

void CostCalculatorPanel::NewFactsheet()
{
    hide(MenuPanel, _menuShown);
    SetPanel(std::make_shared<CostFactsheet>());
}

void CostCalculatorPanel::ShowAddItemPanel()
{
    if (_factsheet && int(_factsheet->CostItems.size()) < _limit && AddItemPanel)
        AddItemPanel->ShowPanel(this);
}

// Will open the recipe sheet for a sheet with complete shares (the message
// line names what is missing); the scene holds no recipe sheet yet.
void CostCalculatorPanel::ShowReceipePage()
{
}
