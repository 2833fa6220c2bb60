#include "screens/rows/ListScreen.h"

#include "core/ListUtils.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "screens/rows/FoldingItemRow.h"

#include <QTimer>

#include <vector>

namespace {

// A screen's own overlays (its menu, its explanation) are shown and hidden
// here, with the shown state the screen keeps for them. An overlay not made
// yet stays hidden, so its state is still right once it is made.
void toggleOverlay(platform::ScreenObject &panel, bool &shown)
{
    if (!panel)
        return;
    shown = !shown;
    panel.setActive(shown);
}

void hideOverlay(platform::ScreenObject &panel, bool &shown)
{
    shown = false;
    panel.setActive(false);
}

} // namespace

ListScreen::ListScreen(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
    connect(&PairsPanels, &CostRowList::UpdateItem, this, &ListScreen::UpdateItem);
    connect(&PairsPanels, &CostRowList::DeleteItem, this, &ListScreen::DeleteItem);
    connect(&PairsPanels, &CostRowList::MoveItem, this, &ListScreen::MoveItem);
}

void ListScreen::ClosePanel()
{
    DismissUndo();
    hideOverlay(MenuPanel, m_menuShown);
    hideOverlay(InfoPanel, m_infoShown);
    closeDialogs();
    setActive(false);
}

void ListScreen::closeDialogs()
{
    if (SheetsPanel && SheetsPanel->isVisible())
        SheetsPanel->Close();
}

// The rows write their own texts; the screen names them and writes its result.
void ListScreen::onLanguageChange()
{
    PairsPanels.refreshSpokenNames();
    Calculate();
}

void ListScreen::ShowMenu()
{
    toggleOverlay(MenuPanel, m_menuShown);
}

void ListScreen::hideMenu()
{
    hideOverlay(MenuPanel, m_menuShown);
}

void ListScreen::ShowInfoPanel()
{
    toggleOverlay(InfoPanel, m_infoShown);
}

void ListScreen::awake()
{
    // In the running app the screen is made after the launch's first frame;
    // its pooled rows follow in a later turn of the event loop, so that the
    // screen's first opening does not make them. Tests make them then.
    if (platform().runtime().mode() == platform::Runtime::Mode::Real)
        QTimer::singleShot(0, this, &ListScreen::makePools);
}

void ListScreen::makePools()
{
    if (!_poolsetted)
        _poolsetted = PairsPanels.registerPools(ScrollPanel.item(), rowKinds());
}

void ListScreen::addPairs(const CostItemList &costItems)
{
    makePools();
    PairsPanels.clear();
    for (const std::shared_ptr<CostItem> &item : costItems)
        PairsPanels.append(item, sheetCurrency());
}

// The row edits the sheet's own new item.
bool ListScreen::appendItem(std::shared_ptr<CostItem> item)
{
    CostItemList *items = sheetItems();
    if (!items || pairCount() >= _limit)
        return false;
    items->push_back(item);
    if (!PairsPanels.append(std::move(item), sheetCurrency())) {
        items->pop_back();
        return false;
    }
    refreshAddButton();
    sheetChanged();
    return true;
}

bool ListScreen::isItemIndex(int index)
{
    const CostItemList *items = sheetItems();
    return items && index >= 0 && index < int(items->size());
}

void ListScreen::MoveItem(bool isUp, int index)
{
    const int n = pairCount();
    const int target = isUp ? index + 1 : index - 1;
    if (!sheetItems() || index < 0 || index > n - 1 || target < 0 || target > n - 1)
        return;
    PairsPanels.swap(index, target);
    ListUtils::Swap(*sheetItems(), index, target);
    sheetChanged();
}

void ListScreen::DeleteItem(int index, int /*id*/, CostEntityType type)
{
    if (!isItemIndex(index))
        return;
    CostItemList &items = *sheetItems();
    const QString name = PairsPanels[std::size_t(index)] && PairsPanels[std::size_t(index)]->Panel
        ? PairsPanels[std::size_t(index)]->Panel->ownName()
        : QString();
    std::function<void()> undo = keepScreen();
    items.erase(items.begin() + index);
    PairsPanels.remove(index);
    Calculate();
    refreshAddButton();
    kindRowsChanged(type);
    offerUndo(tr("Deleted “%1”").arg(name), std::move(undo));
}

void ListScreen::UpdateItem(std::shared_ptr<CostItem> item, bool setNew, int index)
{
    if (!item || !isItemIndex(index))
        return;
    if (setNew)
        item = freshItem(*item);
    setItem(item, index, setNew);
    if (setNew)
        kindRowsChanged(item->QType);
    Calculate();
}

std::shared_ptr<CostItem> ListScreen::freshItem(const CostItem &item) const
{
    auto fresh = std::make_shared<CostItem>(item.Id, item.QType);
    fresh->ItemType = item.ItemType;
    fresh->WeightValute = item.WeightValute;
    fresh->LabelWeightValute = item.LabelWeightValute;
    return fresh;
}

void ListScreen::setItem(const std::shared_ptr<CostItem> &item, int index, bool setNew)
{
    const std::shared_ptr<CostItem> sheetItem = (*sheetItems())[std::size_t(index)];
    if (!sheetItem)
        return;
    sheetItem->SetItem(*item);
    PairsPanels.changeItem(index, sheetItem, setNew);
}

void ListScreen::refreshAddButton()
{
    const CostItemList *items = sheetItems();
    const int count = items ? int(items->size()) : 0;
    AddItemButton.setActive(count < _limit);
}

void ListScreen::showResponse(const platform::Label &label, const QString &message)
{
    label.setText(message);
    if (m_messageShown != !message.isEmpty()) {
        m_messageShown = !message.isEmpty();
        emit messageShownChanged();
    }
}

