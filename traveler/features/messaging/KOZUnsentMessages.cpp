#include "traveler/features/messaging/KOZUnsentMessages.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Variant.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include <cmath>

namespace {

// Every room's unsent messages live under one key, a map from the member
// who typed them to a map from the room's id to its messages, so a
// settlement heard with no chat open finds its room, and a member signed in
// on the same phone after another sees none of the other's words, which stay
// for that member's next sign-in.
class UnsentMessagesKey final : public StringRepresentable {
public:
    std::string stringValue() const override { return "KOZUnsentChatMessages"; }
};

Variant::Map everyMembersRooms() {
    auto kept = KOZUserDefault::value<Variant::Map>(UnsentMessagesKey()).value_or(Variant::Map{});
    // Kept under the member's bare id ("-" for nobody) by an earlier version:
    // read under the session's owner, and so written back.
    Variant::Map members;
    for (auto& [member, rooms] : kept) {
        const bool bare = member.find(':') == std::string::npos && member != KOZSession::deviceOwner();
        members.insert_or_assign(!bare ? member : member == "-" ? KOZSession::deviceOwner() : "member:" + member,
                                 std::move(rooms));
    }
    return members;
}

// The rooms of `member`.
Variant::Map allRooms(const std::string& member) {
    const auto members = everyMembersRooms();
    const auto found = members.find(member);
    if (found == members.end()) return {};
    const Variant::Map* rooms = found->second.map();
    return rooms ? *rooms : Variant::Map{};
}

void keepAllRooms(const Variant::Map& rooms, const std::string& member) {
    auto members = everyMembersRooms();
    if (rooms.empty())
        members.erase(member);
    else
        members.insert_or_assign(member, Variant(rooms));
    if (members.empty())
        KOZUserDefault::removeValue(UnsentMessagesKey());
    else
        KOZUserDefault::setValue(UnsentMessagesKey(), Variant(members));
}

// A kept message; none for a value this code did not write (a send time that
// is no time, no text or id).
std::optional<KOZUnsentMessages::Message> read(const Variant& kept) {
    const auto createdAt = kept["created_at"].optDouble();
    const std::string* content = kept["content"].text();
    const std::string* id = kept["client_message_id"].text();
    if (!createdAt || !std::isfinite(*createdAt) || !content || !id || id->empty()) return std::nullopt;
    KOZUnsentMessages::Message message{*createdAt, *content, *id, std::nullopt,
                                       kept["failed"].optBool().value_or(false)};
    if (const std::string* key = kept["write_key"].text()) message.writeKey = *key;
    return message;
}

Variant written(const KOZUnsentMessages::Message& message) {
    Variant::Map kept{{"created_at", Variant(message.createdAt)},
                      {"content", Variant(message.content)},
                      {"client_message_id", Variant(message.clientMessageID)},
                      {"failed", Variant(message.failed)}};
    if (message.writeKey) kept.emplace("write_key", Variant(*message.writeKey));
    return Variant(std::move(kept));
}

KOZUnsentMessages::Room readRoom(const Variant& kept) {
    KOZUnsentMessages::Room room;
    if (const auto* list = kept.list())
        for (const auto& each : *list)
            if (auto message = read(each)) room[message->clientMessageID] = std::move(*message);
    return room;
}

void writeRoom(Variant::Map& rooms, const std::string& roomID, const KOZUnsentMessages::Room& room) {
    if (room.empty()) {
        rooms.erase(roomID);
        return;
    }
    Variant::List list;
    for (const auto& [id, message] : room) list.push_back(written(message));
    rooms[roomID] = Variant(std::move(list));
}

}  // namespace

std::string KOZUnsentMessages::signedInMember() { return KOZSession::owner(); }

KOZUnsentMessages::Room KOZUnsentMessages::load(const std::string& roomID) { return load(roomID, signedInMember()); }

KOZUnsentMessages::Room KOZUnsentMessages::load(const std::string& roomID, const std::string& member) {
    const auto rooms = allRooms(member);
    const auto room = rooms.find(roomID);
    return room == rooms.end() ? Room{} : readRoom(room->second);
}

void KOZUnsentMessages::keep(const std::string& roomID, const Message& message) {
    keep(roomID, message, signedInMember());
}

void KOZUnsentMessages::keep(const std::string& roomID, const Message& message, const std::string& member) {
    if (message.clientMessageID.empty()) return;
    auto rooms = allRooms(member);
    auto room = readRoom(rooms[roomID]);
    if (const auto held = room.find(message.clientMessageID); held != room.end() && held->second == message) return;
    room[message.clientMessageID] = message;
    writeRoom(rooms, roomID, room);
    keepAllRooms(rooms, member);
}

