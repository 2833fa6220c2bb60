#include "screens/WeightCalculatorPanel.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "data/UserConfigManager.h"

namespace {

const char *const ResultFormat = "0.####";

double readNumber(const platform::Label &field)
{
    return NumberText::Parse(field.textUtf8());
}

} // namespace

WeightCalculatorPanel::WeightCalculatorPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void WeightCalculatorPanel::awake()
{
    _weightValute = UserConfigManager::WeightValute();
    _waxWeightValute = _weightValute;
    _oilsWeightValute = _weightValute;
}

void WeightCalculatorPanel::SetPanel(bool active)
{
    CloseMessage();
    setActive(active);
    if (_candlesCount == 0) {
        _candlesCount = 1;
        TotalCandesInput.setText(NumberText::General(1));
    }
    setValutes();
}

void WeightCalculatorPanel::OnInputChange()
{
    Calculate();
    setUIvalues();
}

void WeightCalculatorPanel::Calculate()
{
    const double candles = readNumber(TotalCandesInput);
    const double net = readNumber(TotalNetText);
    const double load = readNumber(OilPercentageText);

    if (net == 0 || load == 0 || candles == 0) {
        MessageText.setText("Please enter values !");
        return;
    }
    if (load > 99) {
        MessageText.setText("Oil must be less then 100 percentage !");
        return;
    }
    CloseMessage();
    _candlesCount = candles;

    const NetCalcResult split = Calcs::GetNetCalcs(net, load);
    _currResult.Wax = Calcs::ConvertValute(_weightValute, _waxWeightValute, split.Wax);
    _currResult.Oil = Calcs::ConvertValute(_weightValute, _oilsWeightValute, split.Oil);
    setUIvalues();
}

void WeightCalculatorPanel::ChangeWeightValute()
{
    _weightValute = Utils::GetNextWeightValute(_weightValute);
    ValuteText.setText(StringConvert::ToString(_weightValute));
    Calculate();
    setUIvalues();
}

void WeightCalculatorPanel::OnWaxResultValuteChange()
{
    waxPreviusValute = _waxWeightValute;
    _waxWeightValute = Utils::GetNextWeightValute(_waxWeightValute);
    _currResult.Wax = Calcs::ConvertValute(waxPreviusValute, _waxWeightValute, _currResult.Wax);
    WaxValuteText.setText(StringConvert::ToString(_waxWeightValute));
    WaxNeedText.setText(NumberText::Format(_currResult.Wax * _candlesCount, ResultFormat));
}

void WeightCalculatorPanel::OnOilResultValuteChange()
{
    oilPreviusValute = _oilsWeightValute;
    _oilsWeightValute = Utils::GetNextWeightValute(_oilsWeightValute);
    _currResult.Oil = Calcs::ConvertValute(oilPreviusValute, _oilsWeightValute, _currResult.Oil);
    OilValuteText.setText(StringConvert::ToString(_oilsWeightValute));
    OilNeedText.setText(NumberText::Format(_currResult.Oil * _candlesCount, ResultFormat));
}

void WeightCalculatorPanel::CloseMessage()
{
    MessageText.setText(QString());
}

void WeightCalculatorPanel::ShowInfoPanel()
{
    WeightInfoPanel.setActive(true);
}

void WeightCalculatorPanel::HideInfoPanel()
{
    WeightInfoPanel.setActive(false);
}

void WeightCalculatorPanel::setUIvalues()
{
    WaxNeedText.setText(NumberText::Format(_currResult.Wax * _candlesCount, ResultFormat));
    OilNeedText.setText(NumberText::Format(_currResult.Oil * _candlesCount, ResultFormat));
}

void WeightCalculatorPanel::setValutes()
{
    ValuteText.setText(StringConvert::ToString(_weightValute));
    WaxValuteText.setText(StringConvert::ToString(_waxWeightValute));
    OilValuteText.setText(StringConvert::ToString(_oilsWeightValute));
}
