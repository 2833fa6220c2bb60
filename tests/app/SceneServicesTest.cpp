/*
 * Checks the services that live in a running scene: one-instance lookup, the UI event listener,
 * the object pool and the debug panel. Two small services defined here are absent from the scene,
 * so asking for them forces a lookup to create one. The listener tests fire events on the scene's
 * current bus and look at which panels show. The pool tests build a fixture with a QML template, a
 * holder for idle copies and a target parent, then spawn and hand back items.
 */
#include "SceneFixture.h"

#include "engagement/PopupsService.h"
#include "platform/DebugPanel.h"
#include "platform/EventSystem.h"
#include "platform/GameUIEvent.h"
#include "platform/ObjectPooler.h"
#include "platform/SceneSingleton.h"

#include <QQmlComponent>
#include <QQmlEngine>

// A one-instance service that the scene does not hold.
class ProbeService : public SceneSingleton<ProbeService> {
    Q_OBJECT
public:
    explicit ProbeService(QQuickItem *parent = nullptr)
        : SceneSingleton<ProbeService>(parent)
    {}
};

// A one-instance service whose own start-up asks for its instance, as a
// service that wires itself up in its constructor or awake() does.
class SelfSeekingService : public SceneSingleton<SelfSeekingService> {
    Q_OBJECT
public:
    explicit SelfSeekingService(QQuickItem *parent = nullptr)
        : SceneSingleton<SelfSeekingService>(parent)
    {
        // Runs while the object is still under construction, so the lookup has to know of the
        // instance before its constructor has returned.
        seenInConstructor = lookUpOnce();
    }

    // What the lookup returned at each start-up stage; both should be the object itself.
    SelfSeekingService *seenInConstructor = nullptr;
    SelfSeekingService *seenInAwake = nullptr;
    // A lookup made during the start-up of an instance that a lookup was creating.
    static inline bool s_nestedCreation = false;

protected:
    void awake() override { seenInAwake = lookUpOnce(); }

private:
    // A lookup that created a second instance would construct it inside this
    // one, again and again: the nested start-up records it and stops instead.
    static SelfSeekingService *lookUpOnce()
    {
        // Reached only when a lookup led to another start-up. Recording it and returning null ends
        // the recursion, so a failure shows as a flag and not as a stack overflow.
        if (s_lookingUp) {
            s_nestedCreation = true;
            return nullptr;
        }
        s_lookingUp = true;
        SelfSeekingService *found = SceneInstance();
        s_lookingUp = false;
        return found;
    }

    // Static because the nested start-up would run in a different object, which could not see a
    // member of the outer one.
    static inline bool s_lookingUp = false;
};

namespace {

using SceneServices = SceneFixture;

TEST_F(SceneServices, SingletonIsFoundOnAnInactiveObject)
{
    DebugPanel *inScene = component<DebugPanel>();
    ASSERT_TRUE(inScene);
    // Establishes that the panel is hidden; without this the test would say nothing about inactive
    // objects.
    ASSERT_FALSE(inScene->isVisible());
    EXPECT_EQ(DebugPanel::SceneInstance(), inScene);
    // A created instance carries the type name plus this suffix, so finding none shows that the
    // lookup did not make a second panel.
    EXPECT_EQ(driver->find(QStringLiteral("DebugPanel (SceneSingleton)")), nullptr);
}

TEST_F(SceneServices, MissingSingletonIsCreatedOnceUnderItsTypeName)
{
    ProbeService *first = ProbeService::SceneInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), QStringLiteral("ProbeService (SceneSingleton)"));
    EXPECT_EQ(ProbeService::SceneInstance(), first);
    // Counts the instances in the scene as well, since equal pointers alone would not reveal a
    // stray extra object.
    EXPECT_EQ(scene().findComponents<ProbeService>(true).size(), 1);
}

TEST_F(SceneServices, SingletonAskedForByItsOwnStartUpIsTheOneBeingCreated)
{
    // The flag is static and outlives a test, so it is cleared before the lookup that starts the
    // creation.
    SelfSeekingService::s_nestedCreation = false;
    SelfSeekingService *created = SelfSeekingService::SceneInstance();
    ASSERT_TRUE(created);
    EXPECT_FALSE(SelfSeekingService::s_nestedCreation) << "the start-up's lookup created another instance";
    EXPECT_EQ(created->seenInConstructor, created);
    EXPECT_EQ(created->seenInAwake, created);
    EXPECT_EQ(SelfSeekingService::SceneInstance(), created);
    EXPECT_EQ(scene().findComponents<SelfSeekingService>(true).size(), 1);
}

