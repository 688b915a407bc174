#include "traveler/ui/kit/ToastCenter.h"

#include "platform/foundation/runtime/Operation.h"
#include "traveler/ui/kit/Toast.h"

ToastCenter& ToastCenter::default_() {
    static ToastCenter center;
    return center;
}

ToastCenter::ToastCenter() : queue_(std::make_unique<OperationQueue>()) {}
ToastCenter::~ToastCenter() = default;

std::shared_ptr<Toast> ToastCenter::currentToast() const {
    for (const auto& operation : queue_->operations()) {
        if (operation->isCancelled() || operation->isFinished()) continue;
        return std::dynamic_pointer_cast<Toast>(operation);
    }
    return nullptr;
}

void ToastCenter::add(const std::shared_ptr<Toast>& toast) { queue_->addOperation(toast); }

void ToastCenter::cancelAll() { queue_->cancelAllOperations(); }
