#include "platform/DebugPanel.h"

#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

DebugPanel::DebugPanel(QQuickItem *parent)
    : SceneSingleton<DebugPanel>(parent)
{}

void DebugPanel::LogError(const QString &errorMessage)
{
    ErrorMessage.setText(ErrorMessage.text() + QStringLiteral("%1%2").arg(QStringLiteral("\n"), errorMessage));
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
    ErrorMessage.setText(QString());
}

void DebugPanel::ClearPreferences()
{
    platform().preferences().deleteAll();
}
