#include "platform/DebugPanel.h"

#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

DebugPanel::DebugPanel(QQuickItem *parent)
    : SceneSingleton<DebugPanel>(parent)
{}

void DebugPanel::set_errorMessage(QQuickItem *label)
{
    ErrorMessage.bind(label);
    ErrorMessage.setText(m_log);
}

void DebugPanel::LogError(const QString &errorMessage)
{
    m_log += QStringLiteral("%1%2").arg(QStringLiteral("\n"), errorMessage);
    ErrorMessage.setText(m_log);
}

void DebugPanel::SetActive()
{
    setActive(true);
}

void DebugPanel::ClosePanel()
{
    setActive(false);
}

void DebugPanel::ClearText()
{
    m_log.clear();
    ErrorMessage.setText(m_log);
}

void DebugPanel::ClearPreferences()
{
    platform().preferences().deleteAll();
}
