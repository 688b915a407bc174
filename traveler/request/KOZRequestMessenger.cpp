#include "traveler/request/KOZRequestMessenger.h"

#include "traveler/models/KOZRooms.h"
#include "traveler/request/KOZEndpoint.h"

namespace KOZRequest {

void messenger::rooms::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                           KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::get<KOZRooms>(getPath(path), parameters, std::move(completionHandler));
}

void messenger::rooms::list(std::optional<double> lastChattedAt, KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    if (lastChattedAt) parameters["current_chatted_at"] = *lastChattedAt;
    get(std::nullopt, parameters, std::move(completionHandler));
}

}  // namespace KOZRequest
