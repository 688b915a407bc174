#include "platform/sdk/Tallyra.h"

#include "platform/sdk/SDKError.h"

#include <utility>

namespace {
struct State {
    std::optional<std::string> userId;
    std::vector<QxEvent> sent;
    std::optional<std::string> raise;
    std::optional<Tallyra::Setup> setup;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void Tallyra::send(const QxEvent& event) {
    if (auto name = std::exchange(state().raise, std::nullopt)) {
        throw SDKException(*name, "the collector refused the event " + event.name);
    }
    state().sent.push_back(event);
}

void Tallyra::raiseOnNextSendForTesting(std::string exceptionName) { state().raise = std::move(exceptionName); }

void Tallyra::setUserId(const std::optional<std::string>& userId) { state().userId = userId; }

void Tallyra::setup(const std::string& serviceName, const std::optional<std::string>& deviceId) {
    state().setup = Setup{serviceName, deviceId, state().setup ? state().setup->enabled : false};
}

void Tallyra::setEnabled(bool enabled) {
    if (!state().setup) state().setup = Setup{};
    state().setup->enabled = enabled;
}

const std::optional<Tallyra::Setup>& Tallyra::setupForTesting() { return state().setup; }

const std::optional<std::string>& Tallyra::userIdForTesting() { return state().userId; }

const std::vector<QxEvent>& Tallyra::sentForTesting() { return state().sent; }

void Tallyra::resetForTesting() { state() = State{}; }
