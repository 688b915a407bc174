#include "traveler/request/endpoints/KOZRequestMessenger.h"

#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessages.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/request/core/KOZEndpoint.h"

#include <utility>

namespace KOZRequest::messenger {

void rooms::list(std::optional<double> lastChattedAt, KOZRequestCompletion<KOZRoomsProtocol> completionHandler) {
    KOZRequestParameters parameters;
    if (lastChattedAt) parameters["current_chatted_at"] = *lastChattedAt;
    get(std::nullopt, parameters, std::move(completionHandler));
}

void rooms::ID(const std::string& roomID, KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler) {
    auto subPath = koz_endpoint::subPath(roomID);
    if (!subPath) return koz_endpoint::refuse(completionHandler);
    room::get(subPath, std::nullopt, std::move(completionHandler));
}

void rooms::inspect(std::int64_t guideID, KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler) {
    room::get("/inspect", KOZRequestParameters{{"guide_id", guideID}}, std::move(completionHandler));
}

void rooms::check(const std::string& roomID, KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler) {
    auto subPath = koz_endpoint::subPath(roomID, "/check");
    if (!subPath) return koz_endpoint::refuse(completionHandler);
    room::post(subPath, std::nullopt, std::nullopt, std::move(completionHandler));
}

void rooms::create(std::int64_t guideID, const std::string& message,
                   KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler) {
    room::post(std::nullopt, KOZRequestParameters{{"guide_id", guideID}, {"content", message}}, std::nullopt,
               std::move(completionHandler));
}

void rooms::create(std::int64_t guideID, const std::string& message, const std::string& clientMessageID,
                   KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler) {
    room::post(std::nullopt,
               KOZRequestParameters{{"guide_id", guideID}, {"content", message}, {"client_message_id", clientMessageID}},
               std::nullopt, std::move(completionHandler));
}

namespace {

void postRoomMessage(const std::string& roomID, KOZRequestParameters parameters,
                     KOZRequestCompletion<KOZMessageProtocol> completionHandler) {
    auto subPath = koz_endpoint::subPath(roomID, "/messages");
    if (!subPath) return koz_endpoint::refuse(completionHandler);
    rooms::message::post(subPath, std::move(parameters), std::nullopt, std::move(completionHandler));
}

}  // namespace

void rooms::send(const std::string& message, const std::string& roomID,
                 KOZRequestCompletion<KOZMessageProtocol> completionHandler) {
    postRoomMessage(roomID, KOZRequestParameters{{"content", message}}, std::move(completionHandler));
}

void rooms::send(const std::string& message, const std::string& roomID, const std::string& clientMessageID,
                 KOZRequestCompletion<KOZMessageProtocol> completionHandler) {
    postRoomMessage(roomID, KOZRequestParameters{{"content", message}, {"client_message_id", clientMessageID}},
                    std::move(completionHandler));
}

void rooms::getMessages(const std::string& roomID, double flagTime, bool isNewer,
                        KOZRequestCompletion<KOZMessagesProtocol> completionHandler) {
    auto subPath = koz_endpoint::subPath(roomID, "/messages");
    if (!subPath) return koz_endpoint::refuse(completionHandler);
    rooms::messages::get(subPath,
                         KOZRequestParameters{{"flag_time", flagTime}, {"newer", isNewer ? "true" : "false"}},
                         std::move(completionHandler));
}

void rooms::getMessages(const std::string& roomID, KOZRequestCompletion<KOZMessagesProtocol> completionHandler) {
    getMessages(roomID, 0, false, std::move(completionHandler));
}

void rooms::delete_(const std::string& roomID, KOZRequestCompletion<KOZRoomsProtocol> completionHandler) {
    auto subPath = koz_endpoint::subPath(roomID);
    if (!subPath) return koz_endpoint::refuse(completionHandler);
    delete_(subPath, std::nullopt, std::move(completionHandler));
}

}  // namespace KOZRequest::messenger

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::messenger::rooms, KOZRooms, KOZRoomsProtocol>;
template struct DeleteVerb<KOZRequest::messenger::rooms, KOZRooms, KOZRoomsProtocol>;
template struct GetVerb<KOZRequest::messenger::rooms::room, KOZRoomDetail, KOZRoomDetailProtocol>;
template struct PostVerb<KOZRequest::messenger::rooms::room, KOZRoomDetail, KOZRoomDetailProtocol>;
template struct GetVerb<KOZRequest::messenger::rooms::messages, KOZMessages, KOZMessagesProtocol>;
template struct PostVerb<KOZRequest::messenger::rooms::messages, KOZMessages, KOZMessagesProtocol>;
template struct PostVerb<KOZRequest::messenger::rooms::message, KOZMessage, KOZMessageProtocol>;
