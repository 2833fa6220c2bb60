#pragma once

#include "platform/adsdk/SandboxScript.h"

#include <QObject>

#include <functional>
#include <vector>

namespace platform {
class Runtime;
}

namespace platform::adsdk {

// Answers one sandbox network's requests as the script says, after the
// network's delay; a request whose answer is not scripted yet waits for it.
// Answers still due when this is destroyed never arrive.
class SandboxAnswers final : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const QList<Outcome> &)>;

    SandboxAnswers(Runtime &runtime, SandboxScript &script, Network network);

    void request(Request request, Answer answer);
    // A reply that nothing scripts (a loaded banner going on screen), after the delay.
    void later(std::function<void()> reply);

private:
    void answerWaiting();
    void schedule(const QList<Outcome> &outcomes, Answer answer);

    struct Waiting {
        Request request;
        Answer answer;
    };

    Runtime &m_runtime;
    SandboxScript &m_script;
    Network m_network;
    std::vector<Waiting> m_waiting;
};

} // namespace platform::adsdk
