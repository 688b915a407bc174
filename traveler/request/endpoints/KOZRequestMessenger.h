#pragma once

#include "traveler/request/core/KOZRequest.h"

#include <cstdint>
#include <optional>
#include <string>

class KOZMessage;
class KOZMessageProtocol;
class KOZMessages;
class KOZMessagesProtocol;
class KOZRoomDetail;
class KOZRoomDetailProtocol;
class KOZRooms;
class KOZRoomsProtocol;

namespace KOZRequest {

// The traveller's conversations with guides. Every endpoint below shares the
// path "/messenger/rooms"; the type picks the model the answer is read into.
// Room ids go into the path as one segment: an id that is empty, ".", ".."
// or holds "/", "?" or "#" is refused (the completion runs with the failure
// inside the call) and nothing is sent. Times are seconds since 1970 with a
// fraction, as the models hand them out. Main thread only; each completion
// runs exactly once.
namespace messenger {

struct rooms : GetVerb<rooms, KOZRooms, KOZRoomsProtocol>, DeleteVerb<rooms, KOZRooms, KOZRoomsProtocol> {
    static constexpr std::string_view path = "/messenger/rooms";
    // A write below "/<id>" changes that room ("room:<id>"); one to the
    // rooms themselves (a room made), their own path.
    static std::string subjectOf(const std::optional<std::string>& subPath) {
        return koz_subject::withID("room", subPath, path);
    }
    using DeleteVerb::delete_;

    // One room with its latest messages, members and reservations.
    struct room : GetVerb<room, KOZRoomDetail, KOZRoomDetailProtocol>,
                  PostVerb<room, KOZRoomDetail, KOZRoomDetailProtocol> {
        static constexpr std::string_view path = "/messenger/rooms";
        static std::string subjectOf(const std::optional<std::string>& subPath) { return rooms::subjectOf(subPath); }
    };

    // A page of a room's messages.
    struct messages : GetVerb<messages, KOZMessages, KOZMessagesProtocol>,
                      PostVerb<messages, KOZMessages, KOZMessagesProtocol> {
        static constexpr std::string_view path = "/messenger/rooms";
        static std::string subjectOf(const std::optional<std::string>& subPath) { return rooms::subjectOf(subPath); }
    };

    // One message, as the server stored it.
    struct message : PostVerb<message, KOZMessage, KOZMessageProtocol> {
        static constexpr std::string_view path = "/messenger/rooms";
        static std::string subjectOf(const std::optional<std::string>& subPath) { return rooms::subjectOf(subPath); }
    };

    // A page of the traveller's rooms: the first one without a cursor (no
    // parameter at all), a later one after the room whose
    // "current_chatted_at" is `lastChattedAt`.
    static void list(std::optional<double> lastChattedAt, KOZRequestCompletion<KOZRoomsProtocol> completionHandler);
    // GET /messenger/rooms/<roomID>: the chat screen's load and refresh.
    static void ID(const std::string& roomID, KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler);
    // GET /messenger/rooms/inspect: the room with a guide; its room is not
    // `persisted` while no message was exchanged.
    static void inspect(std::int64_t guideID, KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler);
    // POST /messenger/rooms/<roomID>/check: the traveller has read the room
    // up to now.
    static void check(const std::string& roomID, KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler);
    // POST /messenger/rooms: a new room with its first message.
    static void create(std::int64_t guideID, const std::string& message,
                       KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler);
    // The same, naming the first message by the device's id of it, as send
    // does: a creation sent again after its answer was lost is answered with
    // the room it made, its message stored once.
    static void create(std::int64_t guideID, const std::string& message, const std::string& clientMessageID,
                       KOZRequestCompletion<KOZRoomDetailProtocol> completionHandler);
    // POST /messenger/rooms/<roomID>/messages: one text message (the server
    // makes it a "talk"); the answer is the stored message.
    static void send(const std::string& message, const std::string& roomID,
                     KOZRequestCompletion<KOZMessageProtocol> completionHandler);
    // The same, naming the message by an id the device made for it
    // ("client_message_id"): a send tried again after its answer was lost
    // carries the same id, and the server answers it with the message it
    // stored the first time rather than storing a second.
    static void send(const std::string& message, const std::string& roomID, const std::string& clientMessageID,
                     KOZRequestCompletion<KOZMessageProtocol> completionHandler);
    // GET /messenger/rooms/<roomID>/messages: the messages before `flagTime`,
    // or after it when `isNewer`; 0 when no message is shown yet.
    static void getMessages(const std::string& roomID, double flagTime, bool isNewer,
                            KOZRequestCompletion<KOZMessagesProtocol> completionHandler);
    static void getMessages(const std::string& roomID, KOZRequestCompletion<KOZMessagesProtocol> completionHandler);
    // DELETE /messenger/rooms/<roomID>: the room leaves the traveller's list;
    // the answer is the room list.
    static void delete_(const std::string& roomID, KOZRequestCompletion<KOZRoomsProtocol> completionHandler);
};

}  // namespace messenger

}  // namespace KOZRequest
