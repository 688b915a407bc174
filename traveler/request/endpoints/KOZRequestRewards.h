#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/request/core/KOZRequest.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class KOZCouponCodes;
class KOZCouponCodesProtocol;
class KOZInviteEvent;
class KOZInviteEventProtocol;
class KOZNewExistsServerNotifications;
class KOZNewExistsServerNotificationsProtocol;
class KOZPoints;
class KOZPointsProtocol;
class KOZServerNotification;
class KOZServerNotificationProtocol;
class KOZServerNotifications;
class KOZServerNotificationsProtocol;
class KOZSubscriptionSettings;
class KOZSubscriptionSettingsProtocol;

// The traveller's rewards and what goes with them: coupons and points, the
// notification centre, the marketing-push consent and friend invitations.
// Service functions check no argument except identifiers placed into a path
// (refused before anything is sent when they are no safe path segment).
namespace KOZRequest {

// The traveller's own resources; the trip endpoints live here too, declared
// in their own header.
namespace traveler {

// A page of the traveller's coupon codes (GET), or one code registered
// (POST); both answer with the list.
struct coupon : GetVerb<coupon, KOZCouponCodes, KOZCouponCodesProtocol>,
                PostVerb<coupon, KOZCouponCodes, KOZCouponCodesProtocol> {
    static constexpr std::string_view path = "/traveler/coupons";
    static constexpr std::string_view writeSubject = "coupon";

    struct StatusCases {
        enum class Case : std::uint8_t { enable, disable };
        static constexpr std::array<std::pair<Case, std::string_view>, 2> rawValues{{
            {Case::enable, "enable"},
            {Case::disable, "disable"},
        }};
    };

    // Which codes the list holds. A plain value; compares and hashes by
    // case; fromRawValue() takes exactly the two raw texts, case as written.
    class Status final : public RawValueEnum<Status, StatusCases> {
    public:
        using RawValueEnum::RawValueEnum;
        // Codes that can still be used.
        static const Status enable;
        // Codes that were used or whose period is over.
        static const Status disable;

        // The raw text.
        std::string description() const { return std::string(rawValue()); }
    };

    // Registers `code` as the traveller typed it (the screen strips the
    // hyphens): a form with "code" alone.
    static void register_(const std::string& code, KOZRequestCompletion<DataType> completionHandler);
};

inline constexpr coupon::Status coupon::Status::enable{coupon::Status::Case::enable};
inline constexpr coupon::Status coupon::Status::disable{coupon::Status::Case::disable};

// A page of the traveller's point history.
struct pointRequest : GetVerb<pointRequest, KOZPoints, KOZPointsProtocol> {
    static constexpr std::string_view path = "/traveler/points";
};

// Page `page` (from 1; 1 when not given) of the coupon codes in `status`.
void coupons(coupon::Status status, KOZRequestCompletion<KOZCouponCodesProtocol> completionHandler);
void coupons(coupon::Status status, std::int64_t page, KOZRequestCompletion<KOZCouponCodesProtocol> completionHandler);

// Page `page` (from 1; 1 when not given) of the point history.
void points(KOZRequestCompletion<KOZPointsProtocol> completionHandler);
void points(std::int64_t page, KOZRequestCompletion<KOZPointsProtocol> completionHandler);

}  // namespace traveler

// The traveller's notification list.
struct notifications : GetVerb<notifications, KOZServerNotifications, KOZServerNotificationsProtocol> {
    static constexpr std::string_view path = "/notifications";

    // The first page without any query; a later one after the notification
    // whose id is `lastID` ("flag_id" with "which" = "before").
    static void list(const std::optional<std::string>& lastID, KOZRequestCompletion<DataType> completionHandler);
};

// The read mark of one notification, PUT below "/notifications".
struct readNotification : PutVerb<readNotification, KOZServerNotification, KOZServerNotificationProtocol> {
    static constexpr std::string_view path = "/notifications";
    // A read mark changes only the notification its path names.
    static constexpr std::string_view writeSubject = {};

    // PUT /notifications/<notificationID>/read. The id comes from the
    // server as text: one that is no safe path segment is refused inside
    // the call, with nothing sent.
    static void read(std::string_view notificationID, KOZRequestCompletion<DataType> completionHandler);
};

struct newExistsNotification
    : GetVerb<newExistsNotification, KOZNewExistsServerNotifications, KOZNewExistsServerNotificationsProtocol> {
    static constexpr std::string_view path = "/notifications/new_exists";
    using GetVerb::get;

    static void get(KOZRequestCompletion<DataType> completionHandler);
};

// The signed-in traveller's marketing consents.
struct subscription : PutVerb<subscription, KOZSubscriptionSettings, KOZSubscriptionSettingsProtocol> {
    static constexpr std::string_view path = "/users/subscription";
    static constexpr std::string_view writeSubject = "account";

    // Consent to marketing pushes: "push" = "true" or "false", always sent.
    static void setPush(bool push, KOZRequestCompletion<DataType> completionHandler);
};

// The friend-invitation event (GET) and the report of an invitation code
// (POST, form "invite_friend_code"). The POST's failures skip the shared
// failure alerts (they arrive marked common): the caller reads them itself.
struct inviteFriend : GetVerb<inviteFriend, KOZInviteEvent, KOZInviteEventProtocol>,
                      PostVerb<inviteFriend, KOZInviteEvent, KOZInviteEventProtocol> {
    static constexpr std::string_view path = "/invite_friends";
    // The report of an invitation code changes nothing else the phone shows.
    static constexpr std::string_view writeSubject = {};
    using GetVerb::get;

    static void get(KOZRequestCompletion<DataType> completionHandler);
};

}  // namespace KOZRequest

template <>
struct std::hash<KOZRequest::traveler::coupon::Status> {
    std::size_t operator()(const KOZRequest::traveler::coupon::Status& status) const noexcept {
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(status.caseValue()));
    }
};
