/*
 * Checks how messenger models read server JSON, and how messages made on the device write it.
 * Tables pair a JSON text with the expected getter results; built() parses the text and makes the
 * model, and names() folds a list into one string so that missing, empty and filled lists compare
 * differently. The rules tested again and again are defaults for missing or null keys, list
 * elements that do not build being left out, and nested records being unwrapped.
 */
#include "tests/support/CaseTable.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessageKind.h"
#include "traveler/models/messaging/KOZMessages.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A text that does not parse is reported with EXPECT, since ASSERT cannot be used in a function
// that returns a value. The null JSON returned instead builds no model, so the calling test stops
// at its own check.
JSON parsed(const char* text) {
    auto value = JSON::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(JSON());
}

// Returns null when the text holds an empty value, so callers check the pointer before using it.
template <class Model>
std::shared_ptr<Model> built(const char* text) {
    return makeModel<Model>(parsed(text));
}

// Keeps three states apart: no list gives "none", an empty list gives "", and members a and b give
// "[a][b]". The brackets also make an element with an empty ID visible, as "[]".
std::string names(const std::optional<std::vector<std::shared_ptr<KOZRoomMemberProtocol>>>& members) {
    if (!members) return "none";
    std::string out;
    for (const auto& member : *members) out += "[" + member->ID() + "]";
    return out;
}

// A message without content is written as "[-]", so it still counts as an element and is not
// confused with empty content, which gives "[]".
std::string names(const std::optional<std::vector<std::shared_ptr<KOZMessageProtocol>>>& messages) {
    if (!messages) return "none";
    std::string out;
    for (const auto& message : *messages) out += "[" + message->content().value_or("-") + "]";
    return out;
}

// ---- Room members ---------------------------------------------------------------

struct MemberCase {
    const char* name;
    const char* json;
    std::string ID;
    bool closed;
    double checkedAt;
    bool hasNewMessage;
    // No value means that no user was built, which differs from a user whose id is 0.
    std::optional<std::int64_t> userID;
};

// Missing and null keys give the same defaults. An id of 42 becomes the text "42", and an empty
// user object builds no user, so the last row expects no user id although the key is there.
const MemberCase kMemberCases[] = {
    {"FullMember",
     R"({"id":"m1","closed":true,"checked_at":1700000000.25,"has_new_message":true,"user":{"id":9}})", "m1", true,
     1700000000.25, true, 9},
    {"MissingKeysGiveDefaults", R"({"other":1})", "", false, 0.0, false, std::nullopt},
    {"NullsGiveDefaults", R"({"id":null,"closed":null,"checked_at":null,"has_new_message":null,"user":null})", "",
     false, 0.0, false, std::nullopt},
    {"NumericIdReadsAsDigits", R"({"id":42,"checked_at":3})", "42", false, 3.0, false, std::nullopt},
    {"EmptyUserObjectIsNoUser", R"({"id":"m","user":{}})", "m", false, 0.0, false, std::nullopt},
};

class RoomMemberTest : public CaseTest<MemberCase> {};

CASE_TEST(RoomMemberTest, GettersReadTheirKeys) {
    const MemberCase& c = GetParam();
    auto member = built<KOZRoomMember>(c.json);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->ID(), c.ID);
    EXPECT_EQ(member->closed(), c.closed);
    EXPECT_DOUBLE_EQ(member->checkedAt(), c.checkedAt);
    EXPECT_EQ(member->hasNewMessage(), c.hasNewMessage);
    auto user = member->user();
    // Folds the pointer and the id into one optional, so a missing user is compared without being
    // dereferenced.
    EXPECT_EQ(user ? std::optional<std::int64_t>(user->ID()) : std::nullopt, c.userID);
}

