#pragma once

#include "core/CostEntityType.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

#include <QColor>
#include <QPointer>

class ItemTypeSelectPanel;

// One kind in the chooser's list of all kinds. Tapping it chooses the kind;
// wax and fragrance oil grey themselves while chosen.
class SelectableItemTypeSlot : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *nameText READ get_nameText WRITE set_nameText)
    Q_PROPERTY(QQuickItem *entryImage READ get_entryImage WRITE set_entryImage)
    Q_PROPERTY(QQuickItem *kindIcon READ get_kindIcon WRITE set_kindIcon)
    // The look: a greyed entry is a disabled control.
    Q_PROPERTY(bool disabled READ isDisabled NOTIFY disabledChanged)
    CANDLE_WIDGET(Label, nameText, nameText)
    CANDLE_WIDGET(Image, entryImage, entryImage)
    CANDLE_WIDGET(Image, kindIcon, kindIcon)

public:
    explicit SelectableItemTypeSlot(QQuickItem *parent = nullptr);

    void SetItem(ItemTypeSelectPanel *parent, CostEntityType type, bool disabled);
    Q_INVOKABLE void SelectItem();
    // Selectable again.
    void UnselectItem();

    CostEntityType Type = CostEntityType::None;
    bool isDisabled() const { return _disabled; }

signals:
    void disabledChanged();

private:
    void disableItem(bool active);

    QPointer<ItemTypeSelectPanel> _parent;
    bool _disabled = false;
    const QColor _disabledColor = QColor(176, 176, 176, 255);
    const QColor _avaliableColor = QColor(223, 243, 155, 255);
};
