#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The platform's open-URL service.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QString &url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QString &url) override;
};

// Records every request instead of opening it (tests and scenarios).
class RecordingUrlOpener final : public UrlOpener {
public:
    void openUrl(const QString &url) override { m_opened.append(url); }
    const QStringList &opened() const { return m_opened; }
    // Hands out the requests since the last call.
    QStringList takeOpened();

private:
    QStringList m_opened;
    qsizetype m_taken = 0;
};

} // namespace platform
