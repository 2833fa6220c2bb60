/*
 * Forwards NetworkA SDK notifications to a target held by a QPointer, which turns null when the
 * target is destroyed. Each override tests the pointer and calls the target's method of the same
 * name with the same arguments; once the target is gone, the notification is dropped. One relay
 * serves initialisation, the other both loading and showing.
 */
#pragma once

#include "platform/adsdk/NetworkASdk.h"

#include <QPointer>

// The NetworkA SDK keeps its listeners until it has notified them; a scene
// component may be gone by then. These pass the notifications on to the
// component only while it exists.

template <class Target>
class InitializationRelay final : public platform::adsdk::InitializationListener {
public:
    // Target must derive from QObject, as QPointer requires, and offer callable methods with the
    // names used below. It need not implement the SDK interface itself.
    explicit InitializationRelay(Target *target)
        : m_target(target)
    {}
    void onInitializationComplete() override
    {
        if (m_target)
            m_target->onInitializationComplete();
    }
    void onInitializationFailed(platform::adsdk::InitializationError error, const QString &message) override
    {
        if (m_target)
            m_target->onInitializationFailed(error, message);
    }

private:
    // Does not own the target. QPointer is not synchronised, so notifications and the target's
    // destruction belong on the same thread.
    QPointer<Target> m_target;
};

// Implements both interfaces, so one object can listen to a load and to the show that follows it.
template <class Target>
class InterstitialRelay final : public platform::adsdk::LoadListener, public platform::adsdk::ShowListener {
public:
    explicit InterstitialRelay(Target *target)
        : m_target(target)
    {}
    void onAdLoaded(const QString &placementId) override
    {
        if (m_target)
            m_target->onAdLoaded(placementId);
    }
    void onAdFailedToLoad(const QString &placementId, platform::adsdk::LoadError error, const QString &message) override
    {
        if (m_target)
            m_target->onAdFailedToLoad(placementId, error, message);
    }
    void onShowStart(const QString &placementId) override
    {
        if (m_target)
            m_target->onShowStart(placementId);
    }
    void onShowClick(const QString &placementId) override
    {
        if (m_target)
            m_target->onShowClick(placementId);
    }
    void onShowComplete(const QString &placementId, platform::adsdk::ShowCompletionState state) override
    {
        if (m_target)
            m_target->onShowComplete(placementId, state);
    }
    void onShowFailure(const QString &placementId, platform::adsdk::ShowError error, const QString &message) override
    {
        if (m_target)
            m_target->onShowFailure(placementId, error, message);
    }

private:
    QPointer<Target> m_target;
};
