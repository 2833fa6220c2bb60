#pragma once

#include "core/CandleEntity.h"
#include "core/CostEntityType.h"
#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "data/SavedSheet.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"
#include "screens/rows/CostRowList.h"
#include "screens/sheets/SavedSheetsPanel.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the two list screens (cost, blend) share: the rows of the sheet's
// items (PairsPanels holds the row of the k-th item at position k, at most
// 20), the add button, the screen's menu and explanation, the saved-sheets
// dialog and the message line. The operations a row reports (MoveItem,
// DeleteItem, UpdateItem) are carried out here. Each screen keeps its own
// sheet and tells this base its items, its currency and what differs.
class ListScreen : public platform::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *scrollPanel READ get_scrollPanel WRITE set_scrollPanel)
    Q_PROPERTY(QQuickItem *addItemButton READ get_addItemButton WRITE set_addItemButton)
    // The menu and the explanation are set once their loaders make them.
    Q_PROPERTY(QQuickItem *menuPanel READ get_menuPanel WRITE set_menuPanel)
    Q_PROPERTY(QQuickItem *infoPanel READ get_infoPanel WRITE set_infoPanel)
    Q_PROPERTY(SavedSheetsPanel *sheetsPanel MEMBER SheetsPanel)
    // The look: the message line shows only while it has something to say.
    Q_PROPERTY(bool messageShown READ isMessageShown NOTIFY messageShownChanged)
    // The saved sheet on screen (empty: never saved nor opened) and whether
    // the screen differs from it; a sheet whose saved copy was deleted is
    // unsaved without a name.
    Q_PROPERTY(QString openSheetName READ openSheetName NOTIFY openSheetChanged)
    Q_PROPERTY(bool sheetUnsaved READ isSheetUnsaved NOTIFY openSheetChanged)
    // The offer to take the last clearing, opening or deletion back.
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)
    Q_PROPERTY(bool undoShown READ isUndoShown NOTIFY undoChanged)
    CANDLE_WIDGET(ScreenObject, ScrollPanel, scrollPanel)
    CANDLE_WIDGET(ScreenObject, AddItemButton, addItemButton)
    CANDLE_WIDGET(ScreenObject, MenuPanel, menuPanel)
    CANDLE_WIDGET(ScreenObject, InfoPanel, infoPanel)

public:
    static constexpr int PoolSize = 20;
    // How long the undo offer shows once nothing holds it.
    static constexpr double UndoSeconds = 6;

    // Saves the sheet on screen and opens saved ones in its place.
    SavedSheetsPanel *SheetsPanel = nullptr;

    CostRowList PairsPanels{PoolSize};

    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void ShowMenu();
    Q_INVOKABLE void ShowInfoPanel();
    Q_INVOKABLE void ShowSaveSheet();
    Q_INVOKABLE void ShowSavedSheets();
    Q_INVOKABLE virtual void Calculate() = 0;
    // Puts back what the offer names, exactly as it was.
    Q_INVOKABLE void Undo();
    Q_INVOKABLE void DismissUndo();
    // The offer stays while its bar has the keyboard or the pointer, and
    // runs its full time again once it has neither.
    Q_INVOKABLE void holdUndo(bool held);

    // isUp false moves toward the start of the list.
    void MoveItem(bool isUp, int index);
    void DeleteItem(int index, int id, CostEntityType type);
    // A row's item changed (setNew: the row asked for a fresh item).
    void UpdateItem(std::shared_ptr<CostItem> item, bool setNew, int index);

    int limit() const { return _limit; }
    // The number of set positions of PairsPanels.
    int pairCount() const { return PairsPanels.count(); }
    bool isMessageShown() const { return m_messageShown; }
    QString openSheetName() const { return m_open.name; }
    bool isSheetUnsaved() const { return m_open.unsaved; }
    QString undoText() const { return m_undoText; }
    bool isUndoShown() const { return bool(m_undo); }

signals:
    void messageShownChanged();
    void openSheetChanged();
    void undoChanged();

