#include "screens/mix/MixIngredientsPanel.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/ResourceManager.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "data/KindNames.h"
#include "screens/mix/MixSlot.h"

MixIngredientsPanel::MixIngredientsPanel(QQuickItem *parent)
    : ListScreen(parent)
{}

void MixIngredientsPanel::SetPanel(std::shared_ptr<MixFactsheet> mixFactsheet)
{
    const bool replaced = takeSheet(_factsheet, std::move(mixFactsheet));
    const std::string symbol = StringConvert::ToString(_factsheet->CostValute);
    TotalCostValute.setText(symbol);
    MixTotalCostValute.setText(symbol);
    MixTotalWeightValute.setText(StringConvert::ToString(_factsheet->CostWeightValute));
    showBatchWeight();
    TotalWeightValute.setText(StringConvert::ToString(_factsheet->ResultWeightValute));
    // The kind button names the kind of the sheet on screen, also of a new one.
    showKind();
    addPairs(_factsheet->CostItems);
    refreshAddButton();
    Calculate();
    sheetPlaced(replaced);
    setActive(true);
}

void MixIngredientsPanel::onLanguageChange()
{
    ListScreen::onLanguageChange();
    if (_factsheet)
        showKind();
}

// Written without being read back: the input keeps a text that reads as the
// batch weight (what the user typed), else shows the weight.
void MixIngredientsPanel::showBatchWeight()
{
    float typed = 0;
    if (NumberText::TryParseSingle(TotalWeightValueText.textUtf8(), typed) && double(typed) == _factsheet->ResultValue)
        return;
    m_showingBatchWeight = true;
    TotalWeightValueText.setText(NumberText::Format(_factsheet->ResultValue, "0.##"));
    m_showingBatchWeight = false;
}

void MixIngredientsPanel::showKind()
{
    WeightTypeButtonText.setText(KindNames::mixLabel(_factsheet->MixWeightType));
    emit kindChanged();
}

QString MixIngredientsPanel::kindIcon() const
{
    if (!_factsheet)
        return QString();
    return platform::pictureUrl(ResourceManager::GetSprite(_factsheet->MixWeightType).path);
}

std::vector<CostRowList::RowKind> MixIngredientsPanel::rowKinds() const
{
    return {{CostItemType::Weight, slotItemWeightString, MixOilTemplate}};
}

// The new share is 0 %, so the sum of the shares and what the screen shows
// stay as they are.
void MixIngredientsPanel::AddItem()
{
    if (_factsheet)
        appendItem(std::make_shared<CostItem>(0, _factsheet->MixWeightType));
}

// Blank: nothing of what was typed, not even the kind's defaults.
std::shared_ptr<CostItem> MixIngredientsPanel::freshItem(const CostItem &item) const
{
    std::shared_ptr<CostItem> blank = ListScreen::freshItem(item);
    blank->Price = blank->Count = blank->Weight = blank->WeightInMix = blank->Percentage = 0;
    return blank;
}

// Summed in list order and compared exactly: 33.3 + 33.4 + 33.3 is not 100.
bool MixIngredientsPanel::havePerc() const
{
    double sum = 0;
    for (const std::shared_ptr<CostItem> &item : _factsheet->CostItems) {
        if (item)
            sum += item->Percentage;
    }
    return sum == 100;
}

void MixIngredientsPanel::Calculate()
{
    if (!_factsheet)
        return;
    if (!havePerc()) {
        showResponse(ResponseMessage, tr("Please enter 100%"));
        MixTotalValueText.setText("0.00");
        TotalCostValue.setText("0.00");
        sheetChanged();
        return;
    }
    showResponse(ResponseMessage, QString());
    for (int k = 0; k < PairsPanels.capacity(); ++k) {
        const std::shared_ptr<CostPanelPair> &pair = PairsPanels[std::size_t(k)];
        if (!pair)
            break;
        const std::shared_ptr<CostItem> item = pair->Item;
        if (!item)
            continue;
        item->WeightInMix = Calcs::GetWeightInMix(item->LabelWeightValute, item->Percentage,
                                                  _factsheet->ResultWeightValute, _factsheet->ResultValue);
        // The weight in the blend is all the calculation changes in a row.
        if (auto *row = qobject_cast<MixSlot *>(pair->Panel))
            row->ShowWeightInMix();
    }
    calculateMixCost();
    sheetChanged();
}

