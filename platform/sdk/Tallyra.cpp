#include "platform/sdk/Tallyra.h"

#include "platform/sdk/SDKError.h"

#include <utility>

namespace {
struct CollectorState {
    std::optional<std::string> userId;
    std::vector<QxEvent> sent;
    std::optional<std::string> raise;
};

CollectorState& collectorState() {
    static CollectorState s;
    return s;
}
}  // namespace

void Tallyra::send(const QxEvent& event) {
    if (auto name = std::exchange(collectorState().raise, std::nullopt)) {
        throw SDKException(*name, "the collector refused the event " + event.name);
    }
    collectorState().sent.push_back(event);
}

void Tallyra::raiseOnNextSendForTesting(std::string exceptionName) { collectorState().raise = std::move(exceptionName); }

void Tallyra::setUserId(const std::optional<std::string>& userId) { collectorState().userId = userId; }

const std::optional<std::string>& Tallyra::userIdForTesting() { return collectorState().userId; }

const std::vector<QxEvent>& Tallyra::sentForTesting() { return collectorState().sent; }

void Tallyra::resetForTesting() { collectorState() = CollectorState{}; }