INSTANTIATE_CASES(Members, RoomMemberTest, kMemberCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(RoomMemberReadMark, ClearsOnlyThatMemberObject) {
    auto room = built<KOZRoom>(R"({"id":"r","members":[{"id":"me","has_new_message":true}]})");
    ASSERT_TRUE(room);
    // Holding this pointer matters: a new call of members() builds new objects, so the change and
    // the check after it have to use the same one.
    auto member = room->members()->at(0);
    ASSERT_TRUE(member->hasNewMessage());
    member->doesNotHaveNewMessage();
    EXPECT_FALSE(member->hasNewMessage());
    EXPECT_EQ(member->json()["has_new_message"], JSON(false));
    // The room keeps the server's value: a later read builds a fresh member.
    EXPECT_TRUE(room->members()->at(0)->hasNewMessage());
}

// The getter answers false without the key as well, so the contains() check is what proves that
// the call wrote something.
TEST(RoomMemberReadMark, AddsTheKeyWhenTheServerLeftItOut) {
    auto member = built<KOZRoomMember>(R"({"id":"me"})");
    ASSERT_TRUE(member);
    member->doesNotHaveNewMessage();
    EXPECT_TRUE(member->json().contains("has_new_message"));
    EXPECT_FALSE(member->hasNewMessage());
}

// ---- Rooms ----------------------------------------------------------------------

struct RoomCase {
    const char* name;
    const char* json;
    std::string ID;
    bool persisted;
    double currentChattedAt;
    std::optional<std::string> currentChattedMessage;
    std::optional<std::string> reservationStatus;
    std::string members;  // "none", or "[id]" per member built
    std::optional<std::int64_t> guideID;
};

// members() is absent for a missing key, null or an object, but present and empty for []. Of [{},
// null, {"id": "m"}, []] only the third element builds, giving "[m]". A guide_id of 0 is a real
// value and is kept apart from null, which gives none.
const RoomCase kRoomCases[] = {
    {"FullRoom",
     R"({"id":"r1","persisted":true,"current_chatted_at":1700000000.5,"current_chatted_message":"안녕하세요",
         "reservation_status":"paid","members":[{"id":"a"},{"id":"b"}],"guide_id":7})",
     "r1", true, 1700000000.5, "안녕하세요", "paid", "[a][b]", 7},
    {"MissingKeysGiveDefaults", R"({"x":0})", "", false, 0.0, std::nullopt, std::nullopt, "none", std::nullopt},
    {"NullMembersAndGuideAreNone", R"({"id":"r","members":null,"guide_id":null,"current_chatted_message":null})",
     "r", false, 0.0, std::nullopt, std::nullopt, "none", std::nullopt},
    {"EmptyMembersArrayIsEmptyList", R"({"members":[]})", "", false, 0.0, std::nullopt, std::nullopt, "", std::nullopt},
    {"UnbuiltMembersAreLeftOut", R"({"members":[{},null,{"id":"m"},[]]})", "", false, 0.0, std::nullopt,
     std::nullopt, "[m]", std::nullopt},
    {"MembersNotAListIsNone", R"({"members":{"id":"m"}})", "", false, 0.0, std::nullopt, std::nullopt, "none",
     std::nullopt},
    {"NumericIdReadsAsDigits", R"({"id":123,"guide_id":0})", "123", false, 0.0, std::nullopt, std::nullopt, "none",
     0},
};

class RoomTest : public CaseTest<RoomCase> {};

CASE_TEST(RoomTest, GettersReadTheirKeys) {
    const RoomCase& c = GetParam();
    auto room = built<KOZRoom>(c.json);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->ID(), c.ID);
    EXPECT_EQ(room->persisted(), c.persisted);
    EXPECT_DOUBLE_EQ(room->currentChattedAt(), c.currentChattedAt);
    EXPECT_EQ(room->currentChattedMessage(), c.currentChattedMessage);
    EXPECT_EQ(room->reservationStatus(), c.reservationStatus);
    EXPECT_EQ(names(room->members()), c.members);
    EXPECT_EQ(room->guideID(), c.guideID);
}

