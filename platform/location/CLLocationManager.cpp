#include "platform/location/CLLocationManager.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <algorithm>
#include <cstdint>

namespace {

struct LocationDeviceState {
    bool servicesEnabled = true;
    CLAuthorizationStatus status = CLAuthorizationStatus::notDetermined;
    std::optional<CLAuthorizationStatus> promptAnswer;
    std::optional<CLLocationCoordinate2D> position;
    int prompts = 0;
    // The prompt on screen, until the user's answer lands; a reset forgets it.
    bool promptShowing = false;
    std::uint64_t generation = 0;
    std::vector<std::weak_ptr<CLLocationManager>> managers;
};

LocationDeviceState& locationDeviceState() {
    static LocationDeviceState state;
    return state;
}

bool locationIsGranted() {
    const auto& state = locationDeviceState();
    return state.servicesEnabled && (state.status == CLAuthorizationStatus::authorizedAlways ||
                                     state.status == CLAuthorizationStatus::authorizedWhenInUse);
}

std::vector<std::shared_ptr<CLLocationManager>> liveLocationManagers() {
    auto& managers = locationDeviceState().managers;
    std::erase_if(managers, [](const auto& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<CLLocationManager>> live;
    for (const auto& weak : managers)
        if (auto manager = weak.lock()) live.push_back(manager);
    return live;
}

void reportLocationAuthorization(CLAuthorizationStatus status) {
    for (const auto& manager : liveLocationManagers()) {
        std::weak_ptr<CLLocationManager> weak = manager;
        DispatchQueue::main().async([weak, status] {
            auto self = weak.lock();
            if (!self) return;
            if (auto delegate = self->delegate.lock()) delegate->locationManager(*self, status);
        });
    }
}

// The prompt's answer lands on a later turn, unless the device was reset
// or the prompt closed meanwhile.
void settleLocationPrompt(CLAuthorizationStatus answer) {
    DispatchQueue::main().async([answer, generation = locationDeviceState().generation] {
        auto& device = locationDeviceState();
        if (device.generation != generation || !device.promptShowing) return;
        device.promptShowing = false;
        if (device.status != CLAuthorizationStatus::notDetermined) return;
        device.status = answer;
        reportLocationAuthorization(answer);
    });
}

}  // namespace

std::shared_ptr<CLLocationManager> CLLocationManager::make() {
    std::shared_ptr<CLLocationManager> manager(new CLLocationManager());
    locationDeviceState().managers.push_back(manager);
    return manager;
}

CLAuthorizationStatus CLLocationManager::authorizationStatus() { return locationDeviceState().status; }

bool CLLocationManager::locationServicesEnabled() { return locationDeviceState().servicesEnabled; }

void CLLocationManager::requestWhenInUseAuthorization() {
    auto& state = locationDeviceState();
    if (state.status != CLAuthorizationStatus::notDetermined || state.promptShowing) return;
    ++state.prompts;
    state.promptShowing = true;
    // The user answers once the prompt is up, after the call has returned.
    if (state.promptAnswer) settleLocationPrompt(*state.promptAnswer);
}

void CLLocationManager::startUpdatingLocation() {
    updating_ = true;
    deliverIfPossible();
}

void CLLocationManager::stopUpdatingLocation() { updating_ = false; }

void CLLocationManager::deliverIfPossible() {
    if (deliveryQueued_) return;
    deliveryQueued_ = true;
    std::weak_ptr<CLLocationManager> weak = std::static_pointer_cast<CLLocationManager>(shared_from_this());
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->deliveryQueued_ = false;
        // The permission and position are read when the fix would arrive.
        const auto& position = locationDeviceState().position;
        if (!self->updating_ || !locationIsGranted() || !position) return;
        if (auto delegate = self->delegate.lock())
            delegate->locationManager(*self, {std::make_shared<CLLocation>(position->latitude, position->longitude)});
    });
}

void CLLocationDevice::setLocationServicesEnabled(bool enabled) { locationDeviceState().servicesEnabled = enabled; }

void CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus status) {
    locationDeviceState().status = status;
    reportLocationAuthorization(status);
}

void CLLocationDevice::setPromptAnswer(std::optional<CLAuthorizationStatus> answer) {
    locationDeviceState().promptAnswer = answer;
}

bool CLLocationDevice::isPromptShowing() {
    const auto& state = locationDeviceState();
    // A prompt the device answers by itself is gone before anyone sees it.
    return state.promptShowing && !state.promptAnswer;
}

bool CLLocationDevice::answerPrompt(CLAuthorizationStatus answer) {
    if (!isPromptShowing()) return false;
    settleLocationPrompt(answer);
    return true;
}

std::optional<CLLocationCoordinate2D> CLLocationDevice::grantedPosition() {
    if (!locationIsGranted()) return std::nullopt;
    return locationDeviceState().position;
}

void CLLocationDevice::setPosition(std::optional<CLLocationCoordinate2D> position) {
    locationDeviceState().position = position;
    if (!position) return;
    for (const auto& manager : liveLocationManagers())
        if (manager->updating_) manager->deliverIfPossible();
}

void CLLocationDevice::deliverToUpdatingManagers(std::vector<std::shared_ptr<CLLocation>> locations) {
    for (const auto& manager : liveLocationManagers()) {
        if (!manager->updating_) continue;
        std::weak_ptr<CLLocationManager> weak = manager;
        DispatchQueue::main().async([weak, locations] {
            auto self = weak.lock();
            if (!self) return;
            if (auto delegate = self->delegate.lock()) delegate->locationManager(*self, locations);
        });
    }
}

int CLLocationDevice::promptCountForTesting() { return locationDeviceState().prompts; }

void CLLocationDevice::resetForTesting() {
    auto& state = locationDeviceState();
    state.servicesEnabled = true;
    state.status = CLAuthorizationStatus::notDetermined;
    state.promptAnswer.reset();
    state.position.reset();
    state.prompts = 0;
    state.promptShowing = false;
    ++state.generation;
}