TEST_F(SceneServices, AfterQuittingSingletonsAnswerNullWithAWarning)
{
    ASSERT_TRUE(PopupsService::SceneInstance());
    host->quit();
    EXPECT_EQ(PopupsService::SceneInstance(), nullptr);
    EXPECT_TRUE(
        log.hasWarningLine(QStringLiteral("[Singleton] Instance 'PopupsService' already destroyed. Returning null.")));

    launch(); // a relaunch starts with nothing held in memory
    EXPECT_EQ(PopupsService::SceneInstance(), component<PopupsService>());
}

TEST_F(SceneServices, DestroyingASingletonShutsItsTypeDown)
{
    platform::destroyComponent(component<PopupsService>());
    // Null means the lookup does not build a replacement for a destroyed instance, unlike a type
    // that was never there.
    EXPECT_EQ(PopupsService::SceneInstance(), nullptr);
    EXPECT_NE(DebugPanel::SceneInstance(), nullptr) << "other types are not affected";
}

TEST_F(SceneServices, ListenerTogglesTheConverterAndIgnoresUnknownRequests)
{
    Events::EventSystem *bus = Events::EventSystem::Current();
    ASSERT_TRUE(bus);
    GameUIEvent factory;
    GameUIEvent show = factory.NewEvent(true, GameUI::QuickCalcs);
    bus->FireEvent(show);
    EXPECT_TRUE(visible(QStringLiteral("GeneralCalcsPanel")));
    GameUIEvent hide = factory.NewEvent(false, GameUI::QuickCalcs);
    bus->FireEvent(hide);
    EXPECT_FALSE(visible(QStringLiteral("GeneralCalcsPanel")));

    const char *const overlays[] = {"GeneralCalcsPanel", "RateUsPanel", "GoProPanel",
                                    "SupprotUsPanel",    "DebugPanel",  "WeightCalculatorPanel"};
    // A value the listener has no panel for. The request is active, so any panel it wrongly
    // matched would become visible below.
    GameUIEvent unknown = factory.NewEvent(true, static_cast<GameUI>(7));
    bus->FireEvent(unknown);
    for (const char *name : overlays)
        EXPECT_FALSE(visible(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(visible(QStringLiteral("mainMenuPanel")));
}

TEST_F(SceneServices, ListenerOpensThePopupsItIsAskedFor)
{
    Events::EventSystem *bus = Events::EventSystem::Current();
    GameUIEvent factory;
    GameUIEvent support = factory.NewEvent(GameUI::SupportUs);
    bus->FireEvent(support);
    EXPECT_TRUE(visible(QStringLiteral("SupprotUsPanel")));

    // Starts as true so that the false checked at the end can only have come from the callback.
    bool taken = true;
    GameUIEvent rate = factory.NewEvent([&taken](bool clicked) { taken = clicked; }, GameUI::RateUsPopup);
    bus->FireEvent(rate);
    EXPECT_TRUE(visible(QStringLiteral("RateUsPanel")));
    tap(QStringLiteral("RateUsPanel/OnClose_Button"));
    EXPECT_FALSE(taken) << "dismissing the popup reports false";
}

class ObjectPoolTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        pooler = ObjectPooler::Instance();
        ASSERT_TRUE(pooler);
        templ = std::make_unique<QQmlComponent>(&scene().engine());
        // The template is compiled from text in memory, so it can be checked for readiness at
        // once, with no file to load.
        templ->setData("import QtQuick\nItem { width: 10; height: 10 }", QUrl());
        ASSERT_TRUE(templ->isReady()) << templ->errorString().toStdString();
        // The scene's root is the parent of both items and deletes them along with itself, so the
        // raw pointers need no clean-up.
        holder = new QQuickItem(scene().root());
        holder->setParentItem(scene().root());
        target = new QQuickItem(scene().root());
        target->setParentItem(scene().root());
        // An offset parent makes world and local coordinates differ; at the origin a missing
        // conversion would go unnoticed.
        target->setPosition(QPointF(100, 200));
    }

    // Spawns under target with no rotation, at the world origin unless a place is given.
    QQuickItem *spawn(const QString &tag, QVector3D at = {})
    {
        return pooler->SpawnFromPool(tag, at, QQuaternion(), target);
    }

    ObjectPooler *pooler = nullptr;
    // The pooler receives this as a raw pointer, so the fixture keeps it alive for the whole test.
    std::unique_ptr<QQmlComponent> templ;
    QQuickItem *holder = nullptr;
    QQuickItem *target = nullptr;
};