INSTANTIATE_CASES(Rooms, RoomTest, kRoomCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Room lists and room details -----------------------------------------------

struct RoomsCase {
    const char* name;
    const char* json;
    std::vector<std::string> roomIDs;
};

// Unlike members() of a room, rooms() is a plain list, so a missing key, null and an object all
// give an empty one. The texts still need some key, since {} would build no KOZRooms and the test
// would stop early.
const RoomsCase kRoomsCases[] = {
    {"OrderKept", R"({"rooms":[{"id":"b"},{"id":"a"},{"id":"c"}]})", {"b", "a", "c"}},
    {"MissingKeyIsEmptyNotNone", R"({"pagination":{}})", {}},
    {"NullIsEmpty", R"({"rooms":null})", {}},
    {"NotAListIsEmpty", R"({"rooms":{"id":"a"}})", {}},
    {"UnbuiltRoomsAreLeftOut", R"({"rooms":[{},{"id":"x"},null,[],{"id":"y"}]})", {"x", "y"}},
};

class RoomsTest : public CaseTest<RoomsCase> {};

CASE_TEST(RoomsTest, RoomsInAnswerOrder) {
    const RoomsCase& c = GetParam();
    auto rooms = built<KOZRooms>(c.json);
    ASSERT_TRUE(rooms);
    std::vector<std::string> ids;
    // Collecting the ids in list order lets one comparison check order and count together.
    for (const auto& room : rooms->rooms()) ids.push_back(room->ID());
    EXPECT_EQ(ids, c.roomIDs);
}

INSTANTIATE_CASES(RoomLists, RoomsTest, kRoomsCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct DetailCase {
    const char* name;
    const char* json;
    std::optional<std::string> roomID;  // none: no room built
    std::string messages;               // "none", or "[content]" per message built
    // Only the number is compared, so a row does not tell which reservations were built.
    std::size_t reservations;
};

// With null or missing keys messages() is absent, while reservations() is an empty list. In the
// row with unbuilt elements, one of four messages and one of three reservations survive. A wrapped
// reservation such as {"reservation": {"id": 2}} counts like a bare one.
const DetailCase kDetailCases[] = {
    {"FullDetail",
     R"({"room":{"id":"r1"},"messages":[{"content":"a","room_id":"r1"},{"content":"b","room_id":"r1"}],
         "reservations":[{"id":1},{"reservation":{"id":2}}]})",
     "r1", "[a][b]", 2},
    {"MissingKeys", R"({"x":1})", std::nullopt, "none", 0},
    {"EmptyRoomObjectIsNoRoom", R"({"room":{},"messages":[]})", std::nullopt, "", 0},
    {"NullRoomAndMessages", R"({"room":null,"messages":null,"reservations":null})", std::nullopt, "none", 0},
    {"UnbuiltElementsAreLeftOut",
     R"({"room":{"id":"r"},"messages":[{},{"content":"x","room_id":"r"},null,[]],
         "reservations":[{},{"id":5},null]})",
     "r", "[x]", 1},
    // An empty wrapper alone leaves the whole (non-empty) element as the message.
    {"EmptyWrapperElementStillBuilds", R"({"messages":[{"message":{}},{"message":null,"content":"y"}]})",
     std::nullopt, "[-][y]", 0},
    {"WrappedMessagesAreUnwrapped", R"({"messages":[{"message":{"content":"in","room_id":"r"}}]})", std::nullopt,
     "[in]", 0},
};

class RoomDetailTest : public CaseTest<DetailCase> {};

CASE_TEST(RoomDetailTest, RoomMessagesAndReservations) {
    const DetailCase& c = GetParam();
    auto detail = built<KOZRoomDetail>(c.json);
    ASSERT_TRUE(detail);
    auto room = detail->room();
    EXPECT_EQ(room ? std::optional<std::string>(room->ID()) : std::nullopt, c.roomID);
    EXPECT_EQ(names(detail->messages()), c.messages);
    EXPECT_EQ(detail->reservations().size(), c.reservations);
}

