// The traveller's chat rooms (world/travellerRooms.json): one per guide, its
// messages and the trips booked with that guide. The room list's last
// message and time are the room's last message, so a message sent shows on
// the chat and the list at once.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

WorldJson* roomOf(FixtureWorld& world, const std::string& id) {
    auto& rooms = world.mutableCatalogue()["rooms"];
    if (!rooms.is_array()) return nullptr;
    for (auto& room : rooms)
        if (worldValue(room, "id", std::string()) == id) return &room;
    return nullptr;
}

// A room's traveller member is the account whose room it is, its id the account's.
std::string memberOf(const FixtureWorld& world, const WorldJson& room, const WorldJson& message) {
    return worldValue(message, "from", std::string()) == "traveller" ? world.viewedAccount()
                                                                 : worldText(worldValue(room, "guide", WorldJson()));
}

// When a message was written; 0 for a moment the catalogue does not state.
long writtenAt(const WorldJson& message, double anchor) {
    return travellerMoment(worldValue(message, "at", WorldJson()), anchor).value_or(0);
}

// The latest message of `from` ("guide", "traveller"); 0 when it wrote none.
long lastWrittenBy(const WorldJson& room, const std::string& from, double anchor) {
    long last = 0;
    for (const auto& message : worldValue(room, "messages", WorldJson::array()))
        if (worldValue(message, "from", std::string()) == from) last = std::max(last, writtenAt(message, anchor));
    return last;
}

// Up to when the guide has read the room: what it states, and at least up
// to the guide's own last message. The traveller's messages since then are
// unread until the guide's read mark comes.
long guideReadAt(const WorldJson& room, double anchor) {
    const long stated = travellerMoment(worldValue(room, "guideRead", WorldJson()), anchor).value_or(0);
    return std::max(stated, lastWrittenBy(room, "guide", anchor));
}

// Up to when the traveller has read the room: opening it or writing in it
// reads it whole.
long travellerReadAt(const WorldJson& room, double anchor) {
    const long stated = travellerMoment(worldValue(room, "read", WorldJson()), anchor).value_or(0);
    return std::max(stated, lastWrittenBy(room, "traveller", anchor));
}

// A message the phone named by its own id carries that id wherever it is
// read (the send's answer, the room, a page of it), so the phone knows its
// copy of it by that id rather than by any time.
WorldJson renderMessage(const FixtureWorld& world, const WorldJson& room, const WorldJson& message, double anchor) {
    WorldJson rendered = {{"id", worldValue(message, "id", std::string())},
                          {"room_id", worldValue(room, "id", std::string())},
                          {"member_id", memberOf(world, room, message)}, {"content_type", "talk"},
                          {"created_at", writtenAt(message, anchor)},
                          {"content", worldValue(message, "text", std::string())}};
    if (const std::string client = worldValue(message, "client", std::string()); !client.empty())
        rendered["client_message_id"] = client;
    return rendered;
}

// A room as the list and the chat head it; `room` without messages is a
// room not yet persisted (a guide asked about for the first time).
WorldJson renderRoom(const FixtureWorld& world, const WorldJson& room, double anchor) {
    const WorldJson* guide = world.find("guides", "id", worldText(worldValue(room, "guide", WorldJson())));
    const WorldJson messages = worldValue(room, "messages", WorldJson::array());
    const bool persisted = !messages.empty();
    WorldJson traveller = {{"id", persisted ? world.viewedAccount() : ""}, {"closed", false}, {"has_new_message", false},
                           {"user", {{"id", travellerAccountID(world)}, {"username", travellerName(world, world.viewedAccount())}}}};
    WorldJson other = {{"id", persisted ? worldText(worldValue(room, "guide", WorldJson())) : ""}, {"closed", false},
                       {"has_new_message", false},
                       {"user", {{"id", worldValue(room, "guide", WorldJson())},
                                 {"username", guide ? worldValue(*guide, "name", std::string()) : std::string()},
                                 {"timezone_offset", worldGuideTimezoneOffset(world, guide)}}}};
    WorldJson card = {{"id", worldValue(room, "id", std::string())},
                      {"persisted", persisted},
                      {"guide_id", worldValue(room, "guide", WorldJson())}};
    if (persisted) {
        const WorldJson& last = messages.back();
        card["current_chatted_at"] = writtenAt(last, anchor);
        card["current_chatted_message"] = worldValue(last, "text", std::string());
        const long read = travellerReadAt(room, anchor);
        traveller["checked_at"] = read;
        // What the guide wrote since the traveller last read the room.
        traveller["has_new_message"] = lastWrittenBy(room, "guide", anchor) > read;
        other["checked_at"] = guideReadAt(room, anchor);
    }
    for (const auto& trip : worldValue(room, "trips", WorldJson::array()))
        if (const WorldJson* reservation = travellerReservation(world, worldText(trip));
            reservation && worldValue(*reservation, "status", std::string()) == "confirm")
            card["reservation_status"] = "confirmed";
    card["members"] = WorldJson::array({std::move(traveller), std::move(other)});
    return card;
}

