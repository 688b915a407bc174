#pragma once

#include "platform/ui/app/NSException.h"

#include <expected>
#include <functional>

// The one place where a raised platform exception (NSException.h) is caught:
// it runs the work and turns an NSException raised inside into an error
// value (domain = the exception's name, code 0, user information = the
// exception's; the reason is not carried). Whatever the work did before the
// exception stays done. Any other exception passes through to the caller.
// Runs synchronously on the caller's thread.
class CatchExceptionBridge {
public:
    static std::expected<void, NSError> catchException(const std::function<void()>& work);
};
