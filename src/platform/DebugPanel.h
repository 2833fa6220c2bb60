#pragma once

#include "platform/SceneSingleton.h"
#include "platform/Widgets.h"

// The hidden on-screen log that services write to.
// moc reads no template bases: it is given SceneComponent, the meta-object
// base that SceneSingleton<DebugPanel> adds nothing to, so that QML tooling
// sees the panel as the item it is.
#ifdef Q_MOC_RUN
class DebugPanel : public platform::SceneComponent {
#else
class DebugPanel : public SceneSingleton<DebugPanel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *errorMessage READ get_errorMessage WRITE set_errorMessage)

public:
    explicit DebugPanel(QQuickItem *parent = nullptr);

    // The log's label. The panel keeps the log itself, so that a label made
    // after the first lines were written shows all of them.
    platform::Label ErrorMessage;
    QQuickItem *get_errorMessage() const
    {
        return ErrorMessage.item();
    }
    void set_errorMessage(QQuickItem *label);

    void LogError(const QString &errorMessage);
    Q_INVOKABLE void SetActive();
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void ClearText();
    Q_INVOKABLE void ClearPreferences();

private:
    QString m_log;
};