// Each ingredient's price per unit, weighted by its share.
void MixIngredientsPanel::calculateMixCost()
{
    tempMixTotalCost = 0;
    tempMiPerWeight = 0;
    for (const std::shared_ptr<CostItem> &item : _factsheet->CostItems) {
        if (!item || item->Percentage == 0)
            continue;
        const double perUnit = item->PerUnit();
        tempMixTotalCost +=
            Calcs::ConvertCost(item->WeightValute, _factsheet->ResultWeightValute, perUnit) / (100 / item->Percentage);
        tempMiPerWeight +=
            Calcs::ConvertCost(item->WeightValute, _factsheet->CostWeightValute, perUnit) / (100 / item->Percentage);
    }
    MixTotalValueText.setText(NumberText::Format(tempMiPerWeight, "0.00"));
    TotalCostValue.setText(NumberText::Format(tempMixTotalCost * _factsheet->ResultValue, "0.00"));
}

void MixIngredientsPanel::OnMixTotalCostValuteChange()
{
    if (!_factsheet)
        return;
    _factsheet->CostWeightValute = Utils::GetNextWeightValute(_factsheet->CostWeightValute);
    MixTotalWeightValute.setText(StringConvert::ToString(_factsheet->CostWeightValute));
    Calculate();
}

// The batch weight keeps its number; only its unit changes.
void MixIngredientsPanel::OnTotalWeightValuteChange()
{
    if (!_factsheet)
        return;
    _factsheet->ResultWeightValute = Utils::GetNextWeightValute(_factsheet->ResultWeightValute);
    TotalWeightValute.setText(StringConvert::ToString(_factsheet->ResultWeightValute));
    Calculate();
}

// Read in single precision, as typed; a text that does not parse is 0.
void MixIngredientsPanel::OnTotalWeightChange()
{
    if (!_factsheet || m_showingBatchWeight)
        return;
    _factsheet->ResultValue = double(NumberText::ParseSingle(TotalWeightValueText.textUtf8()));
    Calculate();
}

void MixIngredientsPanel::NewFactsheet()
{
    hideMenu();
    replaceSheet(tr("Started a new blend"), [this] { SetPanel(std::make_shared<MixFactsheet>()); });
}

// The kind changes no result, so nothing is recalculated.
void MixIngredientsPanel::OnMixWeightTypeChange()
{
    if (!_factsheet)
        return;
    _factsheet->MixWeightType = _factsheet->MixWeightType == CostEntityType::W_FragranceOils
        ? CostEntityType::W_Wax
        : CostEntityType::W_FragranceOils;
    showKind();
    changeItemsType();
    sheetChanged();
}

void MixIngredientsPanel::changeItemsType()
{
    for (const std::shared_ptr<CostItem> &item : _factsheet->CostItems) {
        if (item)
            item->QType = _factsheet->MixWeightType;
    }
    // Redrawn only for the kind's icon: the values are unchanged.
    for (int k = 0; k < pairCount(); ++k) {
        if (const std::shared_ptr<CostItem> item = PairsPanels[std::size_t(k)]->Item) {
            item->QType = _factsheet->MixWeightType;
            PairsPanels.changeItem(k, item, true);
        }
    }
}

// An opened blend replaces the one on screen, as a new one does.
void MixIngredientsPanel::openSavedSheet(const SavedSheet &sheet)
{
    SetPanel(sheet.ToBlendSheet());
}

std::function<void()> MixIngredientsPanel::keepSheet()
{
    if (!_factsheet)
        return [] {};
    return [this, kept = copyOf(*_factsheet)] { SetPanel(copyOf(*kept)); };
}
