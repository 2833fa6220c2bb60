#pragma once

namespace platform {

// Whether the internet can be reached.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool isReachable() const = 0;
};

// QNetworkInformation when a backend loads; reachable otherwise.
class NetworkReachability final : public Reachability {
public:
    NetworkReachability();
    bool isReachable() const override;

private:
    bool hasBackend() const;

    mutable bool m_backendChecked = false;
    mutable bool m_hasBackend = false;
};

// A switch set by tests and scenarios.
class SwitchReachability final : public Reachability {
public:
    bool isReachable() const override { return m_reachable; }
    void setReachable(bool reachable) { m_reachable = reachable; }

private:
    bool m_reachable = true;
};

} // namespace platform
