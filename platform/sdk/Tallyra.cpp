#include "platform/sdk/Tallyra.h"

namespace {
struct State {
    std::optional<std::string> userId;
    std::vector<QxEvent> sent;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void Tallyra::send(const QxEvent& event) { state().sent.push_back(event); }

void Tallyra::setUserId(const std::optional<std::string>& userId) { state().userId = userId; }

const std::optional<std::string>& Tallyra::userIdForTesting() { return state().userId; }

const std::vector<QxEvent>& Tallyra::sentForTesting() { return state().sent; }

void Tallyra::resetForTesting() { state() = State{}; }