INSTANTIATE_CASES(RoomDetails, RoomDetailTest, kDetailCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(MessengerModelBuild, EmptyValuesBuildNoModel) {
    // The text is streamed into each check because the loop would otherwise report the same line
    // without telling which input failed.
    for (const char* text : {"{}", "[]", "null"}) {
        EXPECT_FALSE(built<KOZRooms>(text)) << text;
        EXPECT_FALSE(built<KOZRoom>(text)) << text;
        EXPECT_FALSE(built<KOZRoomMember>(text)) << text;
        EXPECT_FALSE(built<KOZRoomDetail>(text)) << text;
        EXPECT_FALSE(built<KOZMessages>(text)) << text;
        EXPECT_FALSE(built<KOZMessage>(text)) << text;
    }
    // An absent optional is a different input from a JSON null and has to fail as well.
    EXPECT_FALSE(makeModel<KOZMessage>(std::optional<JSON>()));
}

// ---- Messages -------------------------------------------------------------------

struct MessageCase {
    const char* name;
    const char* json;
    bool builds;
    std::optional<std::string> content;
    std::optional<std::string> contentType;
    double createdAt;
    std::string memberID;
    std::string roomID;
    bool isTemp;
};

// Once the inner message is chosen, the outer keys are ignored: in the wrapped row content is "hi"
// and not "outer". An empty or null wrapper is passed over and the outer keys are read. The last
// row builds because {"message": {}} has a member, although its getters then give their defaults.
const MessageCase kMessageCases[] = {
    {"Bare",
     R"({"content":"hi","content_type":"talk","created_at":1.5,"member_id":"m1","room_id":"r1","is_temp":true})",
     true, "hi", "talk", 1.5, "m1", "r1", true},
    {"WrappedInnerIsRead",
     R"({"message":{"content":"hi","content_type":"talk","created_at":1.5,"member_id":"m1","room_id":"r1"},
         "content":"outer","room_id":"outer"})",
     true, "hi", "talk", 1.5, "m1", "r1", false},
    {"EmptyWrapperIsIgnored", R"({"message":{},"content":"hi","room_id":"r1"})", true, "hi", std::nullopt, 0.0, "",
     "r1", false},
    {"NullWrapperIsIgnored", R"({"message":null,"content":"hi"})", true, "hi", std::nullopt, 0.0, "", "", false},
    {"RoomOnlyGivesDefaults", R"({"room_id":"r1"})", true, std::nullopt, std::nullopt, 0.0, "", "r1", false},
    {"NullsGiveDefaults", R"({"content":null,"content_type":null,"created_at":null,"member_id":null,"room_id":null})",
     true, std::nullopt, std::nullopt, 0.0, "", "", false},
    {"NumericIdsReadAsDigits", R"({"member_id":17,"room_id":4})", true, std::nullopt, std::nullopt, 0.0, "17", "4",
     false},
    {"EmptyObjectFails", "{}", false, std::nullopt, std::nullopt, 0.0, "", "", false},
    {"EmptyWrapperAloneStillBuilds", R"({"message":{}})", true, std::nullopt, std::nullopt, 0.0, "", "", false},
};

class MessageTest : public CaseTest<MessageCase> {};

CASE_TEST(MessageTest, ReadsTheChosenObject) {
    const MessageCase& c = GetParam();
    auto message = built<KOZMessage>(c.json);
    ASSERT_EQ(message != nullptr, c.builds);
    // The row that expects no model ends here, as the getters below need one.
    if (!message) return;
    EXPECT_EQ(message->content(), c.content);
    EXPECT_EQ(message->contentType(), c.contentType);
    EXPECT_DOUBLE_EQ(message->createdAt(), c.createdAt);
    // memberID() is compared as an optional, yet a missing or null key gives "" and not an absent
    // value, so the expected text is wrapped first.
    EXPECT_EQ(message->memberID(), std::optional<std::string>(c.memberID));
    EXPECT_EQ(message->roomID(), c.roomID);
    EXPECT_EQ(message->isTemp(), c.isTemp);
    EXPECT_FALSE(message->isFail());
}

INSTANTIATE_CASES(Messages, MessageTest, kMessageCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Messages built on the device ------------------------------------------------

struct TempCase {
    const char* name;
    std::optional<std::string> content;
    std::optional<std::string> contentType;
    double createdAt;
    std::optional<std::string> memberID;
    std::string roomID;
    // The full JSON, so an extra key fails the row as much as a missing one. Absent optional
    // arguments leave their key out, whereas an empty room ID is written as "".
    const char* expectedJSON;
};

// The times are sums of powers of two, such as 1700000000.125, so a double holds them exactly and
// comparing the JSON needs no tolerance.
const TempCase kTempCases[] = {
    {"Typed", "안녕", "talk", 1700000000.125, std::nullopt, "r1",
     R"({"content":"안녕","content_type":"talk","created_at":1700000000.125,"room_id":"r1"})"},
    {"NoTypeNoMember", "hi", std::nullopt, 2.125, std::nullopt, "r1",
     R"({"content":"hi","created_at":2.125,"room_id":"r1"})"},
    {"NothingOptional", std::nullopt, std::nullopt, 0.0, std::nullopt, "", R"({"created_at":0.0,"room_id":""})"},
    {"WithMember", "x", "talk", 3.5, "m9", "r2",
     R"({"content":"x","content_type":"talk","created_at":3.5,"member_id":"m9","room_id":"r2"})"},
    // A text that itself looks like a wrapper stays the content.
    {"ContentLooksLikeJSON", R"({"message":1})", std::nullopt, 1.0, std::nullopt, "r",
     R"({"content":"{\"message\":1}","created_at":1.0,"room_id":"r"})"},
};

class TempMessageTest : public CaseTest<TempCase> {};

CASE_TEST(TempMessageTest, HoldsExactlyTheGivenKeys) {
    const TempCase& c = GetParam();
    auto message = KOZMessage::make(c.content, c.contentType, c.createdAt, c.memberID, c.roomID);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->json(), parsed(c.expectedJSON)) << message->json().rawString();
    EXPECT_EQ(message->content(), c.content);
    EXPECT_DOUBLE_EQ(message->createdAt(), c.createdAt);
    // make() writes no member_id when none is given, and reading the missing key gives "", hence
    // the value_or.
    EXPECT_EQ(message->memberID(), std::optional<std::string>(c.memberID.value_or("")));
    EXPECT_EQ(message->roomID(), c.roomID);
    EXPECT_FALSE(message->isTemp());
    EXPECT_FALSE(message->isFail());
}

