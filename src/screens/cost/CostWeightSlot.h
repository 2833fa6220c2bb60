#pragma once

#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"
#include "screens/cost/ICostSlot.h"

#include <memory>

class CostCalculatorPanel;

// A wax or fragrance-oil row: what an amount of the material cost and which
// share of its kind it takes; shows the price per unit of weight.
class CostWeightSlot : public platform::SceneComponent, public ICostSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *labelNameText READ get_labelNameText WRITE set_labelNameText)
    Q_PROPERTY(QQuickItem *labelValueText READ get_labelValueText WRITE set_labelValueText)
    Q_PROPERTY(QQuickItem *labelCostValuteText READ get_labelCostValuteText WRITE set_labelCostValuteText)
    Q_PROPERTY(QQuickItem *labelWeightValuteText READ get_labelWeightValuteText WRITE set_labelWeightValuteText)
    Q_PROPERTY(QQuickItem *infoPanel_O READ get_infoPanel_O WRITE set_infoPanel_O)
    Q_PROPERTY(QQuickItem *infoPriceText READ get_infoPriceText WRITE set_infoPriceText)
    Q_PROPERTY(QQuickItem *infoWeightText READ get_infoWeightText WRITE set_infoWeightText)
    Q_PROPERTY(QQuickItem *infoPercentageText READ get_infoPercentageText WRITE set_infoPercentageText)
    Q_PROPERTY(QQuickItem *infoWeightValuteText READ get_infoWeightValuteText WRITE set_infoWeightValuteText)
    Q_PROPERTY(QQuickItem *infoCostValuteText READ get_infoCostValuteText WRITE set_infoCostValuteText)
    Q_PROPERTY(QQuickItem *labelImage READ get_labelImage WRITE set_labelImage)
    Q_PROPERTY(QQuickItem *configPanel_O READ get_configPanel_O WRITE set_configPanel_O)
    Q_PROPERTY(QQuickItem *configWeightValuteText READ get_configWeightValuteText WRITE set_configWeightValuteText)
    Q_PROPERTY(QQuickItem *configWeightValute_O READ get_configWeightValute_O WRITE set_configWeightValute_O)
    Q_PROPERTY(QQuickItem *configNameText READ get_configNameText WRITE set_configNameText)
    // For the look: the kind's name and whether the row is folded out.
    Q_PROPERTY(QString kindName READ kindName NOTIFY itemBound)
    Q_PROPERTY(bool infoShown READ isInfoPanelShown NOTIFY infoShownChanged)
    CANDLE_WIDGET(Label, LabelNameText, labelNameText)
    CANDLE_WIDGET(Label, LabelValueText, labelValueText)
    CANDLE_WIDGET(Label, LabelCostValuteText, labelCostValuteText)
    CANDLE_WIDGET(Label, LabelWeightValuteText, labelWeightValuteText)
    CANDLE_WIDGET(ScreenObject, InfoPanel_O, infoPanel_O)
    CANDLE_WIDGET(TextInput, InfoPriceText, infoPriceText)
    CANDLE_WIDGET(TextInput, InfoWeightText, infoWeightText)
    CANDLE_WIDGET(TextInput, InfoPercentageText, infoPercentageText)
    CANDLE_WIDGET(Label, InfoWeightValuteText, infoWeightValuteText)
    CANDLE_WIDGET(Label, InfoCostValuteText, infoCostValuteText)
    CANDLE_WIDGET(Image, LabelImage, labelImage)
    CANDLE_WIDGET(ScreenObject, ConfigPanel_O, configPanel_O)
    CANDLE_WIDGET(Label, ConfigWeightValuteText, configWeightValuteText)
    CANDLE_WIDGET(ScreenObject, ConfigWeightValute_O, configWeightValute_O)
    CANDLE_WIDGET(TextInput, ConfigNameText, configNameText)

public:
    explicit CostWeightSlot(QQuickItem *parent = nullptr);

    void SetSlot(CostCalculatorPanel *parent, std::shared_ptr<CostItem> item, CostValuteEnum valute, int index);
    void Reset(std::shared_ptr<CostItem> item);
    void ChangeIndex(int newIndex) { _index = newIndex; }
    void wipeObject();
    // A lone row of its kind holds 100 % and its share cannot be edited.
    void SetAsOnly(bool isOnly);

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
    Q_INVOKABLE void ChangeWeightEditValue();
    Q_INVOKABLE void ChangeWeightLabelValue();

    const std::shared_ptr<CostItem> &item() const { return _weightEntity; }
    bool isInfoPanelShown() const { return _infoShown; }
    QString kindName() const;

    int _index = 0;

signals:
    void itemBound();
    void infoShownChanged();

private:
    void lookUpBoxes();
    void setLabelUI(const CostItem &item);
    void setInfoUI(const CostItem &item, bool withPercentage);
    void setWeightValutes();
    void setCostValutes();
    void getInputs();
    void UpdateEntity();
    void NotifyParent(bool setNew);
    // Writes an input without the write being read back as an edit.
    void writeQuietly(const platform::TextInput &input, const std::string &text);

    CostCalculatorPanel *_parent = nullptr;
    CostValuteEnum _cValute = CostValuteEnum::Euro;
    bool _isSetted = false;
    platform::LayoutBox _recTransform;
    platform::LayoutBox _infoRecTransform;
    std::shared_ptr<CostItem> _weightEntity;
    float _objectSize = 0;
    double tempPrice = 0;
    double tempWeight = 0;
    double tempPercentage = 0;
    // Shown states as set here; a hidden row hides its panels from isVisible().
    bool _infoShown = false;
    bool _configShown = false;
};
