#include "screens/recipe/ReceiptGeneratorPage.h"

#include "core/NumberText.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <QTimer>

#include <cmath>

namespace {

template <class Slot>
Slot *firstFree(const QList<Slot *> &rows)
{
    for (Slot *row : rows) {
        if (row && !row->isActive)
            return row;
    }
    return nullptr;
}

} // namespace

ReceiptGeneratorPage::ReceiptGeneratorPage(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

template <class Slot>
Slot *ReceiptGeneratorPage::makeRow(QQmlComponent *templ)
{
    platform::Scene *scene = platform::Scene::current();
    QQuickItem *object = scene ? scene->instantiate(templ, scrollPanel.item()) : nullptr;
    auto *row = qobject_cast<Slot *>(object);
    if (row)
        row->HideSlot();
    else if (object)
        object->setVisible(false);
    return row;
}

void ReceiptGeneratorPage::setPool()
{
    if (_poolsetted)
        return;
    selectionTitles.clear();
    selectionTotals.clear();
    items.clear();
    for (int i = 0; i < itemsConunt; ++i) {
        if (auto *row = makeRow<ReceiptItemRowSlot>(itemRowTemplate))
            items.append(row);
    }
    for (int i = 0; i < sectionsConunt; ++i) {
        if (auto *row = makeRow<ReceiptSectionTitleSlot>(sectionTitleRowTemplate))
            selectionTitles.append(row);
        if (auto *row = makeRow<ReceiptSectionTotalSlot>(sectionTotalTemplate))
            selectionTotals.append(row);
    }
    _poolsetted = true;
}

void ReceiptGeneratorPage::awake()
{
    BatchCountInput.setText(NumberText::General(m_batchCount));
    // In the running app the sheet is made in the idle frames after the cost
    // screen shows; its rows follow in a later turn of the event loop, so
    // that its first opening does not make them. Tests make them then.
    if (platform().runtime().mode() == platform::Runtime::Mode::Real)
        QTimer::singleShot(0, this, &ReceiptGeneratorPage::setPool);
}

void ReceiptGeneratorPage::SetPage(std::shared_ptr<CostFactsheet> factsheet, const QString &sheetName)
{
    if (!factsheet)
        return;
    setPool();
    _factsheet = std::move(factsheet);
    m_sheetName = sheetName;
    m_prices.load(platform().preferences());
    fill();
    setActive(true);
}

// An opening fills free rows from the top: rows left in use by an opening
// that was never closed, or by the batch before, are emptied first.
void ReceiptGeneratorPage::fill()
{
    if (anyRowActive())
        cleanSlots();
    m_document = RecipeDocument::fromFactsheet(*_factsheet, m_batchCount, m_sheetName, m_prices);
    for (const RecipeSection &section : m_document.sections)
        setSection(section);
    totalCostValueText.setText(m_document.totalCostText());
    totalCostObject.setAsLastSibling();
    emit documentChanged();
}

void ReceiptGeneratorPage::OnBatchCountChange()
{
    double typed = 0;
    const bool whole = NumberText::TryParse(BatchCountInput.textUtf8(), typed) && std::isfinite(typed)
        && typed == std::floor(typed) && typed >= 1 && typed <= MaxBatchCount;
    if (!whole) {
        setBatchMessage(tr("Enter a whole number of candles from 1 to %1")
                            .arg(QString::fromStdString(NumberText::General(MaxBatchCount))));
        return;
    }
    setBatchMessage(QString());
    if (int(typed) == m_batchCount)
        return;
    m_batchCount = int(typed);
    if (_factsheet && isActive())
        fill();
}

void ReceiptGeneratorPage::CloseBatchMessage()
{
    setBatchMessage(QString());
}

void ReceiptGeneratorPage::setBatchMessage(const QString &message)
{
    BatchMessageText.setText(message);
    const bool shown = !message.isEmpty();
    if (shown == m_batchMessageShown)
        return;
    m_batchMessageShown = shown;
    emit batchMessageShownChanged();
}

// An open page is written again; a closed one is written when it opens.
void ReceiptGeneratorPage::onLanguageChange()
{
    if (!_factsheet || !anyRowActive())
        return;
    fill();
}

void ReceiptGeneratorPage::setHeader(const QStringList &colums)
{
    if (ReceiptSectionTitleSlot *row = firstFree(selectionTitles))
        row->SetSlot(colums.value(0), colums.value(1), colums.value(2), colums.value(3), colums.value(4));
}

void ReceiptGeneratorPage::setSection(const RecipeSection &section)
{
    setHeader(QStringList{section.title} + section.columns);
    for (const RecipeLine &line : section.lines) {
        if (ReceiptItemRowSlot *row = firstFree(items)) {
            row->SetSlot(line.name, m_document.percentageText(line), m_document.amountText(line),
                         m_document.costPerUnitText(line), m_document.costText(line));
        }
    }
    if (ReceiptSectionTotalSlot *row = firstFree(selectionTotals))
        row->SetSlot(m_document.totalText(section));
}

void ReceiptGeneratorPage::ClosePage()
{
    cleanSlots();
    setActive(false);
    DismissExportMessage();
}

void ReceiptGeneratorPage::cleanSlots()
{
    for (ReceiptSectionTitleSlot *row : selectionTitles)
        row->HideSlot();
    for (ReceiptSectionTotalSlot *row : selectionTotals)
        row->HideSlot();
    for (ReceiptItemRowSlot *row : items)
        row->HideSlot();
}

bool ReceiptGeneratorPage::anyRowActive() const
{
    auto active = [](const auto &rows) {
        for (const auto *row : rows) {
            if (row->isActive)
                return true;
        }
        return false;
    };
    return active(selectionTitles) || active(selectionTotals) || active(items);
}

void ReceiptGeneratorPage::ExportPdf()
{
    m_exporter.savePdf(m_document, platform());
}

void ReceiptGeneratorPage::ExportCsv()
{
    m_exporter.saveCsv(m_document, platform());
}

void ReceiptGeneratorPage::CopyText()
{
    m_exporter.copyText(m_document, platform());
}

void ReceiptGeneratorPage::DismissExportMessage()
{
    m_exporter.dismiss();
}
