#pragma once

#include <cstdint>
#include <string_view>

// The status codes a KOZErrorData carries besides the server's own: the
// client-side failures (negative) and the server statuses that the whole
// application reacts to alike. A time-out and a cancellation share -997 and
// differ only in their message.
struct KOZNetworkError {
    KOZNetworkError() = delete;

    struct Internal {
        static constexpr std::int64_t urlNil = -1;
        static constexpr std::int64_t resultNil = -2;
        static constexpr std::int64_t unknown = -999;
        static constexpr std::int64_t notReachable = -998;
        static constexpr std::int64_t timeout = -997;
        static constexpr std::int64_t cancelled = -997;
        // A write whose answer was lost on every try (KOZWriteKeys.h): the
        // server may have done it, so it is said as not known yet, never as
        // failed.
        static constexpr std::int64_t unconfirmed = -996;
    };

    struct External {
        static constexpr std::int64_t forceLogout = 401;
        static constexpr std::int64_t tokenExpired = 406;
        static constexpr std::int64_t forceUpdate = 426;
        static constexpr std::int64_t serverErrorFrom = 500;
        static constexpr std::int64_t serverErrorTo = 600;  // not included
    };
};

// What the application says of a write whose answer was lost on every try,
// wherever a screen says it: the server may have done it, and the screen
// shows what the server holds once it is read again.
inline constexpr std::string_view kUnconfirmedWriteMessage = "요청 결과를 확인하고 있습니다.";

// A failed request is reported to its caller only, never broadcast: this
// notification name and its user-information keys are declared with the
// request layer, but nothing posts or observes them.
namespace ext::NotificationName {
inline constexpr std::string_view failureRequest = "FailureRequest";
}  // namespace ext::NotificationName
inline constexpr std::string_view kNotificationFailureMessageForUserInfo = "kNotificationFailureMessageForUserInfo";
inline constexpr std::string_view kNotificationFailureErrorForUserInfo = "kNotificationFailureErrorForUserInfo";
