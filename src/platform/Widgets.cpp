#include "platform/Widgets.h"

#include <QQmlProperty>
#include <QVariant>

#include <algorithm>

namespace platform {

void Widget::setActive(bool active) const
{
    if (m_item)
        m_item->setVisible(active);
}

int ScreenObject::siblingIndex() const
{
    if (!m_item || !m_item->parentItem())
        return 0;
    return int(m_item->parentItem()->childItems().indexOf(m_item.data()));
}

void ScreenObject::setSiblingIndex(int index) const
{
    if (!m_item || !m_item->parentItem())
        return;
    const QList<QQuickItem *> siblings = m_item->parentItem()->childItems();
    const int current = int(siblings.indexOf(m_item.data()));
    const int target = std::clamp(index, 0, int(siblings.size()) - 1);
    if (current == target)
        return;
    if (target < current)
        m_item->stackBefore(siblings.at(target));
    else
        m_item->stackAfter(siblings.at(target));
}

void ScreenObject::setAsLastSibling() const
{
    if (m_item && m_item->parentItem())
        setSiblingIndex(int(m_item->parentItem()->childItems().size()) - 1);
}

QMetaProperty Label::textProperty() const
{
    const QMetaObject *type = m_item->metaObject();
    if (type != m_textType) {
        m_textType = type;
        m_textIndex = type->indexOfProperty("text");
    }
    return type->property(m_textIndex);
}

QString Label::text() const
{
    if (!m_item)
        return QString();
    const QMetaProperty property = textProperty();
    return (property.isValid() ? property.read(m_item) : m_item->property("text")).toString();
}

void Label::setText(const QString &text) const
{
    if (!m_item)
        return;
    if (const QMetaProperty property = textProperty(); property.isValid())
        property.write(m_item, text);
    else
        m_item->setProperty("text", text);
}

bool TextInput::isEditable() const
{
    return m_item && !m_item->property("readOnly").toBool();
}

void TextInput::setEditable(bool editable) const
{
    if (m_item)
        m_item->setProperty("readOnly", !editable);
}

int Dropdown::value() const
{
    return m_item ? m_item->property("currentIndex").toInt() : -1;
}

void Dropdown::setValue(int index) const
{
    if (m_item)
        m_item->setProperty("currentIndex", index);
}

QStringList Dropdown::options() const
{
    return m_item ? m_item->property("model").toStringList() : QStringList();
}

void Dropdown::setOptions(const QStringList &options) const
{
    if (m_item)
        m_item->setProperty("model", options);
}

// The view is a Flickable: contentY 0 is the top.
double ScrollView::verticalPosition() const
{
    if (!m_item)
        return 1.0;
    const double range = m_item->property("contentHeight").toDouble() - m_item->height();
    if (range <= 0)
        return 1.0;
    return 1.0 - std::clamp(m_item->property("contentY").toDouble() / range, 0.0, 1.0);
}

void ScrollView::setVerticalPosition(double position) const
{
    if (!m_item)
        return;
    const double range = std::max(0.0, m_item->property("contentHeight").toDouble() - m_item->height());
    m_item->setProperty("contentY", (1.0 - std::clamp(position, 0.0, 1.0)) * range);
}

QString pictureUrl(const std::string &resourcePath)
{
    if (resourcePath.empty())
        return QString();
    return QStringLiteral("qrc:/") + QString::fromStdString(resourcePath) + QStringLiteral(".svg");
}

void Image::setPicture(const std::string &resourcePath) const
{
    if (m_item)
        m_item->setProperty("source", pictureUrl(resourcePath));
}

QString Image::source() const
{
    return m_item ? m_item->property("source").toString() : QString();
}

void Image::setColor(const QColor &color) const
{
    if (m_item)
        m_item->setProperty("color", color);
}

QColor Image::color() const
{
    return m_item ? m_item->property("color").value<QColor>() : QColor();
}

double LayoutBox::height() const
{
    return m_item ? m_item->height() : 0.0;
}

void LayoutBox::setHeight(double height) const
{
    if (!m_item)
        return;
    QQmlProperty preferred(m_item, QStringLiteral("Layout.preferredHeight"), qmlContext(m_item));
    if (preferred.isValid())
        preferred.write(height);
    m_item->setHeight(height);
}

} // namespace platform
