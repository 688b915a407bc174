#include "traveler/request/KOZRequestRewards.h"

#include "traveler/models/KOZNewExistsServerNotifications.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/request/KOZEndpoint.h"

namespace KOZRequest {

void newExistsNotification::get(KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, std::nullopt, std::move(completionHandler));
}

void newExistsNotification::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                                KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::get<KOZNewExistsServerNotifications>(getPath(path), parameters, std::move(completionHandler));
}

void inviteFriend::post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        std::optional<KOZImageParameters> imageParameters,
                        KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::post<KOZInviteEvent>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

}  // namespace KOZRequest
