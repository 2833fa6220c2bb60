#include "engagement/PopupsService.h"

#include "platform/EventSystem.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

PopupsService::PopupsService(QQuickItem *parent)
    : SceneSingleton<PopupsService>(parent)
{}

void PopupsService::init()
{
    if (!debugPanel)
        debugPanel = DebugPanel::SceneInstance();
    platform::PreferenceStore &prefs = platform().preferences();
    _appOpenedCount = prefs.getInt(key(APP_OPEN_COUNT)) + 1;
    prefs.setInt(key(APP_OPEN_COUNT), _appOpenedCount);
    _isRated = prefs.getInt(key(IS_RATED)) == 1;
    _showedRateMeOnCount = prefs.getInt(key(SHOW_RATEME_ON_COUNT));
    _showedGoProOnCount = prefs.getInt(key(SHOW_GOPRO_ON_COUNT));
    log(QStringLiteral("Oppened: %1  IsRated: %2  ShowRatedCount: %3  ShowGoProCount: %4")
            .arg(_appOpenedCount)
            .arg(trueOrFalse(_isRated))
            .arg(_showedRateMeOnCount)
            .arg(_showedGoProOnCount));
}

void PopupsService::EnteredApp()
{
    emit entered();
    init();
    const int n = _appOpenedCount;
    if (n < 2)
        return;
    if (n == 2 || n - _showedGoProOnCount >= 3)
        showGoProPanel();
    if (n - _showedRateMeOnCount >= 5 && !_isRated)
        showRateUsPanel();
}

void PopupsService::showGoProPanel()
{
    log(QStringLiteral("Showing Go Pro"));
    waitAndAsk(GoProDelaySeconds, GameUI::GoProPopup, SHOW_GOPRO_ON_COUNT,
               [](PopupsService &service, bool isClicked) { service.onProClicked(isClicked); });
}

void PopupsService::showRateUsPanel()
{
    log(QStringLiteral("Showing Rate Us"));
    waitAndAsk(RateUsDelaySeconds, GameUI::RateUsPopup, SHOW_RATEME_ON_COUNT,
               [](PopupsService &service, bool isClicked) { service.onRateUsClicked(isClicked); });
}

// The routine is owned by this object: a launch that ends before the wait is
// over posts and stores nothing, so the popup is due again next launch.
void PopupsService::waitAndAsk(double seconds, GameUI popup, const char *shownOnKey, Answer onAnswer)
{
    runtime().after(this, seconds, [this, popup, shownOnKey, onAnswer] {
        post(_uiEvent.NewEvent(answerHandler(onAnswer), popup));
        platform().preferences().setInt(key(shownOnKey), _appOpenedCount);
    });
}

// The popup may answer after this service is gone (at quit).
GameUIEvent::ClickCallback PopupsService::answerHandler(Answer onAnswer)
{
    return [self = QPointer<PopupsService>(this), onAnswer](bool isClicked) {
        if (PopupsService *service = self.data())
            onAnswer(*service, isClicked);
    };
}

void PopupsService::onRateUsClicked(bool isClicked)
{
    if (!isClicked)
        return;
    platform().preferences().setInt(key(IS_RATED), 1);
    _isRated = true;
}

void PopupsService::onProClicked(bool isClicked)
{
    log(QStringLiteral("Go Pro Clicked: ") + trueOrFalse(isClicked));
}

void PopupsService::post(GameUIEvent event)
{
    if (Events::EventSystem *bus = Events::EventSystem::Current())
        bus->FireEvent(event);
}

void PopupsService::log(const QString &line)
{
    if (debugPanel)
        debugPanel->LogError(line);
}
