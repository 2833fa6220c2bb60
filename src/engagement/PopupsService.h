#pragma once

#include "platform/DebugPanel.h"
#include "platform/GameUIEvent.h"
#include "platform/SceneSingleton.h"

#include <QPointer>

// Counts launches in the preference store and, on chosen launches, asks for
// the rate-us and promotion popups a while after start-up.
// moc reads no template bases: it is given SceneComponent, the meta-object
// base that SceneSingleton<PopupsService> adds nothing to.
#ifdef Q_MOC_RUN
class PopupsService : public platform::SceneComponent {
#else
class PopupsService : public SceneSingleton<PopupsService> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DebugPanel *debugPanel READ get_debugPanel WRITE set_debugPanel)

public:
    static constexpr const char *APP_OPEN_COUNT = "app_open_count";
    static constexpr const char *IS_RATED = "is_rated";
    static constexpr const char *SHOW_RATEME_ON_COUNT = "show_rate_on_count";
    static constexpr const char *SHOW_GOPRO_ON_COUNT = "show_go_pro_count";
    // Seconds of running time before each popup is asked for.
    static constexpr double GoProDelaySeconds = 300;
    static constexpr double RateUsDelaySeconds = 500;

    explicit PopupsService(QQuickItem *parent = nullptr);

    // Counts this launch and starts the popup routines that are due.
    void EnteredApp();

    DebugPanel *get_debugPanel() const
    {
        return debugPanel;
    }
    void set_debugPanel(DebugPanel *panel)
    {
        debugPanel = panel;
    }

signals:
    void entered();

private:
    void init();
    void showRateUsPanel();
    void showGoProPanel();
    void onRateUsClicked(bool isClicked);
    void onProClicked(bool isClicked);
    using Answer = void (*)(PopupsService &, bool);
    void waitAndAsk(double seconds, GameUI popup, const char *shownOnKey, Answer onAnswer);
    GameUIEvent::ClickCallback answerHandler(Answer onAnswer);
    void post(GameUIEvent event);
    void log(const QString &line);

    int _appOpenedCount = 0;
    int _showedGoProOnCount = 0;
    int _showedRateMeOnCount = 0;
    bool _isRated = false;
    QPointer<DebugPanel> debugPanel;
    GameUIEvent _uiEvent;
};