INSTANTIATE_CASES(Built, TempMessageTest, kTempCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The two flags live in different places. setTemp() writes is_temp into the JSON, and clearing it
// stores false instead of removing the key. setIsFail() adds no is_fail key, so the failed mark
// does not travel with json().
TEST(TempMessageFlags, TempWritesTheJSONAndFailStaysOnTheDevice) {
    auto message = KOZMessage::make("hi", "talk", 2.5, std::nullopt, "r1");
    message->setTemp(true);
    EXPECT_TRUE(message->isTemp());
    message->setTemp(false);
    EXPECT_FALSE(message->isTemp());
    EXPECT_EQ(message->json()["is_temp"], JSON(false));

    message->setIsFail(true);
    EXPECT_TRUE(message->isFail());
    EXPECT_FALSE(message->json().contains("is_fail"));
    message->setIsFail(false);
    EXPECT_FALSE(message->isFail());
}

// ---- Message pages ----------------------------------------------------------------

struct PageCase {
    const char* name;
    const char* json;
    std::string messages;
};

// messages() keeps absent and empty apart: a missing key or null gives "none", and [] gives "". A
// page without messages still builds as long as its own JSON has some member.
const PageCase kPageCases[] = {
    {"OrderKept", R"({"messages":[{"content":"1","room_id":"r"},{"content":"2","room_id":"r"}]})", "[1][2]"},
    {"EmptyObjectLeftOut", R"({"messages":[{},{"content":"m","room_id":"r"}]})", "[m]"},
    {"EmptyArrayIsEmptyList", R"({"messages":[]})", ""},
    {"MissingIsNone", R"({"pagination":{}})", "none"},
    {"NullIsNone", R"({"messages":null})", "none"},
};

class MessagePageTest : public CaseTest<PageCase> {};

CASE_TEST(MessagePageTest, MessagesInOrder) {
    const PageCase& c = GetParam();
    auto page = built<KOZMessages>(c.json);
    ASSERT_TRUE(page);
    EXPECT_EQ(names(page->messages()), c.messages);
}

INSTANTIATE_CASES(Pages, MessagePageTest, kPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Message kinds ------------------------------------------------------------------

struct KindCase {
    const char* name;
    std::optional<std::string> contentType;
    KOZMessageKind kind;
};

// Case is ignored but spaces are not trimmed, so "SYSTEM" is a notice and " system" is talk.
// Unknown, empty and missing types fall back to talk, so a new type from the server counts as talk
// until messageKind() learns it.
const KindCase kKindCases[] = {
    {"Talk", "talk", KOZMessageKind::talk},
    {"System", "system", KOZMessageKind::notice},
    {"Admin", "admin", KOZMessageKind::notice},
    {"UpperCaseSystem", "SYSTEM", KOZMessageKind::notice},
    {"MixedCaseAdmin", "Admin", KOZMessageKind::notice},
    {"UnknownIsTalk", "image", KOZMessageKind::talk},
    {"MissingIsTalk", std::nullopt, KOZMessageKind::talk},
    {"EmptyIsTalk", "", KOZMessageKind::talk},
    {"PaddedIsNotNotice", " system", KOZMessageKind::talk},
};

class MessageKindTest : public CaseTest<KindCase> {};

CASE_TEST(MessageKindTest, NoticeOnlyForSystemAndAdmin) {
    const KindCase& c = GetParam();
    EXPECT_EQ(messageKind(c.contentType), c.kind);
}

INSTANTIATE_CASES(Kinds, MessageKindTest, kKindCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
