#pragma once

#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"
#include "screens/cost/ICostSlot.h"
#include "screens/cost/ItemInputSlot.h"

#include <memory>

class CostCalculatorPanel;

// A row for a piece-priced item, labour or an additional cost.
class CostQuantitySlot : public platform::SceneComponent, public ICostSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *label_O READ get_label_O WRITE set_label_O)
    Q_PROPERTY(QQuickItem *labelNameText READ get_labelNameText WRITE set_labelNameText)
    Q_PROPERTY(QQuickItem *labelValueText READ get_labelValueText WRITE set_labelValueText)
    Q_PROPERTY(QQuickItem *labelCostValuteText READ get_labelCostValuteText WRITE set_labelCostValuteText)
    Q_PROPERTY(QQuickItem *labelValuteText READ get_labelValuteText WRITE set_labelValuteText)
    Q_PROPERTY(QQuickItem *labelImage READ get_labelImage WRITE set_labelImage)
    Q_PROPERTY(QQuickItem *infoPanel_O READ get_infoPanel_O WRITE set_infoPanel_O)
    Q_PROPERTY(ItemInputSlot *firstInfoInput MEMBER FirstInfoInput)
    Q_PROPERTY(ItemInputSlot *secondInfoInput MEMBER SecondInfoInput)
    Q_PROPERTY(QQuickItem *configPanel_O READ get_configPanel_O WRITE set_configPanel_O)
    Q_PROPERTY(QQuickItem *configNameText READ get_configNameText WRITE set_configNameText)
    Q_PROPERTY(int uiType READ uiType NOTIFY uiTypeChanged)
    CANDLE_WIDGET(ScreenObject, Label_O, label_O)
    // For the look: the kind's name and whether the row is folded out.
    Q_PROPERTY(QString kindName READ kindName NOTIFY itemBound)
    Q_PROPERTY(bool infoShown READ isInfoPanelShown NOTIFY infoShownChanged)
    CANDLE_WIDGET(Label, LabelNameText, labelNameText)
    CANDLE_WIDGET(Label, LabelValueText, labelValueText)
    CANDLE_WIDGET(Label, LabelCostValuteText, labelCostValuteText)
    CANDLE_WIDGET(Label, LabelValuteText, labelValuteText)
    CANDLE_WIDGET(Image, LabelImage, labelImage)
    CANDLE_WIDGET(ScreenObject, InfoPanel_O, infoPanel_O)
    CANDLE_WIDGET(ScreenObject, ConfigPanel_O, configPanel_O)
    CANDLE_WIDGET(TextInput, ConfigNameText, configNameText)

public:
    enum class CostQuanitytUIType : qint32 {
        Normal = 0,
        Labor = 1,
        AdditionalCost = 2,
    };
    Q_ENUM(CostQuanitytUIType)

    explicit CostQuantitySlot(QQuickItem *parent = nullptr);

    ItemInputSlot *FirstInfoInput = nullptr;
    ItemInputSlot *SecondInfoInput = nullptr;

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
    Q_INVOKABLE void OnInputValueChanged();
    Q_INVOKABLE void Calculate_BTN();

    const std::shared_ptr<CostItem> &item() const { return _quantityEntity; }
    CostQuanitytUIType form() const { return _uiType; }
    int uiType() const { return int(_uiType); }
    bool isInfoPanelShown() const { return _infoShown; }
    QString kindName() const;

    int _index = 0;

signals:
    void itemBound();
    void infoShownChanged();
    void uiTypeChanged();

private:
    void lookUpBoxes();
    void fill();
    void setInfoInputItems(const CostItem &item);
    void setLabelUI(const CostItem &item);
    void setCostValutes();
    static CostQuanitytUIType getUIType(CostEntityType type);
    CostItemInputLayout getFirstInfoInputLayout() const;
    CostItemInputLayout getSecondInfoInputLayout() const;
    static std::string getInfoInputLabelText(CostItemInputLayout layout);
    void getInputs();
    void UpdateEntity();
    void NotifyParent(bool setNew);

    CostCalculatorPanel *_parent = nullptr;
    CostValuteEnum _cValute = CostValuteEnum::Euro;
    platform::LayoutBox _recTransform;
    platform::LayoutBox _infoRecTransform;
    bool _isSetted = false;
    bool _dontUpdate = false;
    std::shared_ptr<CostItem> _quantityEntity;
    float _objectSize = 0;
    CostQuanitytUIType _uiType = CostQuanitytUIType::Normal;
    double tempPrice = 0;
    double tempCount = 0;
    double tempCandles = 0;
    bool _infoShown = false;
    bool _configShown = false;
};