void ListScreen::ShowSaveSheet()
{
    hideMenu();
    if (!SheetsPanel)
        return;
    connectSheetsPanel();
    if (const std::optional<SavedSheet> sheet = snapshot())
        SheetsPanel->ShowSave(*sheet, m_open.id, m_open.name);
}

void ListScreen::ShowSavedSheets()
{
    hideMenu();
    if (!SheetsPanel)
        return;
    connectSheetsPanel();
    SheetsPanel->setRowLimit(_limit);
    SheetsPanel->ShowList();
}

void ListScreen::connectSheetsPanel()
{
    connect(SheetsPanel, &SavedSheetsPanel::SheetOpened, this, &ListScreen::sheetOpened, Qt::UniqueConnection);
    connect(SheetsPanel, &SavedSheetsPanel::SheetSaved, this, &ListScreen::sheetSaved, Qt::UniqueConnection);
    connect(SheetsPanel, &SavedSheetsPanel::SheetRenamed, this, &ListScreen::sheetRenamed, Qt::UniqueConnection);
    connect(SheetsPanel, &SavedSheetsPanel::SheetDeleted, this, &ListScreen::sheetDeleted, Qt::UniqueConnection);
}

void ListScreen::sheetOpened(const SavedSheet &sheet)
{
    const QString name = QString::fromStdString(sheet.Name);
    replaceSheet(tr("Opened “%1”").arg(name), [&] { openSavedSheet(sheet); });
    OpenSheet open = m_open;
    open.id = sheet.Id;
    open.name = name;
    setOpenSheet(std::move(open));
}

void ListScreen::sheetSaved(const SavedSheet &saved)
{
    setOpenSheet({saved.Id, QString::fromStdString(saved.Name), saved, false});
}

void ListScreen::sheetRenamed(std::int64_t id, const QString &name)
{
    if (id == 0 || id != m_open.id)
        return;
    OpenSheet open = m_open;
    open.name = name;
    setOpenSheet(std::move(open));
}

// The screen keeps what it shows; only its saved copy is gone.
void ListScreen::sheetDeleted(std::int64_t id)
{
    if (id == 0 || id != m_open.id)
        return;
    setOpenSheet({0, QString(), std::nullopt, true});
}

void ListScreen::setOpenSheet(OpenSheet open)
{
    const bool changed = open.id != m_open.id || open.name != m_open.name || open.unsaved != m_open.unsaved;
    m_open = std::move(open);
    if (changed)
        emit openSheetChanged();
}

void ListScreen::sheetPlaced(bool replaced)
{
    if (replaced)
        setOpenSheet({0, QString(), snapshot(), false});
    else
        refreshUnsaved();
}

void ListScreen::sheetChanged()
{
    DismissUndo();
    refreshUnsaved();
}

void ListScreen::refreshUnsaved()
{
    if (m_open.id == 0)
        return;
    // Runs after every change: only the mark is written, the saved copy
    // stays where it is.
    const std::optional<SavedSheet> now = snapshot();
    const bool unsaved = !now || !m_open.saved || !now->sameContent(*m_open.saved);
    if (unsaved != m_open.unsaved) {
        m_open.unsaved = unsaved;
        emit openSheetChanged();
    }
}

// A sheet never saved holds work once it differs from how it was started.
bool ListScreen::holdsUnsavedWork() const
{
    if (m_open.unsaved)
        return true;
    if (m_open.id != 0)
        return false;
    const std::optional<SavedSheet> now = snapshot();
    return now && (!m_open.saved || !now->sameContent(*m_open.saved));
}

void ListScreen::replaceSheet(const QString &done, const std::function<void()> &replace)
{
    std::function<void()> undo = holdsUnsavedWork() ? keepScreen() : nullptr;
    replace();
    if (undo)
        offerUndo(done, std::move(undo));
    else
        DismissUndo();
}

std::function<void()> ListScreen::keepScreen()
{
    std::vector<bool> folded;
    for (int k = 0; k < pairCount(); ++k) {
        const auto *row = qobject_cast<const FoldingItemRow *>(PairsPanels[std::size_t(k)]->Panel.data());
        folded.push_back(row && row->isInfoPanelShown());
    }
    return [this, sheet = keepSheet(), open = m_open, folded] {
        sheet();
        setOpenSheet(open);
        for (int k = 0; k < pairCount() && k < int(folded.size()); ++k) {
            auto *row = qobject_cast<FoldingItemRow *>(PairsPanels[std::size_t(k)]->Panel.data());
            if (row && folded[std::size_t(k)] && !row->isInfoPanelShown())
                row->ShowInfoPanel();
        }
    };
}

void ListScreen::offerUndo(const QString &text, std::function<void()> undo)
{
    m_undo = std::move(undo);
    m_undoText = text;
    startUndoTime();
    emit undoChanged();
}

void ListScreen::startUndoTime()
{
    runtime().cancel(m_undoTimer);
    m_undoTimer = runtime().after(this, UndoSeconds, [this] {
        m_undoTimer = 0;
        if (!m_undoHeld)
            DismissUndo();
    });
}

void ListScreen::holdUndo(bool held)
{
    m_undoHeld = held;
    if (!held && m_undo && m_undoTimer == 0)
        startUndoTime();
}

void ListScreen::Undo()
{
    if (!m_undo)
        return;
    const std::function<void()> undo = m_undo;
    DismissUndo();
    undo();
}

void ListScreen::DismissUndo()
{
    runtime().cancel(m_undoTimer);
    m_undoTimer = 0;
    const bool shown = bool(m_undo);
    m_undo = nullptr;
    m_undoText.clear();
    if (shown)
        emit undoChanged();
}
