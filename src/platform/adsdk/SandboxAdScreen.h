#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform::adsdk {
class SandboxDisplay;
}

// What the sandbox ad networks of the running launch have on screen, for the
// scene's ad layer to draw. Network names are empty while nothing shows.
class SandboxAdScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bannerNetwork READ bannerNetwork NOTIFY changed)
    Q_PROPERTY(bool bannerAtTop READ bannerAtTop NOTIFY changed)
    Q_PROPERTY(QString interstitialNetwork READ interstitialNetwork NOTIFY changed)

public:
    explicit SandboxAdScreen(QObject *parent = nullptr);

    QString bannerNetwork() const;
    bool bannerAtTop() const;
    QString interstitialNetwork() const;

    // A person closed the interstitial.
    Q_INVOKABLE void closeInterstitial();

signals:
    void changed();

private:
    QPointer<platform::adsdk::SandboxDisplay> m_display;
};
