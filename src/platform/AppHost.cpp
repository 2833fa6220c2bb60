#include "platform/AppHost.h"

#include "platform/AccessibleControl.h"
#include "platform/Clock.h"
#include "platform/KeyboardNavigation.h"
#include "platform/Platform.h"
#include "platform/Scene.h"
#include "platform/StaticResets.h"
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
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
    m_engine = std::make_unique<QQmlApplicationEngine>();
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
    m_engine->load(m_options.sceneUrl);
    QObject::disconnect(collecting);
    // The app has no selector folders ("+name"). The engine adds its file
    // selector as it loads the scene; without it, every URL resolved from
    // then on (each picture's source among them) skips looking for them in
    // the resources.
    for (QQmlAbstractUrlInterceptor *interceptor : m_engine->urlInterceptors())
        m_engine->removeUrlInterceptor(interceptor);
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        if (error)
            *error = QStringLiteral("the scene %1 did not load: %2")
                         .arg(m_options.sceneUrl.toString(), warnings.join(QLatin1Char('\n')));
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
    m_engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_platform.reset();
}

QImage AppHost::screenshot() const
{
    return m_window ? m_window->grabWindow() : QImage();
}

} // namespace platform