// The room, its messages newest first and the trips booked with its guide.
WorldJson renderRoomDetail(const FixtureWorld& world, const WorldJson& room, double anchor) {
    WorldJson messages = WorldJson::array(), trips = WorldJson::array();
    for (const auto& message : worldValue(room, "messages", WorldJson::array()))
        messages.insert(messages.begin(), renderMessage(world, room, message, anchor));
    for (const auto& trip : worldValue(room, "trips", WorldJson::array()))
        if (const WorldJson* reservation = travellerReservation(world, worldText(trip))) {
            const WorldJson card = renderTripCard(world, *reservation);
            trips.push_back({{"id", card["id"]}, {"user_id", travellerAccountID(world)}, {"status", card["status"]},
                             {"traveler_status_helper", card["traveler_status_helper"]}});
        }
    return {{"room", renderRoom(world, room, anchor)}, {"messages", std::move(messages)}, {"reservations", std::move(trips)}};
}

std::optional<WorldJson> rooms(const WorldRequest& request, FixtureWorld& world) {
    auto listed = world.select(
        "rooms", [](const WorldJson& room) { return !worldValue(room, "messages", WorldJson::array()).empty(); });
    WorldJson cards = WorldJson::array();
    // The catalogue lists the rooms as their chats last moved, latest first; a
    // room written in moves to the front.
    for (const WorldJson* room : listed) cards.push_back(renderRoom(world, *room, travellerAnchor(world, request.now)));
    return worldEnvelope({{"rooms", std::move(cards)}});
}

std::optional<WorldJson> room(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* found = roomOf(world, request.segments.at(0));
    if (!found || worldValue(*found, "messages", WorldJson::array()).empty()) return std::nullopt;
    return worldEnvelope(renderRoomDetail(world, *found, travellerAnchor(world, request.now)));
}

// The room with a guide, or a room not yet persisted for a guide written to
// for the first time.
std::optional<WorldJson> inspectRoom(const WorldRequest& request, FixtureWorld& world) {
    const std::string guide = request.field("guide_id").value_or("");
    if (!world.find("guides", "id", guide)) return std::nullopt;
    if (const WorldJson* found = world.find("rooms", "guide", guide))
        return worldEnvelope(renderRoomDetail(world, *found, travellerAnchor(world, request.now)));
    return worldEnvelope(renderRoomDetail(world, {{"id", ""}, {"guide", std::stol(guide)}}, travellerAnchor(world, request.now)));
}

WorldJson& appendMessage(FixtureWorld& world, WorldJson& room, const std::string& text, double at,
                         const char* from = "traveller") {
    long serial = 91000;
    for (const auto& other : worldValue(world.catalogue(), "rooms", WorldJson::array()))
        for (const auto& message : worldValue(other, "messages", WorldJson::array()))
            serial =
                std::max(serial, std::strtol(worldValue(message, "id", std::string("0")).c_str(), nullptr, 10) + 1);
    room["messages"].push_back({{"id", std::to_string(serial)}, {"from", from},
                                {"at", static_cast<long>(std::floor(at))}, {"text", text}});
    // The room written in leads the list.
    auto& all = world.mutableCatalogue()["rooms"];
    const std::string id = worldValue(room, "id", std::string());
    WorldJson moved = room;
    WorldJson kept = WorldJson::array({moved});
    for (auto& other : all)
        if (worldValue(other, "id", std::string()) != id) kept.push_back(std::move(other));
    all = std::move(kept);
    return all.front();
}

// The most a device's id of a message holds: a UUID's text, many times over.
constexpr std::size_t kClientMessageIDLimit = 200;

// The device's id of the message a request sends, when it names one; a
// refusal in `refused` for one past the limit.
std::optional<std::string> clientMessageID(const WorldRequest& request, std::optional<WorldJson>& refused) {
    auto client = request.field("client_message_id");
    if (client && client->size() > kClientMessageIDLimit)
        refused = travellerRefusal(422, "client_message_id holds more than " + std::to_string(kClientMessageIDLimit) + " bytes");
    return client;
}

