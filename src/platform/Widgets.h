#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <string>

class QQmlComponent;

namespace platform {

// Typed views over the QML items a component references, so component code
// reads like the engine it was designed for (WaxNeedText.setText(...)).
// A view over no item ignores writes and reads as empty.
class Widget {
public:
    void bind(QQuickItem *item) { m_item = item; }
    QQuickItem *item() const { return m_item; }
    explicit operator bool() const { return !m_item.isNull(); }

    bool isActive() const { return m_item && m_item->isVisible(); }
    void setActive(bool active) const;

protected:
    QPointer<QQuickItem> m_item;
};

// A screen object: activate, reorder among siblings.
class ScreenObject : public Widget {
public:
    // Position among the parent's children.
    int siblingIndex() const;
    void setSiblingIndex(int index) const;
    void setAsLastSibling() const;
};

class Label : public Widget {
public:
    QString text() const;
    std::string textUtf8() const { return text().toStdString(); }
    void setText(const QString &text) const;
    void setText(const std::string &text) const { setText(QString::fromStdString(text)); }
    void setText(const char *text) const { setText(QString::fromUtf8(text)); }

private:
    // The item's "text" property, looked up once per item type: a keystroke
    // writes a dozen labels, and the lookup by name walks the whole type.
    QMetaProperty textProperty() const;
    mutable const QMetaObject *m_textType = nullptr;
    mutable int m_textIndex = -1;
};

// A text input: its change event is the item's textChanged, which also fires
// when code sets the text.
class TextInput : public Label {
public:
    bool isEditable() const;
    void setEditable(bool editable) const;
};

class Dropdown : public Widget {
public:
    int value() const;
    void setValue(int index) const;
    QStringList options() const;
    void setOptions(const QStringList &options) const;
};

// Vertical position: 1 shows the top of the content, 0 the bottom.
class ScrollView : public Widget {
public:
    double verticalPosition() const;
    void setVerticalPosition(double position) const;
};

class Image : public Widget {
public:
    // A packaged picture by resource path ("EntityIcons/wax_icon"); empty clears it.
    void setPicture(const std::string &resourcePath) const;
    QString source() const;
    void setColor(const QColor &color) const;
    QColor color() const;
};

// A box whose height other layout follows (its preferred height).
class LayoutBox : public Widget {
public:
    double height() const;
    void setHeight(double height) const;
};

// The URL of a packaged picture for a resource path, "" for an empty path.
QString pictureUrl(const std::string &resourcePath);

} // namespace platform

// Declares a widget field set in the scene. The C++ member keeps the given name;
// QML assigns the item through a lowerCamel property declared beside it:
//   Q_PROPERTY(QQuickItem *waxNeedText READ get_waxNeedText WRITE set_waxNeedText)
//   CANDLE_WIDGET(Label, WaxNeedText, waxNeedText)
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a type and names.
#define CANDLE_WIDGET(Type, Field, property)                                                                           \
public:                                                                                                                \
    platform::Type Field;                                                                                              \
    QQuickItem *get_##property() const                                                                                 \
    {                                                                                                                  \
        return Field.item();                                                                                           \
    }                                                                                                                  \
    void set_##property(QQuickItem *item)                                                                              \
    {                                                                                                                  \
        Field.bind(item);                                                                                              \
    }
// NOLINTEND(bugprone-macro-parentheses)
