#include "platform/ui/app/UIPasteboard.h"

#include "platform/foundation/runtime/NotificationCenter.h"

#include <memory>

UIPasteboard& UIPasteboard::general() {
    // Owned by a shared pointer so that observers receive it as the sender.
    static const std::shared_ptr<UIPasteboard> pasteboard = std::make_shared<UIPasteboard>();
    return *pasteboard;
}

void UIPasteboard::setString(std::optional<std::string> string) {
    string_ = std::move(string);
    ++changeCount_;
    NotificationCenter::defaultCenter().post(UIPasteboardChangedNotification, weak_from_this().lock());
}

void UIPasteboard::resetForTesting() {
    string_.reset();
    changeCount_ = 0;
}
