#include "traveler/ui/kit/CatchExceptionBridge.h"

#include "platform/ui/app/NSException.h"

std::expected<void, NSError> CatchExceptionBridge::catchException(const std::function<void()>& work) {
    // Keep the work alive for the whole call, whatever it captures.
    const std::function<void()> held = work;
    try {
        if (held) held();
    } catch (const NSException& exception) {
        return std::unexpected(NSError{exception.name(), 0, exception.userInfo()});
    }
    return {};
}
