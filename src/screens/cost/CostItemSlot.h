#pragma once

#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"
#include "screens/cost/ICostSlot.h"

#include <memory>

class CostCalculatorPanel;

// What the weight and quantity rows share: the face, the fold-out, the
// configuration panel, moving, deleting and reporting to the screen. A row
// kind keeps its own item field and fills its own inputs.
class CostItemSlot : public platform::SceneComponent, public ICostSlot {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *labelNameText READ get_labelNameText WRITE set_labelNameText)
    Q_PROPERTY(QQuickItem *labelValueText READ get_labelValueText WRITE set_labelValueText)
    Q_PROPERTY(QQuickItem *labelCostValuteText READ get_labelCostValuteText WRITE set_labelCostValuteText)
    Q_PROPERTY(QQuickItem *labelImage READ get_labelImage WRITE set_labelImage)
    Q_PROPERTY(QQuickItem *infoPanel_O READ get_infoPanel_O WRITE set_infoPanel_O)
    Q_PROPERTY(QQuickItem *configPanel_O READ get_configPanel_O WRITE set_configPanel_O)
    Q_PROPERTY(QQuickItem *configNameText READ get_configNameText WRITE set_configNameText)
    // For the look: the kind's name and whether the row is folded out.
    Q_PROPERTY(QString kindName READ kindName NOTIFY itemBound)
    Q_PROPERTY(bool infoShown READ isInfoPanelShown NOTIFY infoShownChanged)
    CANDLE_WIDGET(Label, LabelNameText, labelNameText)
    CANDLE_WIDGET(Label, LabelValueText, labelValueText)
    CANDLE_WIDGET(Label, LabelCostValuteText, labelCostValuteText)
    CANDLE_WIDGET(Image, LabelImage, labelImage)
    CANDLE_WIDGET(ScreenObject, InfoPanel_O, infoPanel_O)
    CANDLE_WIDGET(ScreenObject, ConfigPanel_O, configPanel_O)
    CANDLE_WIDGET(TextInput, ConfigNameText, configNameText)

public:
    void SetSlot(CostCalculatorPanel *parent, std::shared_ptr<CostItem> item, CostValuteEnum valute, int index);
    void Reset(std::shared_ptr<CostItem> item);
    void ChangeIndex(int newIndex) { _index = newIndex; }
    void wipeObject();

    Q_INVOKABLE void ShowInfoPanel();
    Q_INVOKABLE void ShowConfigPanel();
    Q_INVOKABLE void CloseConfigPanel();
    Q_INVOKABLE void Apply();
    Q_INVOKABLE void Discard();
    Q_INVOKABLE void CleanEntity();
    Q_INVOKABLE void DelteItem_BTN();
    Q_INVOKABLE void MoveItemUp();
    Q_INVOKABLE void MoveItemDown();

    // The item the row edits, held by the row kind.
    virtual const std::shared_ptr<CostItem> &item() const = 0;
    bool isInfoPanelShown() const { return _infoShown; }
    QString kindName() const;

    int _index = 0;

signals:
    void itemBound();
    void infoShownChanged();

protected:
    explicit CostItemSlot(QQuickItem *parent = nullptr);

    virtual void setEntity(std::shared_ptr<CostItem> item) = 0;
    // Writes the item into the row; refill is a Reset, which keeps what a
    // fresh item must not overwrite.
    virtual void fill(bool refill) = 0;

    void NotifyParent(bool setNew);

    CostCalculatorPanel *_parent = nullptr;
    CostValuteEnum _cValute = CostValuteEnum::Euro;
    bool _isSetted = false;

private:
    void lookUpBoxes();

    platform::LayoutBox _recTransform;
    platform::LayoutBox _infoRecTransform;
    float _objectSize = 0;
    // Shown states as set here; a hidden row hides its panels from isVisible().
    bool _infoShown = false;
    bool _configShown = false;
};