TEST_F(ObjectPoolTest, SpawnedObjectIsHiddenUnderItsParentAtTheGivenPlace)
{
    pooler->AddPool({QStringLiteral("Row"), templ.get(), 3}, holder);
    // The copies are made when the pool is added, not at the first spawn.
    EXPECT_EQ(holder->childItems().size(), 3);
    QQuickItem *row = spawn(QStringLiteral("Row"), QVector3D(130, 260, 0));
    ASSERT_TRUE(row);
    // Spawning does not show the item; the caller has to make it visible.
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(row->parentItem(), target);
    // World (130, 260) minus the parent's (100, 200) gives (30, 60).
    EXPECT_EQ(row->position(), QPointF(30, 60)) << "the world position, in the parent's coordinates";
}

TEST_F(ObjectPoolTest, HandedBackObjectsQueueBehindTheIdleOnes)
{
    pooler->AddPool({QStringLiteral("Row"), templ.get(), 3}, holder);
    const QList<QQuickItem *> made = holder->childItems();
    QQuickItem *a = spawn(QStringLiteral("Row"));
    EXPECT_EQ(a, made[0]);
    // The idle queue held items 1 and 2 and now holds 1, 2, 0, so the next three spawns return
    // them in that order.
    pooler->returnToPool(QStringLiteral("Row"), a);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(spawn(QStringLiteral("Row")), made[1]);
    EXPECT_EQ(spawn(QStringLiteral("Row")), made[2]);
    EXPECT_EQ(spawn(QStringLiteral("Row")), a);
}

TEST_F(ObjectPoolTest, SecondRegistrationOfATagKeepsTheFirstQueue)
{
    pooler->AddPool({QStringLiteral("Row"), templ.get(), 2}, holder);
    const QList<QQuickItem *> first = holder->childItems();
    pooler->AddPool({QStringLiteral("Row"), templ.get(), 2}, holder);
    // Two copies from each call make 4 children, but the spawns below still draw from the first
    // two.
    EXPECT_EQ(holder->childItems().size(), 4) << "the second pool's copies stay, hidden";
    EXPECT_EQ(spawn(QStringLiteral("Row")), first[0]);
    EXPECT_EQ(spawn(QStringLiteral("Row")), first[1]);
}

TEST_F(ObjectPoolTest, UnknownTagAnswersNullWithAWarning)
{
    EXPECT_EQ(spawn(QStringLiteral("Nothing")), nullptr);
    EXPECT_TRUE(log.hasWarningLine(QStringLiteral("No Objects")));
}

TEST_F(SceneServices, DebugLogPutsEveryMessageOnItsOwnLine)
{
    DebugPanel *panel = DebugPanel::SceneInstance();
    ASSERT_TRUE(panel);
    panel->ClearText(); // services write their start-up lines
    panel->LogError(QStringLiteral("A"));
    // The %1 must come through untouched, which it would not if messages were used as a format
    // string.
    panel->LogError(QStringLiteral("B %1"));
    // A line break goes before each message, not after it, so the text starts with an empty line.
    EXPECT_EQ(text(QStringLiteral("DebugPanel/ErrorMessage")), QStringLiteral("\nA\nB %1"));
    panel->ClearText();
    EXPECT_EQ(text(QStringLiteral("DebugPanel/ErrorMessage")), QString());
    panel->LogError(QStringLiteral("C"));
    EXPECT_EQ(text(QStringLiteral("DebugPanel/ErrorMessage")), QStringLiteral("\nC"));
}

TEST_F(SceneServices, DebugPanelWipesThePreferenceStore)
{
    preferences->setInt(QStringLiteral("app_open_count"), 4);
    // The panel starts hidden, so it is opened before its buttons are tapped.
    DebugPanel::SceneInstance()->SetActive();
    tap(QStringLiteral("DebugPanel/ClearPreferences"));
    EXPECT_FALSE(preferences->hasKey(QStringLiteral("app_open_count")));
    tap(QStringLiteral("DebugPanel/ClosePanel"));
    EXPECT_FALSE(visible(QStringLiteral("DebugPanel")));
}

} // namespace

#include "SceneServicesTest.moc"