void KOZUnsentMessages::forget(const std::string& roomID, const std::string& clientMessageID) {
    forget(roomID, clientMessageID, signedInMember());
}

void KOZUnsentMessages::forget(const std::string& roomID, const std::string& clientMessageID,
                               const std::string& member) {
    auto rooms = allRooms(member);
    const auto found = rooms.find(roomID);
    if (found == rooms.end()) return;
    auto room = readRoom(found->second);
    if (!room.erase(clientMessageID)) return;
    writeRoom(rooms, roomID, room);
    keepAllRooms(rooms, member);
}

std::optional<KOZUnsentMessages::Found> KOZUnsentMessages::findWrite(const std::string& key) {
    if (key.empty()) return std::nullopt;
    for (const auto& [member, rooms] : everyMembersRooms())
        if (const Variant::Map* each = rooms.map())
            for (const auto& [roomID, kept] : *each)
                for (const auto& [id, message] : readRoom(kept))
                    if (message.writeKey == key) return Found{member, roomID, message};
    return std::nullopt;
}

std::optional<KOZUnsentMessages::Found> KOZUnsentMessages::findMessage(const std::string& roomID,
                                                                       const std::string& clientMessageID) {
    if (clientMessageID.empty()) return std::nullopt;
    for (const auto& [member, rooms] : everyMembersRooms())
        if (const Variant::Map* each = rooms.map())
            if (const auto kept = each->find(roomID); kept != each->end())
                for (const auto& [id, message] : readRoom(kept->second))
                    if (id == clientMessageID) return Found{member, roomID, message};
    return std::nullopt;
}

std::optional<std::string> KOZUnsentMessages::settledMessageID(const Variant::Map& userInfo) {
    const auto data = userInfo.find("data");
    if (data == userInfo.end() || !data->second.isMap()) return std::nullopt;
    const Variant& wrapped = data->second["message"];
    const Variant& message = wrapped.isMap() ? wrapped : data->second;
    const std::string* id = message["client_message_id"].text();
    if (!id || id->empty()) return std::nullopt;
    return *id;
}

namespace {

std::set<std::pair<std::string, std::string>>& sendsOnTheirWay() {
    static std::set<std::pair<std::string, std::string>> sends;
    return sends;
}

}  // namespace

void KOZUnsentMessages::setSending(const std::string& roomID, const std::string& clientMessageID, bool sending) {
    if (sending)
        sendsOnTheirWay().emplace(roomID, clientMessageID);
    else
        sendsOnTheirWay().erase({roomID, clientMessageID});
}

bool KOZUnsentMessages::isSending(const std::string& roomID, const std::string& clientMessageID) {
    return sendsOnTheirWay().contains({roomID, clientMessageID});
}

void KOZUnsentMessages::answered(const std::string& roomID, const Message& message, bool stored,
                                 const std::optional<std::string>& writeKey, const std::string& member) {
    if (stored) {
        forget(roomID, message.clientMessageID, member);
        return;
    }
    Message after = message;
    after.writeKey = writeKey;
    // Not known yet without a key is settled by no one: the traveller
    // decides, as for a failed one (its retry carries its id, which a server
    // that stored it answers with that copy).
    after.failed = !after.writeKey;
    keep(roomID, after, member);
}

std::optional<KOZUnsentMessages::Message> KOZUnsentMessages::settled(const Message& message,
                                                                     const std::string& outcome) {
    if (outcome == "done") return std::nullopt;
    // The server said no, or does not hold it: the traveller decides, by
    // retry or delete. The message keeps its id, so a retry of one the
    // server holds after all is answered with that copy.
    Message after = message;
    after.writeKey.reset();
    after.failed = true;
    return after;
}

void KOZUnsentMessages::observeSettlements() {
    static NotificationToken token;
    if (token) return;
    token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::writeSettled, [](const Notification& notification) {
            const std::string* key = notification.userInfo.contains("key") ? notification.userInfo.at("key").text()
                                                                          : nullptr;
            const std::string* outcome =
                notification.userInfo.contains("outcome") ? notification.userInfo.at("outcome").text() : nullptr;
            if (!key || !outcome) return;
            auto found = findWrite(*key);
            // Kept without its key: a copy the server stored names it.
            const std::string* subject = notification.userInfo.contains("subject")
                                             ? notification.userInfo.at("subject").text()
                                             : nullptr;
            constexpr std::string_view kRoom = "room:";
            if (!found && *outcome == "done" && subject && subject->starts_with(kRoom))
                if (const auto id = settledMessageID(notification.userInfo))
                    found = findMessage(subject->substr(kRoom.size()), *id);
            if (!found) return;
            if (auto after = settled(found->message, *outcome))
                keep(found->roomID, *after, found->member);
            else
                forget(found->roomID, found->message.clientMessageID, found->member);
        });
}
