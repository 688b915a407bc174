#pragma once

#include "traveler/request/KOZRequest.h"

class KOZNewExistsServerNotificationsProtocol;
class KOZInviteEventProtocol;

namespace KOZRequest {

struct newExistsNotification : Gettable<newExistsNotification> {
    static constexpr std::string_view path = "/notifications/new_exists";
    using DataType = KOZNewExistsServerNotificationsProtocol;

    static void get(KOZRequestCompletion<DataType> completionHandler);
    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);
};

struct inviteFriend : Postable<inviteFriend> {
    static constexpr std::string_view path = "/invite_friends";
    using DataType = KOZInviteEventProtocol;

    // Its failures skip the shared failure alerts (they arrive marked
    // common): the caller reads them itself.
    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<DataType> completionHandler);
};

}  // namespace KOZRequest
