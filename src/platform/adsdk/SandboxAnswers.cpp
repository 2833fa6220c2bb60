#include "platform/adsdk/SandboxAnswers.h"

#include "platform/Runtime.h"

namespace platform::adsdk {

SandboxAnswers::SandboxAnswers(Runtime &runtime, SandboxScript &script, Network network)
    : m_runtime(runtime)
    , m_script(script)
    , m_network(network)
{
    connect(&m_script, &SandboxScript::scripted, this, [this](Network scripted) {
        if (scripted == m_network)
            answerWaiting();
    });
}

void SandboxAnswers::request(Request request, Answer answer)
{
    if (const std::optional<QList<Outcome>> outcomes = m_script.answer(m_network, request))
        schedule(*outcomes, std::move(answer));
    else
        m_waiting.push_back({request, std::move(answer)});
}

void SandboxAnswers::later(std::function<void()> reply)
{
    m_runtime.after(this, m_script.delay(m_network), std::move(reply));
}

void SandboxAnswers::answerWaiting()
{
    std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    for (Waiting &w : waiting)
        request(w.request, std::move(w.answer));
}

void SandboxAnswers::schedule(const QList<Outcome> &outcomes, Answer answer)
{
    m_runtime.after(this, m_script.delay(m_network), [outcomes, answer = std::move(answer)] { answer(outcomes); });
}

} // namespace platform::adsdk