// The traveller's message of `room` that a send naming `client` stored
// already (a send tried again after its answer was lost); none for another.
const WorldJson* sentBefore(const WorldJson& room, const std::optional<std::string>& client) {
    if (!client) return nullptr;
    const WorldJson* messages = worldMember(room, "messages");
    if (!messages || !messages->is_array()) return nullptr;
    for (const auto& message : *messages)
        if (worldValue(message, "from", std::string()) == "traveller" &&
            worldValue(message, "client", std::string()) == *client)
            return &message;
    return nullptr;
}

// A send naming the device's id of a message stored already with another
// text: a retry carries its message's own text, so this is another message
// under a used id, which the room could keep only by dropping one of the
// two; refused (409), and nothing stored.
std::optional<WorldJson> reusedClientID(const WorldJson& room, const WorldJson& stored, const std::string& client,
                                        const std::string& text) {
    if (worldValue(stored, "text", std::string()) == text) return std::nullopt;
    return worldInputRefusal(409, "client_message_id " + worldEchoed(client) + " names message " +
                                      worldEchoed(worldValue(stored, "id", std::string())) + " of room " +
                                      worldEchoed(worldValue(room, "id", std::string())) + ", sent with another text");
}

// A new room with its first message, or the guide's room written in again.
std::optional<WorldJson> createRoom(const WorldRequest& request, FixtureWorld& world) {
    const std::string guide = request.field("guide_id").value_or("");
    const auto text = request.field("content");
    if (!world.find("guides", "id", guide)) return std::nullopt;
    if (!text) return travellerRefusal(422, "메시지를 입력해주세요.");
    std::optional<WorldJson> refused;
    const auto client = clientMessageID(request, refused);
    if (refused) return refused;
    WorldJson* found = nullptr;
    for (auto& entry : world.mutableCatalogue()["rooms"])
        if (worldText(worldValue(entry, "guide", WorldJson())) == guide) found = &entry;
    if (const WorldJson* stored = found ? sentBefore(*found, client) : nullptr) {
        if (auto reused = reusedClientID(*found, *stored, *client, *text)) return reused;
        return worldEnvelope(renderRoomDetail(world, *found, travellerAnchor(world, request.now)));
    }
    if (!found) {
        long next = 700;
        for (const auto& entry : worldValue(world.catalogue(), "rooms", WorldJson::array()))
            next = std::max(next, std::strtol(worldValue(entry, "id", std::string("0")).c_str(), nullptr, 10));
        world.mutableCatalogue()["rooms"].push_back(
            {{"id", std::to_string(next + 1)}, {"guide", std::stol(guide)}, {"messages", WorldJson::array()}});
        found = &world.mutableCatalogue()["rooms"].back();
    }
    WorldJson& written = appendMessage(world, *found, *text, request.now);
    if (client) written["messages"].back()["client"] = *client;
    return worldEnvelope(renderRoomDetail(world, written, travellerAnchor(world, request.now)));
}

std::optional<WorldJson> sendMessage(const WorldRequest& request, FixtureWorld& world) {
    WorldJson* found = roomOf(world, request.segments.at(0));
    if (!found) return std::nullopt;
    const auto text = request.field("content");
    if (!text) return travellerRefusal(422, "메시지를 입력해주세요.");
    std::optional<WorldJson> refused;
    const auto client = clientMessageID(request, refused);
    if (refused) return refused;
    const double anchor = travellerAnchor(world, request.now);
    // A send tried again after its answer was lost names the message it
    // sent: the room answers with what it stored then, and stores nothing.
    if (const WorldJson* stored = sentBefore(*found, client)) {
        if (auto reused = reusedClientID(*found, *stored, *client, *text)) return reused;
        return worldEnvelope({{"message", renderMessage(world, *found, *stored, anchor)}});
    }
    WorldJson& written = appendMessage(world, *found, *text, request.now);
    if (client) written["messages"].back()["client"] = *client;
    return worldEnvelope({{"message", renderMessage(world, written, written["messages"].back(), anchor)}});
}

// Older messages than the chat shows: the chat's load already holds them all.
std::optional<WorldJson> olderMessages(const WorldRequest& request, FixtureWorld& world) {
    if (!roomOf(world, request.segments.at(0))) return std::nullopt;
    return worldEnvelope({{"messages", WorldJson::array()}});
}

// The traveller opens the room: what the guide wrote is read. The
// traveller's own messages wait for the guide's read mark.
std::optional<WorldJson> checkRoom(const WorldRequest& request, FixtureWorld& world) {
    WorldJson* found = roomOf(world, request.segments.at(0));
    if (!found) return std::nullopt;
    (*found)["read"] = static_cast<long>(std::floor(request.now));
    return worldEnvelope(nullptr);
}

