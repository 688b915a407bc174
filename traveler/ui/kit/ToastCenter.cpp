#include "traveler/ui/kit/ToastCenter.h"

#include "platform/foundation/runtime/Operation.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastView.h"

ToastCenter& ToastCenter::default_() {
    static ToastCenter center;
    return center;
}

ToastCenter::ToastCenter() : queue_(std::make_unique<OperationQueue>()) {
    orientationToken_ = NotificationCenter::defaultCenter().addObserver(
        UIDeviceOrientationDidChangeNotification, [this](const Notification&) { deviceOrientationDidChange(); });
}

ToastCenter::~ToastCenter() { NotificationCenter::defaultCenter().removeObserver(orientationToken_); }

void ToastCenter::deviceOrientationDidChange() {
    const auto operations = queue_->operations();
    if (operations.empty()) return;
    if (auto toast = std::dynamic_pointer_cast<Toast>(operations.front())) toast->view()->setNeedsLayout();
}

std::shared_ptr<Toast> ToastCenter::currentToast() const {
    for (const auto& operation : queue_->operations()) {
        if (operation->isCancelled() || operation->isFinished()) continue;
        return std::dynamic_pointer_cast<Toast>(operation);
    }
    return nullptr;
}

void ToastCenter::add(const std::shared_ptr<Toast>& toast) { queue_->addOperation(toast); }

void ToastCenter::cancelAll() { queue_->cancelAllOperations(); }
