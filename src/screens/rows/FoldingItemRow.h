#pragma once

#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "platform/Widgets.h"
#include "screens/rows/ItemRow.h"

#include <QString>

#include <memory>

// A list row whose face folds out an information panel with the item's
// inputs and opens a configuration panel to rename or clear the item; it
// moves and deletes itself and reports through ItemRow's signals. A row kind
// keeps its own item field and fills its own widgets.
class FoldingItemRow : public ItemRow {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *labelNameText READ get_labelNameText WRITE set_labelNameText)
    Q_PROPERTY(QQuickItem *infoPanel_O READ get_infoPanel_O WRITE set_infoPanel_O)
    Q_PROPERTY(QQuickItem *configNameText READ get_configNameText WRITE set_configNameText)
    // The look: the row's height (the view gives the folded one), and which
    // of its panels show.
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    Q_PROPERTY(bool infoShown READ isInfoPanelShown NOTIFY infoShownChanged)
    Q_PROPERTY(bool configShown READ isConfigPanelShown NOTIFY configShownChanged)
    // Whether the row has been bound to an item: the view makes its fold-out
    // inputs then, before the item is written into them.
    Q_PROPERTY(bool inUse READ isInUse NOTIFY inUseChanged)
    // Whether the fold-out inputs are wanted: the view makes them when this
    // turns true (the row's first unfold) and keeps them; the row then writes
    // its item into them.
    Q_PROPERTY(bool inputsMade READ areInputsMade NOTIFY inputsMadeChanged)
    CANDLE_WIDGET(Label, LabelNameText, labelNameText)
    CANDLE_WIDGET(ScreenObject, InfoPanel_O, infoPanel_O)
    CANDLE_WIDGET(TextInput, ConfigNameText, configNameText)

public:
    void SetSlot(std::shared_ptr<CostItem> item, CostValuteEnum valute, int index) override;
    void Reset(std::shared_ptr<CostItem> item) override;
    void wipeObject() override;

    Q_INVOKABLE void ShowInfoPanel();
    Q_INVOKABLE void ShowConfigPanel();
    Q_INVOKABLE void CloseConfigPanel();
    Q_INVOKABLE void Apply();
    Q_INVOKABLE void Discard();
    Q_INVOKABLE void CleanEntity();
    Q_INVOKABLE void DelteItem_BTN();
    Q_INVOKABLE void MoveItemUp();
    Q_INVOKABLE void MoveItemDown();

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    bool isInfoPanelShown() const { return m_infoShown; }
    bool isConfigPanelShown() const { return m_configShown; }
    bool isInUse() const { return m_inUse; }
    bool areInputsMade() const { return m_inputsMade; }
    // Has the view make the fold-out inputs, if they are not made yet, and
    // writes the item into them.
    void makeInputs();

signals:
    void itemBound();
    void rowHeightChanged();
    void infoShownChanged();
    void configShownChanged();
    void inUseChanged();
    void inputsMadeChanged();

protected:
    explicit FoldingItemRow(QQuickItem *parent = nullptr);

    virtual void setEntity(std::shared_ptr<CostItem> item) = 0;
    // Writes the item into the row; refill is a Reset, which keeps what a
    // fresh item must not overwrite. Writes into inputs are not read back.
    virtual void fill(bool refill) = 0;
    // Writes the item into the fold-out inputs, just made.
    virtual void fillInputs() = 0;

    void NotifyParent(bool setNew);
    void onLanguageChange() override;

    CostValuteEnum _cValute = CostValuteEnum::Euro;
    bool _isSetted = false;

private:
    void lookUpBoxes();
    void followInfoPanelHeight();
    void setConfigShown(bool shown);

    platform::LayoutBox _infoRecTransform;
    float _objectSize = 0;
    qreal m_rowHeight = 0;
    bool m_infoShown = false;
    bool m_configShown = false;
    bool m_inUse = false;
    bool m_inputsMade = false;
};