protected:
    explicit ListScreen(QQuickItem *parent = nullptr);

    // The items of the sheet on screen, null while there is none.
    virtual CostItemList *sheetItems() = 0;
    virtual CostValuteEnum sheetCurrency() const = 0;
    // The row kind of each kind of item (item type, pool tag, template).
    virtual std::vector<CostRowList::RowKind> rowKinds() const = 0;
    // The item a row's "clear" puts in place of `item`: a new item of its kind
    // (with the kind's defaults) in its units.
    virtual std::shared_ptr<CostItem> freshItem(const CostItem &item) const;
    // The sheet on screen as the saved-sheets dialog stores it; none while there is none.
    virtual std::optional<SavedSheet> snapshot() const = 0;
    // A sheet the dialog opened, to show in place of the one on screen.
    virtual void openSavedSheet(const SavedSheet &sheet) = 0;
    // Shows again a copy of the sheet on screen as it is now, whatever is
    // done to it in between.
    virtual std::function<void()> keepSheet() = 0;
    // The rows of a kind were added, removed or cleared.
    virtual void kindRowsChanged(CostEntityType /*type*/) {}
    // Closes the screen's dialogs when the screen closes.
    virtual void closeDialogs();
    void onLanguageChange() override;
    void awake() override;

    // Takes the given sheet, else keeps the one on screen or makes a new one;
    // true when the sheet on screen is another one now. A sheet holds at most
    // one item per row; items beyond that are dropped.
    template <class Sheet>
    bool takeSheet(std::shared_ptr<Sheet> &current, std::shared_ptr<Sheet> given) const
    {
        const bool replaced = given || !current;
        if (given)
            current = std::move(given);
        else if (!current)
            current = std::make_shared<Sheet>();
        if (int(current->CostItems.size()) > _limit)
            current->CostItems.resize(std::size_t(_limit));
        return replaced;
    }

    // A copy of sheet that shares no item (nor candle) with it.
    template <class Sheet>
    static std::shared_ptr<Sheet> copyOf(const Sheet &sheet)
    {
        auto copy = std::make_shared<Sheet>(sheet);
        for (std::shared_ptr<CostItem> &item : copy->CostItems) {
            if (item)
                item = std::make_shared<CostItem>(*item);
        }
        if constexpr (requires { copy->Candle; }) {
            if (copy->Candle)
                copy->Candle = std::make_shared<CandleEntity>(*copy->Candle);
        }
        return copy;
    }

    template <class Sheet>
    static std::optional<SavedSheet> snapshotOf(const std::shared_ptr<Sheet> &sheet)
    {
        if (!sheet)
            return std::nullopt;
        return SavedSheet::Of(*sheet);
    }

    // Shows one row per item, the pools registered first if they are not yet.
    void addPairs(const CostItemList &costItems);
    // Adds the item to the sheet and its row to the list; false (and the
    // sheet as it was) when the list is full or no row could be taken.
    bool appendItem(std::shared_ptr<CostItem> item);
    // The sheet's item takes the reported values and stays the one object
    // its row and pair edit; with setNew the row redraws itself from it.
    void setItem(const std::shared_ptr<CostItem> &item, int index, bool setNew);
    void refreshAddButton();
    void hideMenu();
    // Writes the message line; an empty message hides it.
    void showResponse(const platform::Label &label, const QString &message);

    // The end of each showing of a sheet: replaced (see takeSheet) starts it
    // as a sheet never saved, as it is now.
    void sheetPlaced(bool replaced);
    // After each change of the sheet: an undo offer ends (it would take this
    // change back too), and the sheet is compared with its saved copy.
    void sheetChanged();
    // Runs replace, which puts another sheet on screen; when the sheet it
    // replaces holds unsaved work, Undo is offered under done.
    void replaceSheet(const QString &done, const std::function<void()> &replace);

    const int _limit = 20;

private:
    // The saved sheet the screen shows, and the values it was saved with.
    struct OpenSheet {
        std::int64_t id = 0;
        QString name;
        std::optional<SavedSheet> saved;
        bool unsaved = false;
    };
    // What Undo puts back: the sheet, the open sheet and which rows were folded out.
    std::function<void()> keepScreen();
    void makePools();
    void offerUndo(const QString &text, std::function<void()> undo);
    void startUndoTime();
    bool holdsUnsavedWork() const;
    void setOpenSheet(OpenSheet open);
    void refreshUnsaved();
    void connectSheetsPanel();
    void sheetOpened(const SavedSheet &sheet);
    void sheetSaved(const SavedSheet &saved);
    void sheetRenamed(std::int64_t id, const QString &name);
    void sheetDeleted(std::int64_t id);
    bool isItemIndex(int index);

    bool _poolsetted = false;
    bool m_menuShown = false;
    bool m_infoShown = false;
    bool m_messageShown = false;
    OpenSheet m_open;
    std::function<void()> m_undo;
    QString m_undoText;
    int m_undoTimer = 0;
    bool m_undoHeld = false;
};
