#include "platform/AppHost.h"

#include "platform/AccessibleControl.h"
#include "platform/Clock.h"
#include "platform/KeyboardNavigation.h"
#include "platform/Platform.h"
#include "platform/Scene.h"
#include "platform/StaticResets.h"
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace platform {

AppHost::AppHost(Options options)
    : m_options(std::move(options))
{}

AppHost::~AppHost()
{
    quit();
}

bool AppHost::launch(QString *error)
{
    quit();
    StaticResets::resetAll();

    Platform::Services services;
    services.clock = m_options.clock;
    services.clockMode = m_options.clockMode;
    services.preferences = m_options.preferences;
    services.urlOpener = m_options.urlOpener;
    services.reachability = m_options.reachability;
    services.adScript = m_options.adScript;
    services.dataFolder = m_options.dataFolder;
    services.documentsFolder = m_options.documentsFolder;
    services.locale = m_options.locale;
    services.uiLanguages = m_options.uiLanguages;
    QLocale::setDefault(m_options.locale);
    m_platform = std::make_unique<Platform>(std::move(services));

    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);
    if (m_options.registerTypes)
        m_options.registerTypes();

    AccessibleControl::install();
    // A plain engine: QQmlApplicationEngine would add a file selector, which
    // looks up a "+name" variant of every file and import the scene loads (a
    // few hundred resource lookups the scene, which has no variants, pays for
    // at start-up), and translations the app loads itself (UiLanguage).
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_platform->uiLanguage().setEngine(m_engine.get());
    // Warnings of the load are collected for the error message; the connection
    // ends with the load, before the list it writes to goes out of scope.
    QStringList warnings;
    const QMetaObject::Connection collecting = QObject::connect(m_engine.get(), &QQmlEngine::warnings, m_engine.get(),
                                                                [&warnings](const QList<QQmlError> &list) {
                                                                    for (const QQmlError &e : list)
                                                                        warnings.append(e.toString());
                                                                });
    QQmlComponent component(m_engine.get(), m_options.sceneUrl);
    if (component.isReady()) {
        m_root.reset(component.beginCreate(m_engine->rootContext()));
        // The window drives asynchronous loads in its frames' spare time; the
        // scene's loaders start as its objects complete.
        if (auto *window = qobject_cast<QQuickWindow *>(m_root.get()))
            m_engine->setIncubationController(window->incubationController());
        component.completeCreate();
    }
    for (const QQmlError &e : component.errors())
        warnings.append(e.toString());
    QObject::disconnect(collecting);
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    if (!m_window) {
        if (error)
            *error = QStringLiteral("the scene %1 did not load: %2")
                         .arg(m_options.sceneUrl.toString(), warnings.join(QLatin1Char('\n')));
        m_root.reset();
        m_engine.reset();
        m_platform.reset();
        return false;
    }
    m_window->resize(m_options.windowSize);
    m_window->installEventFilter(new KeyboardNavigation(m_window));
    m_window->show();

    m_scene = std::make_unique<Scene>(*m_engine, *m_window->contentItem(), *m_platform);
    m_scene->awakeTree(m_window->contentItem());
    if (m_options.beforeFirstFrame)
        m_options.beforeFirstFrame(*m_scene);

    Runtime &runtime = m_platform->runtime();
    if (runtime.mode() == Runtime::Mode::Real)
        runtime.startRealFrames();
    else
        runtime.frame(0);
    return true;
}

void AppHost::quit()
{
    if (!m_platform)
        return;
    StaticResets::quitting();
    if (m_scene)
        m_scene->destroyAll();
    m_platform->runtime().stop();
    m_scene.reset();
    m_window = nullptr;
    m_platform->uiLanguage().setEngine(nullptr);
    m_root.reset();
    m_engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_platform.reset();
}

QImage AppHost::screenshot() const
{
    return m_window ? m_window->grabWindow() : QImage();
}

} // namespace platform
