/*
 * Holds one process-wide record that the setters and send fill and the harness calls read back. An
 * event goes from send straight into the list, unless a raise was armed. Sending does not depend
 * on the set-up calls having run.
 */
#include "platform/sdk/Tallyra.h"

#include "platform/sdk/SDKError.h"

#include <utility>

namespace {
struct CollectorState {
    std::optional<std::string> userId;
    std::vector<QxEvent> sent;
    std::optional<std::string> raise;
    std::optional<Tallyra::Setup> setup;
};

// Never destroyed: a screen a static still holds at exit (the application's
// window) posts as it goes, after a static of this file would be gone.
CollectorState& collectorState() {
    static auto* const s = new CollectorState();
    return *s;
}
}  // namespace

void Tallyra::send(const QxEvent& event) {
    // The exchange empties the slot before the throw, so one armed name refuses one send and the
    // next is recorded.
    if (auto name = std::exchange(collectorState().raise, std::nullopt)) {
        throw SDKException(*name, "the collector refused the event " + event.name);
    }
    collectorState().sent.push_back(event);
}

void Tallyra::raiseOnNextSendForTesting(std::string exceptionName) { collectorState().raise = std::move(exceptionName); }

void Tallyra::setUserId(const std::optional<std::string>& userId) { collectorState().userId = userId; }

void Tallyra::setup(const std::string& serviceName, const std::optional<std::string>& deviceId) {
    // The old flag is read before the assignment, so setEnabled(true) followed by setup stays
    // enabled.
    collectorState().setup = Setup{serviceName, deviceId, collectorState().setup ? collectorState().setup->enabled : false};
}

void Tallyra::setEnabled(bool enabled) {
    // Set-up may not have run yet; an empty one then carries the flag.
    if (!collectorState().setup) collectorState().setup = Setup{};
    collectorState().setup->enabled = enabled;
}

const std::optional<Tallyra::Setup>& Tallyra::setupForTesting() { return collectorState().setup; }

const std::optional<std::string>& Tallyra::userIdForTesting() { return collectorState().userId; }

const std::vector<QxEvent>& Tallyra::sentEvents() { return collectorState().sent; }

void Tallyra::resetForTesting() { collectorState() = CollectorState{}; }