std::optional<WorldJson> deleteRoom(const WorldRequest& request, FixtureWorld& world) {
    if (!roomOf(world, request.segments.at(0))) return std::nullopt;
    auto& all = world.mutableCatalogue()["rooms"];
    WorldJson kept = WorldJson::array();
    for (auto& other : all)
        if (worldValue(other, "id", std::string()) != request.segments.at(0)) kept.push_back(std::move(other));
    all = std::move(kept);
    return rooms(request, world);
}

}  // namespace

bool travellerRoomGuideEvent(FixtureWorld& world, const std::string& roomID, const std::string& event,
                             const WorldJson& payload, std::string& refusal) {
    WorldJson* room = roomOf(world, roomID);
    if (!room) return false;
    // What the room keeps of its guide: a message and a read mark, nothing
    // else; so an event it would not keep, or would read back otherwise than
    // the chat showed it, is refused whole.
    if (event != "message" && event != "check") {
        refusal = "the world keeps the guide's message and check alone";
        return false;
    }
    // A message comes as the message itself or wrapped as {"message": …}.
    const bool wrapped = payload.is_object() && payload.contains("message") && payload["message"].is_object();
    const WorldJson& data = wrapped ? payload["message"] : payload;
    const std::string prefix = wrapped ? "message." : "";
    if (!data.is_object()) {
        refusal = "its data is " + worldEchoedValue(data) + ", not an object";
        return false;
    }
    const std::string guide = worldText(worldValue(*room, "guide", WorldJson()));
    const WorldJson* member = worldMember(data, "member_id");
    if (!member || !member->is_string() || member->get<std::string>() != guide) {
        refusal = prefix + "member_id ";
        if (!member) refusal += "is missing: the event is the room's guide's, member " + worldEchoed(guide);
        else if (!member->is_string()) refusal += worldEchoedValue(*member) + " is no text naming a member";
        else refusal += worldEchoedValue(*member) + " is not the room's guide, member " + worldEchoed(guide);
        return false;
    }
    const char* momentName = event == "check" ? "checked_at" : "created_at";
    const WorldJson* at = worldMember(data, momentName);
    if (!at || !at->is_number()) {
        refusal = prefix + momentName +
                  (at ? " " + worldEchoedValue(*at) + " is no moment (seconds since 1970)"
                      : std::string(" is missing: the room keeps when it happened (seconds since 1970)"));
        return false;
    }
    if (event == "message") {
        const WorldJson* content = worldMember(data, "content");
        const WorldJson* kind = worldMember(data, "content_type");
        const WorldJson* named = worldMember(data, "room_id");
        if (!content || !content->is_string()) {
            refusal = prefix + "content " + (content ? worldEchoedValue(*content) + " is no text" : std::string("is missing"));
            return false;
        }
        if (auto empty = worldMessageTextFault(prefix + "content", content->get<std::string>())) {
            refusal = *empty;
            return false;
        }
        if (kind && *kind != "talk") {
            refusal = prefix + "content_type " + worldEchoedValue(*kind) + " is not talk, the one kind the room keeps";
            return false;
        }
        if (named && worldText(*named) != roomID) {
            refusal = prefix + "room_id " + worldEchoedValue(*named) + " names another room than " + worldEchoed(roomID);
            return false;
        }
    }
    // Kept, the moment would make the world one its next start cannot read
    // back: milliseconds where seconds belong, or a number past any calendar.
    if (!worldInstantRenders(at->get<double>())) {
        refusal = prefix + momentName + " " + at->dump() +
                  " is no moment the world's calendar holds (seconds since 1970, the years 1900 to 2299)";
        return false;
    }
    if (event == "check") {
        (*room)["guideRead"] = static_cast<long>(std::floor(at->get<double>()));
        return true;
    }
    appendMessage(world, *room, data["content"].get<std::string>(), at->get<double>(), "guide");
    return true;
}

void registerRoomRoutes(WorldRoutes& routes) {
    const WorldRouteTerms traveller{.guard = WorldGuard::traveller};
    const WorldRouteTerms writing{.guard = WorldGuard::traveller, .changes = {"rooms"}};
    routes.add("GET /v2/messenger/rooms", rooms, traveller);
    routes.add("GET /v2/messenger/rooms/inspect", inspectRoom);
    routes.add("GET /v2/messenger/rooms/*", room, traveller);
    routes.add("POST /v2/messenger/rooms", createRoom, writing);
    routes.add("DELETE /v2/messenger/rooms/*", deleteRoom, writing);
    routes.add("GET /v2/messenger/rooms/*/messages", olderMessages, traveller);
    routes.add("POST /v2/messenger/rooms/*/messages", sendMessage, writing);
    routes.add("POST /v2/messenger/rooms/*/check", checkRoom, writing);
}
