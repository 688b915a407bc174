// The world a data folder keeps: every kind of change a run makes is what
// the next server on the folder answers; a state file that cannot be used is
// set aside and the world starts from its catalogue; a server killed leaves
// what it kept whole for the next one; and a refusal to a token whose
// session the world no longer holds ends the login on the phone.
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/FixtureParts.h"
#include "tools/fixture-api/FixtureStore.h"
#include "tools/fixture-api/world/FixtureWorld.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/BundledServer.h"
#include "tests/tools/fixture-api/NamedRequest.h"
#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace koz_fixture_store_tests {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kNow = 1797483000.0;
// What a sign-up in these tests is given: the world's next account's token.
constexpr const char* kMember = "fixture-account-5002-token";

using Ask = NamedRequest;

const Ask kSignUp{"POST",
                  "/v2/users",
                  {{"email", "sumin.park@example.org"}, {"username", "박수민"}, {"password", "sumin2027"}},
                  ""};

const Ask kMemberLogin{"POST", "/v2/users/session", {{"email", "sumin.park@example.org"}, {"password", "sumin2027"}}, ""};

// A data folder with the bundled catalogue's servers on it, one at a time.
class KeptFolder {
public:
    KeptFolder() {
        path_ = fs::temp_directory_path() /
                ("fixture-store-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path_);
    }
    ~KeptFolder() { fs::remove_all(path_); }
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;
    fs::path file() const { return path_ / "fixture-world.json"; }
    const fs::path& path() const { return path_; }

    // A server of the bundled fixtures starting at `now`, keeping its world
    // in file() unless `kept` is false; `notice` gets what it said of the
    // file, `said` every line it says while it serves.
    std::unique_ptr<FixtureState> server(bool kept = true, std::string* notice = nullptr, double now = kNow,
                                         std::vector<std::string>* said = nullptr) const {
        const fs::path world = file();
        return bundledServer(now, kept ? &world : nullptr, notice, said);
    }
    std::string text() const {
        std::ifstream stream(file(), std::ios::binary);
        std::stringstream written;
        written << stream.rdbuf();
        return written.str();
    }
    // The folder's files but the keys' secret beside the world (its own
    // tests are the write keys').
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(path_))
            if (entry.path().filename() != "fixture-world.secret") all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    fs::path path_;
};

FixtureReply ask(FixtureState& state, const Ask& asked, double now = kNow) {
    return askFixture(state, asked.method, asked.path, asked.fields, asked.token, now);
}

// ---- Every kind of change the world keeps -------------------------------------

struct KeptCase {
    const char* name;
    // What the first run does (each answered below 300), and what reads it.
    std::vector<Ask> changes;
    Ask read;
    // A change on the guide's side of room 701's channel, after the changes.
    const char* guideEvent = nullptr;
};

const KeptCase kKeptCases[] = {
    {"SignedUpAccountLogsIn", {kSignUp}, kMemberLogin},
    {"SignedUpAccountsWishes", {kSignUp, {"POST", "/v2/wishlists", {{"offer_ids[]", "101"}}, kMember}},
     {"GET", "/v2/wishlists", {}, kMember}},
    {"WishAdded", {{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}}, {"GET", "/v2/wishlists"}},
    {"WishesDeleted", {{"DELETE", "/v2/wishlists", {{"offer_ids[]", "101"}}}}, {"GET", "/v2/wishlists"}},
    {"WishedCityDeleted", {{"DELETE", "/v2/wishlists/cities/6"}}, {"GET", "/v2/wishlists/cities"}},
    {"TravelDatesSaved", {{"PUT", "/v2/traveler/plans/5", {{"start_date", "2027-02-01"}, {"end_date", "2027-02-03"}}}},
     {"GET", "/v2/wishlists/cities/5"}},
    {"NotificationSettings", {{"PUT", "/v2/auth", {{"push_settings[event]", "false"}}}}, {"GET", "/v2/auth"}},
    {"MarketingSubscriptions", {{"PUT", "/v2/users/subscription", {{"sms", "true"}}}}, {"GET", "/v2/auth"}},
    {"NameAndPassword", {{"PUT", "/v2/users", {{"username", "여행자"}, {"password", "secret2"}}}},
     {"POST", "/v2/users/session", {{"email", "traveller@example.com"}, {"password", "secret2"}}, ""}},
    {"PhoneVerifiedAndItsCoupon",
     {kSignUp,
      {"POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "01012345678"}}, kMember},
      {"POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}, kMember}},
     {"GET", "/v2/traveler/coupons", {}, kMember}},
    {"AccountLinked", {{"POST", "/v2/users/sync-sns/naver"}}, {"GET", "/v2/auth"}},
    {"MessageSent", {{"POST", "/v2/messenger/rooms/701/messages", {{"content", "내일 뵙겠습니다"}}}},
     {"GET", "/v2/messenger/rooms/701"}},
    {"RoomRead", {{"POST", "/v2/messenger/rooms/703/check"}}, {"GET", "/v2/messenger/rooms"}},
    {"GuideWroteOnTheChannel", {},
     {"GET", "/v2/messenger/rooms/701"},
     R"({"message":{"id":"90010","room_id":"701","member_id":"7","content_type":"talk","created_at":1797483001.0,"content":"네!"}})"},
    {"NotificationRead", {{"PUT", "/v2/notifications/9006/read"}}, {"GET", "/v2/notifications"}},
    {"CouponRegistered", {{"POST", "/v2/traveler/coupons", {{"code", "abcd1234efgh5678"}}}},
     {"GET", "/v2/traveler/coupons"}},
    {"ReviewWritten", {{"POST", "/v2/traveler/reservations/9101/review", {{"score", "5"}, {"message", "좋았어요"}}}},
     {"GET", "/v2/traveler/reservations/9101/review"}},
    {"ReviewDeleted", {{"DELETE", "/v2/traveler/reservations/9001/review"}}, {"GET", "/v2/traveler/reservations/finish"}},
    {"TripCancelled", {{"PUT", "/v2/traveler/reservations/7102/cancel", {{"message", "일정 변경"}}}},
     {"GET", "/v2/traveler/reservations/7102"}},
    {"CancelAsked", {{"POST", "/v2/traveler/reservations/501/cancel-request", {{"message", "일정 변경"}}}},
     {"GET", "/v2/traveler/reservations/501"}},
};

class KeptChangeTest : public CaseTest<KeptCase> {};

CASE_TEST(KeptChangeTest, TheNextServerOnTheFolderAnswersWhatTheRunChanged) {
    const KeptCase& c = GetParam();
    KeptFolder folder;
    const Json fresh = ask(*folder.server(false), c.read).body;
    Json changed;
    {
        auto first = folder.server();
        for (const Ask& change : c.changes) {
            const FixtureReply reply = ask(*first, change);
            ASSERT_LT(reply.status, 300) << change.method << " " << change.path << ": " << reply.body.dump();
        }
        if (c.guideEvent) {
            ASSERT_TRUE(first->guideEvent("701", "message", c.guideEvent));
        }
        changed = ask(*first, c.read).body;
    }
    ASSERT_NE(changed, fresh) << "the change shows in the run that made it";
    std::string notice;
    auto next = folder.server(true, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(ask(*next, c.read).body, changed);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"fixture-world.json"}) << "no half-made file stays";
}

INSTANTIATE_CASES(World, KeptChangeTest, kKeptCases, [](const auto& info) { return std::string(info.param.name); });

// What the world could not read back at its next start is refused as the
// request's error, one line, and nothing of it is kept: a guide's message or
// read mark at a moment off the calendar (milliseconds where seconds belong,
// 1e300), a guide's event nested past the readers' depth, a field that is
// no UTF-8 text. The changes made before it are all there at the next start.
TEST(FixtureStoreTest, WhatTheWorldCouldNotReadBackIsRefusedAndNeverKept) {
    struct GuideRow {
        const char* event;
        std::string data;
        std::string refusal;
    };
    const std::string calendar = " is no moment the world's calendar holds (seconds since 1970, the years 1900 to 2299)";
    const std::string message = "the guide's message on room 701 is refused: ";
    const std::string check = "the guide's check on room 701 is refused: ";
    const GuideRow guideRows[] = {
        {"message",
         R"({"message":{"id":"90010","room_id":"701","member_id":"7","content_type":"talk","created_at":1797483001000,"content":"네!"}})",
         message + "message.created_at 1797483001000" + calendar},
        {"message", R"({"member_id":"7","created_at":-1e20,"content":"네!"})", message + "created_at -1e+20" + calendar},
        {"check", R"({"member_id":"7","checked_at":1e300})", check + "checked_at 1e+300" + calendar},
        {"check", R"({"member_id":"7","checked_at":1797483001000})", check + "checked_at 1797483001000" + calendar},
        {"message", std::string(600, '[') + std::string(600, ']'), message + "its data nests deeper than 512 levels"},
    };
    const Ask room{"GET", "/v2/messenger/rooms/701"};
    KeptFolder folder;
    Json before;
    {
        auto first = folder.server();
        ASSERT_LT(ask(*first, kSignUp).status, 300);
        before = ask(*first, room).body;
        for (const GuideRow& row : guideRows) {
            std::string refusal;
            EXPECT_FALSE(first->guideEvent("701", row.event, row.data, &refusal)) << row.data.substr(0, 80);
            EXPECT_EQ(refusal, row.refusal);
        }
        for (const auto& fields : {std::vector<std::pair<std::string, std::string>>{{"content", "\xff\xfe"}},
                                   std::vector<std::pair<std::string, std::string>>{{"content", "네"}, {"\xc3", "x"}}}) {
            const FixtureReply reply = ask(*first, {"POST", "/v2/messenger/rooms/701/messages", fields});
            EXPECT_EQ(reply.status, 422);
            EXPECT_TRUE(reply.body["result"]["message"].get<std::string>().starts_with("refused a request: ")) << reply.body;
        }
        EXPECT_EQ(ask(*first, room).body, before) << "nothing refused is shown";
        // An event of the calendar is kept as before.
        std::string refusal;
        EXPECT_TRUE(first->guideEvent("701", "check", R"({"member_id":"7","checked_at":1797483001})", &refusal));
        EXPECT_EQ(refusal, "");
        before = ask(*first, room).body;
    }
    std::string notice;
    auto next = folder.server(true, &notice);
    EXPECT_EQ(notice, "") << "the kept world is read back whole";
    EXPECT_EQ(ask(*next, kMemberLogin).status, 200);
    EXPECT_EQ(ask(*next, room).body, before);
}

// A world begun on any of the phone's days (1970-01-01 to 2200-12-31 in
// Seoul) is kept by the next server on the same clock: its chats count back
// past its first day and its trips run on past its last.
struct EdgeDayCase {
    const char* name;
    double start;
};

const EdgeDayCase kEdgeDayCases[] = {
    {"FirstSecondOfTheFirstDay", -32400.0},   // 1970-01-01T00:00:00+09:00
    {"EarlyIn2200", 7258172400.0},            // 2200-01-02T00:00:00+09:00
    {"LastSecondOfTheLastDay", 7289621999.0}, // 2200-12-31T23:59:59+09:00
};

class EdgeDayTest : public CaseTest<EdgeDayCase> {};

CASE_TEST(EdgeDayTest, AWorldBegunOnThePhonesFirstOrLastDayIsKept) {
    const auto& c = GetParam();
    KeptFolder folder;
    const Ask sent{"POST", "/v2/messenger/rooms/701/messages", {{"content", "내일 뵙겠습니다"}}};
    const Ask room{"GET", "/v2/messenger/rooms/701"};
    Json changed;
    {
        auto first = folder.server(true, nullptr, c.start);
        ASSERT_LT(ask(*first, sent, c.start).status, 300);
        changed = ask(*first, room, c.start).body;
    }
    std::string notice;
    auto next = folder.server(true, &notice, c.start);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(ask(*next, room, c.start).body, changed);
}

INSTANTIATE_CASES(World, EdgeDayTest, kEdgeDayCases, [](const auto& info) { return std::string(info.param.name); });

// The kinds a member can be written in, each as one value.
struct Kind {
    const char* name;
    OrderedJson value;
};
const Kind kKinds[] = {{"Object", OrderedJson::object({{"a", 1}})},
                       {"Number", 7},
                       {"Null", nullptr},
                       {"List", OrderedJson::array({"a"})},
                       {"Text", "a"},
                       {"Flag", true}};

bool sameKind(const OrderedJson& a, const OrderedJson& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// ---- A file that cannot be used ---------------------------------------------

struct UnusableCase {
    std::string name;
    // The file's text, given the text a run wrote.
    std::function<std::string(const std::string& written)> text;
    std::string why;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

const std::string kWrittenVersion = "\"version\": " + std::to_string(FixtureStore::kVersion);

const UnusableCase kUnusableCases[] = {
    {"Torn", [](const std::string& written) { return written.substr(0, written.size() / 2); }, "is not whole JSON"},
    {"Empty", [](const std::string&) { return std::string(); }, "is not whole JSON"},
    {"NotJson", [](const std::string&) { return std::string("PK\x03\x04 not a world"); }, "is not whole JSON"},
    {"AnotherFilesJson", [](const std::string&) { return std::string(R"({"accounts": {}})"); }, "is not a kept world"},
    {"AnotherCatalogue",
     [](const std::string& written) { return replaced(written, "\"catalogue\": \"", "\"catalogue\": \"0"); },
     "is from another version of the world"},
    {"AnotherLayout",
     [](const std::string& written) { return replaced(written, kWrittenVersion, "\"version\": 99"); },
     "is from another version of the world"},
    // Only the layout just before this one is read into it.
    {"ALayoutOlderThanTheOneBefore",
     [](const std::string& written) {
         return replaced(written, kWrittenVersion, "\"version\": " + std::to_string(FixtureStore::kEarlierVersion - 1));
     },
     "is from another version of the world"},
    {"NoDayItBegan", [](const std::string& written) { return replaced(written, "\"created\": ", "\"made\": "); },
     "states no day its world began"},
    // Days its calendar cannot render: trips would read 1970 or have no dates.
    {"BeganLongAfter2200",
     [](const std::string& written) { return replaced(written, "\"created\": ", "\"created\": 1e30, \"was\": "); },
     "begins on a day its calendar cannot show"},
    {"BeganLongBefore1970",
     [](const std::string& written) { return replaced(written, "\"created\": ", "\"created\": -1e30, \"was\": "); },
     "begins on a day its calendar cannot show"},
    {"BeganInMilliseconds",
     [](const std::string& written) {
         return replaced(written, "\"created\": ", "\"created\": 9999999999999, \"was\": ");
     },
     "begins on a day its calendar cannot show"},
    // Nested past the readers' depth: a copy of it would overflow the stack,
    // so it is not parsed at all, wherever in the file it is.
    {"NestedDeepInAPart",
     [](const std::string& written) {
         return replaced(written, "\"domains\": {",
                         "\"domains\": {\"rooms\": {\"5001\": [{\"id\": \"701\", \"x\": " +
                             std::string(50000, '[') + std::string(50000, ']') + "}]}, ");
     },
     "nests deeper than 512 levels"},
    {"NestedJustPastTheLimit",
     [](const std::string& written) {
         return replaced(written, "\"domains\": {", "\"domains\": {\"x\": " + std::string(511, '[') + std::string(511, ']') + ", ");
     },
     "nests deeper than 512 levels"},
};

class UnusableFileTest : public CaseTest<UnusableCase> {};

CASE_TEST(UnusableFileTest, IsSetAsideWithOneLineAndTheWorldStartsFromItsCatalogue) {
    const UnusableCase& c = GetParam();
    KeptFolder folder;
    {
        auto first = folder.server();
        ASSERT_LT(ask(*first, kSignUp).status, 300);
    }
    std::ifstream stream(folder.file(), std::ios::binary);
    std::stringstream written;
    written << stream.rdbuf();
    const std::string text = c.text(written.str());
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << text;

    std::string notice;
    auto next = folder.server(true, &notice);
    const fs::path aside = folder.path() / "fixture-world.set-aside-1.json";
    EXPECT_EQ(notice, "fixture-api: the kept world " + folder.file().string() + " " + c.why + "; set aside as " +
                          aside.string() + ", the world starts from its catalogue");
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    std::ifstream keptAside(aside, std::ios::binary);
    std::stringstream asideText;
    asideText << keptAside.rdbuf();
    EXPECT_EQ(asideText.str(), text) << "the file is kept as it was";
    EXPECT_EQ(ask(*next, kMemberLogin).status, 404) << "the member is not known";

    // The run then keeps its own changes, beside the file set aside.
    ASSERT_LT(ask(*next, {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 300);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"fixture-world.json", "fixture-world.set-aside-1.json"}));
}

INSTANTIATE_CASES(Files, UnusableFileTest, kUnusableCases, [](const auto& info) { return info.param.name; });

// Each member of the envelope as every kind but its own: read as the kind it
// is written in, one of another kind is damage like any other, never a
// library's exception ending the start.
std::vector<UnusableCase> envelopeKindCases() {
    // The member, a value of the kind it is written in, and why a file holding another is not used.
    const std::tuple<const char*, OrderedJson, const char*> members[] = {
        {"kept", "kozuna-fixture-world", "is not a kept world"},
        {"version", 2, "is not a kept world (its version is no number)"},
        {"catalogue", "0123456789abcdef", "is not a kept world (its catalogue is no text)"},
        {"created", 1797483000, "states no day its world began"},
        {"domains", OrderedJson::object(), "is not a kept world"},
    };
    std::vector<UnusableCase> cases;
    for (const auto& [member, own, why] : members)
        for (const auto& [kindName, value] : kKinds) {
            if (sameKind(value, own)) continue;
            cases.push_back({std::string(member) + "_" + kindName,
                             [member = std::string(member), value = value](const std::string& written) {
                                 OrderedJson kept = OrderedJson::parse(written);
                                 kept[member] = value;
                                 return kept.dump(1);
                             },
                             why});
        }
    return cases;
}

INSTANTIATE_CASES(EnvelopeKinds, UnusableFileTest, envelopeKindCases(), [](const auto& info) { return info.param.name; });

// ---- Anything but a file in the kept world's place ------------------------------

struct NotAFileCase {
    const char* name;
    // Puts it at `file`; `target` is a whole kept world outside the folder.
    void (*make)(const fs::path& file, const fs::path& target);
};

const NotAFileCase kNotAFileCases[] = {
    {"Folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }},
    {"Pipe", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"LinkToAWorld", [](const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); }},
    {"DanglingLink", [](const fs::path& file, const fs::path& target) { fs::create_symlink(target.string() + ".gone", file); }},
};

class NotAFileTest : public CaseTest<NotAFileCase> {};

// Read through, a link's target went stale once the world was written over
// it; a pipe was waited on with the stop signals held.
CASE_TEST(NotAFileTest, IsSetAsideUnreadAndTheRunKeepsItsChangesInAFileOfItsOwn) {
    const NotAFileCase& c = GetParam();
    KeptFolder folder, elsewhere;
    {
        auto first = elsewhere.server();
        ASSERT_LT(ask(*first, kSignUp).status, 300);
    }
    const std::string target = elsewhere.text();
    c.make(folder.file(), elsewhere.file());
    std::string notice;
    auto next = folder.server(true, &notice);
    const fs::path aside = folder.path() / "fixture-world.set-aside-1.json";
    EXPECT_EQ(notice, "fixture-api: the kept world " + folder.file().string() + " is not a file; set aside as " +
                          aside.string() + ", the world starts from its catalogue");
    EXPECT_EQ(ask(*next, kMemberLogin).status, 404) << "nothing was read through it";
    ASSERT_LT(ask(*next, {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 300);
    EXPECT_EQ(elsewhere.text(), target) << "what a link points at is not written";
    std::error_code error;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(), error)));
    EXPECT_NE(folder.text().find("\"offer\": 105"), std::string::npos) << folder.text();
}

INSTANTIATE_CASES(Kinds, NotAFileTest, kNotAFileCases, [](const auto& info) { return std::string(info.param.name); });

TEST(FixtureStoreTest, AFileSetAsideNeverTakesTheNameOfOneSetAsideBefore) {
    KeptFolder folder;
    std::ofstream(folder.path() / "fixture-world.set-aside-1.json") << "earlier";
    std::ofstream(folder.file()) << "{";
    std::string notice;
    folder.server(true, &notice);
    EXPECT_NE(notice.find("set aside as " + (folder.path() / "fixture-world.set-aside-2.json").string()), std::string::npos)
        << notice;
    std::ifstream earlier(folder.path() / "fixture-world.set-aside-1.json");
    std::string kept;
    std::getline(earlier, kept);
    EXPECT_EQ(kept, "earlier");
}

// ---- A part of the kept world of another shape than its routes write ----------

// A value of a kind a shape's leaf does not take; none for "any".
std::optional<OrderedJson> wrongLeaf(const std::string& kinds) {
    if (kinds == "any") return std::nullopt;
    if (kinds.find("object") != std::string::npos) return OrderedJson(5);
    return OrderedJson::object({{"wrong", true}});
}

// A value that holds `shape`: its required members, nothing more.
OrderedJson holding(const OrderedJson& shape) {
    if (shape.is_array()) return OrderedJson::array();
    if (shape.is_object()) {
        OrderedJson value = OrderedJson::object();
        for (const auto& [member, inner] : shape.items()) {
            if (member == "+") value["5001"] = holding(inner);
            if (member.starts_with('!')) value[member.substr(1)] = holding(inner);
        }
        return value;
    }
    const std::string kinds = shape.get<std::string>();
    for (const auto& [kind, value] : {std::pair<const char*, OrderedJson>{"text", "x"}, {"id", 1}, {"number", 1},
                                      {"day", 0}, {"moment", 0}, {"flag", true}, {"object", OrderedJson::object()},
                                      {"list", OrderedJson::array()}})
        if (kinds.starts_with(kind)) return value;
    return nullptr;
}

// Values of `shape` that are wrong at one place each, named by where: the
// whole as another kind, an empty "+", a required member missing, then each
// member (an account's entry, a list's element) wrong in turn, the rest
// holding.
void wrongValues(const OrderedJson& shape, const std::string& where,
                 std::vector<std::pair<std::string, OrderedJson>>& found) {
    if (shape.is_string()) {
        if (auto wrong = wrongLeaf(shape.get<std::string>())) found.emplace_back(where, *wrong);
        return;
    }
    found.emplace_back(where + "_NotA" + (shape.is_array() ? "List" : "nObject"),
                       shape.is_array() ? OrderedJson::object() : OrderedJson::array());
    if (shape.is_array()) {
        std::vector<std::pair<std::string, OrderedJson>> inner;
        wrongValues(shape[0], where + "_Entry", inner);
        for (auto& [name, value] : inner) found.emplace_back(name, OrderedJson::array({value}));
        return;
    }
    for (const auto& [member, inner] : shape.items()) {
        const bool every = member == "*" || member == "+";
        const std::string name = every ? "5001" : member.starts_with('!') ? member.substr(1) : member;
        if (member == "+") found.emplace_back(where + "_Empty", OrderedJson::object());
        if (member.starts_with('!')) {
            OrderedJson lacking = holding(shape);
            lacking.erase(name);
            found.emplace_back(where + "_Lacks_" + name, lacking);
        }
        std::vector<std::pair<std::string, OrderedJson>> wrongs;
        wrongValues(inner, where + "_" + (every ? std::string("Account") : name), wrongs);
        for (auto& [label, value] : wrongs) {
            OrderedJson whole = holding(shape);
            whole[name] = value;
            found.emplace_back(label, whole);
        }
    }
}

struct WrongPartCase {
    std::string name;
    std::string domain;
    OrderedJson value;
};

// Every part of the table, each wrong in every way its shape can be.
std::vector<WrongPartCase> wrongPartCases() {
    std::vector<WrongPartCase> cases;
    for (const FixturePart& part : fixtureParts()) {
        std::vector<std::pair<std::string, OrderedJson>> wrongs;
        wrongValues(OrderedJson::parse(part.shape), part.domain, wrongs);
        for (auto& [name, value] : wrongs) cases.push_back({name, part.domain, std::move(value)});
    }
    return cases;
}

// The line a start says of a kept world in `folder` whose parts `domains`
// are damaged, for `faults`: the file goes aside whole, those parts start
// from the catalogue and the rest is served.
std::string damagedPartsNotice(const KeptFolder& folder, const std::string& faults, const std::string& domains,
                               bool several = false) {
    return "fixture-api: the kept world " + folder.file().string() + " holds parts it cannot serve (" + faults +
           "); set aside as " + (folder.path() / "fixture-world.set-aside-1.json").string() + ", its part" +
           (several ? "s " : " ") + domains + (several ? " start" : " starts") +
           " from the catalogue and the rest of it is served";
}

// A server on `folder` once its kept world is `kept`, a part of `domain`
// damaged: it has set the file aside whole, kept as it was, with one line
// saying which part does not hold, and serves the rest.
std::unique_ptr<FixtureState> serverOnAPartSetAside(const KeptFolder& folder, const OrderedJson& kept,
                                                    const std::string& domain) {
    const std::string damaged = kept.dump(1);
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << damaged;
    std::string notice;
    auto next = folder.server(true, &notice);
    const fs::path aside = folder.path() / "fixture-world.set-aside-1.json";
    EXPECT_TRUE(notice.starts_with("fixture-api: the kept world " + folder.file().string() +
                                   " holds parts it cannot serve (" + domain))
        << notice;
    EXPECT_TRUE(notice.ends_with("); set aside as " + aside.string() + ", its part " + domain +
                                 " starts from the catalogue and the rest of it is served"))
        << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    std::ifstream keptAside(aside, std::ios::binary);
    std::stringstream asideText;
    asideText << keptAside.rdbuf();
    EXPECT_EQ(asideText.str(), damaged) << "the file is kept as it was";
    return next;
}

const Ask kWishes{"GET", "/v2/wishlists"};

// A first run on `folder` that signs a member up and wishes an offer; the
// wish list it then reads.
Json signUpAndWish(const KeptFolder& folder) {
    auto first = folder.server();
    EXPECT_LT(ask(*first, kSignUp).status, 300);
    EXPECT_LT(ask(*first, {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 300);
    return ask(*first, kWishes).body;
}

class WrongPartTest : public CaseTest<WrongPartCase> {};

CASE_TEST(WrongPartTest, SetsTheFileAsideServesEveryOtherPartAndTheNextRunReadsTheWorldServed) {
    const WrongPartCase& c = GetParam();
    KeptFolder folder;
    const Json fresh = ask(*folder.server(false), kWishes).body;
    const Json wished = signUpAndWish(folder);
    OrderedJson kept = OrderedJson::parse(folder.text());
    kept["domains"][c.domain] = c.value;
    auto next = serverOnAPartSetAside(folder, kept, c.domain);
    // The damaged part alone is the catalogue's: the member signed up and the
    // wish are served unless they are in it.
    const int member = c.domain == "accounts" ? 404 : 200;
    EXPECT_EQ(ask(*next, kMemberLogin).status, member);
    EXPECT_EQ(ask(*next, kWishes).body, c.domain == "wishes" ? fresh : wished);

    next.reset();
    std::string notice;
    auto third = folder.server(true, &notice);
    EXPECT_EQ(notice, "") << "the world served was kept anew";
    EXPECT_EQ(ask(*third, kMemberLogin).status, member);
    EXPECT_EQ(ask(*third, kWishes).body, c.domain == "wishes" ? fresh : wished);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"fixture-world.json", "fixture-world.set-aside-1.json"}));
}

INSTANTIATE_CASES(Parts, WrongPartTest, wrongPartCases(), [](const auto& info) { return info.param.name; });

// A day or moment of a part off the calendar (milliseconds where seconds
// belong), a part no run keeps, or several at once: each costs its own part.
struct DamagedPartCase {
    const char* name;
    // Put over the kept domains.
    const char* domains;
    const char* faults;
    const char* parts;
    bool several = false;
};

const DamagedPartCase kDamagedPartCases[] = {
    {"ADayPast2200", R"({"plans": {"5001": [{"city": "x", "begin": 99999999}]}})",
     "plans.5001[0].begin is a day out of the calendar", "plans"},
    {"AMomentBefore1970", R"({"rooms": {"5001": [{"id": "701", "read": -1e30}]}})",
     "rooms.5001[0].read is a moment out of the calendar", "rooms"},
    {"AMessageInMilliseconds",
     R"({"rooms": {"5001": [{"id": "701", "guide": 7, "messages": [{"id": "9", "from": "guide", "at": 1797483001000, "text": "네"}]}]}})",
     "rooms.5001[0].messages[0].at is a moment out of the calendar", "rooms"},
    {"ADayPastAWholeNumber", R"({"coupons": {"5001": [{"id": 1, "until": 18446744073709551615}]}})",
     "coupons.5001[0].until is not of kind day", "coupons"},
    {"APartNoRunKeeps", R"({"weather": {"5001": []}})", "weather is no part a run keeps", "weather"},
    {"APartNestedToTheLimit", nullptr, "deep is no part a run keeps", "deep"},
    {"TwoParts", R"({"plans": {"5001": 3}, "rooms": {"5001": [{"id": "701", "guideRead": 1e300}]}})",
     "plans.5001 is not a list, rooms.5001[0].guideRead is a moment out of the calendar", "plans and rooms", true},
};

class DamagedPartTest : public CaseTest<DamagedPartCase> {};

CASE_TEST(DamagedPartTest, CostsItsOwnPartAndTheNextStartReadsEveryOther) {
    const DamagedPartCase& c = GetParam();
    KeptFolder folder;
    const Json wished = signUpAndWish(folder);
    OrderedJson kept = OrderedJson::parse(folder.text());
    if (c.domains) {
        const OrderedJson domains = OrderedJson::parse(c.domains);
        for (const auto& [domain, value] : domains.items()) kept["domains"][domain] = value;
    } else {
        // The envelope and the domains take two levels: the part reaches the limit, not past it.
        kept["domains"]["deep"] = OrderedJson::parse(std::string(510, '[') + std::string(510, ']'));
    }
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << kept.dump(1);
    std::string notice;
    auto next = folder.server(true, &notice);
    EXPECT_EQ(notice, damagedPartsNotice(folder, c.faults, c.parts, c.several));
    EXPECT_EQ(ask(*next, kMemberLogin).status, 200);
    EXPECT_EQ(ask(*next, kWishes).body, wished);
    EXPECT_EQ(ask(*next, {"GET", "/v2/messenger/rooms/701"}).status, 200);
}

INSTANTIATE_CASES(Parts, DamagedPartTest, kDamagedPartCases, [](const auto& info) { return std::string(info.param.name); });

TEST(FixturePartsTest, EveryDomainARouteChangesIsAPartAndTheCatalogueHoldsEveryPartsShape) {
    FixtureState state;
    std::string error;
    ASSERT_TRUE(state.load(KOZ_FIXTURES_DIR, error)) << error;
    const auto part = [](const std::string& domain) {
        return std::any_of(fixtureParts().begin(), fixtureParts().end(),
                           [&](const FixturePart& row) { return row.domain == domain; });
    };
    for (const auto& line : state.worldRoutes()) {
        std::stringstream changes(line.substr(line.rfind('\t') + 1));
        for (std::string domain; std::getline(changes, domain, ',');) {
            if (domain != "-") {
                EXPECT_TRUE(part(domain)) << line << ": " << domain << " has no row in fixtureParts()";
            }
        }
    }
    FixtureWorld world;
    ASSERT_TRUE(world.load(KOZ_FIXTURES_DIR, error)) << error;
    for (const FixturePart& row : fixtureParts()) {
        ASSERT_TRUE(world.catalogue().contains(row.domain)) << row.domain;
        EXPECT_EQ(fixturePartFault(row.domain, world.catalogue()[row.domain]), "") << row.domain;
    }
}

// ---- Each member of a kept part of every other kind -------------------------

// A kept world is the data folder's own file, but a user can open it in an
// editor: every member a part of the catalogue states, made of each other
// kind in turn (an object, a number, null, a list, a text, a flag), makes the
// file one the next server sets aside with its one line, naming the member,
// and that server starts from its catalogue and serves. No library's
// exception ends the start or an answer.

struct KindCase {
    std::string name;
    std::string domain;
    // Where the member is in the domain, as a JSON pointer ("/5001/0/payment/method").
    std::string pointer;
    OrderedJson value;
};

// The members the routes take as a number or a text alike: what names an
// entry of another part by its id, and a moment (seconds since 1970, or a
// time before the world's start as "-1d 0:20"), and a plan's days.
const std::set<std::string> kNumberOrText = {
    "wishes.offer",          "coupons.review_of",       "notifications.reservation", "notifications.coupon",
    "notifications.point",   "notifications.at",        "rooms.trips",               "rooms.read",
    "rooms.guideRead",       "rooms.messages.at",       "reservations.offer",        "reservations.coupon",
    "travellerReviews.reservation", "plans.begin",      "plans.end",                 "points.reservation_id",
    "points.invited"};

// Every member `value` states, once by where it is read ("rooms.messages.at"),
// at the first place that holds it: the accounts' maps and the lists' entries
// are walked whole, so a member only some entries state is found too.
void walk(const OrderedJson& value, const std::string& pointer, const std::string& member, const std::string& label,
          std::set<std::string>& seen, std::vector<KindCase>& cases, const std::string& domain) {
    if (seen.insert(label).second) {
        for (const Kind& kind : kKinds) {
            if (sameKind(kind.value, value)) continue;
            if ((kind.value.is_string() || kind.value.is_number()) && (value.is_string() || value.is_number()) &&
                kNumberOrText.contains(member))
                continue;
            cases.push_back({label + "_" + kind.name, domain, pointer, kind.value});
        }
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            walk(value[i], pointer + "/" + std::to_string(i), member, label + "_Entry", seen, cases, domain);
    } else if (value.is_object()) {
        for (const auto& [name, held] : value.items()) {
            // A part held per account maps each account's id to its entries.
            const bool account = pointer.empty() && name.find_first_not_of("0123456789") == std::string::npos;
            walk(held, pointer + "/" + name, account ? member : member + "." + name,
                 label + "_" + (account ? std::string("Account") : name), seen, cases, domain);
        }
    }
}

std::vector<KindCase> kindCases() {
    FixtureWorld world;
    std::string error;
    if (!world.load(KOZ_FIXTURES_DIR, error)) return {};
    std::vector<KindCase> cases;
    for (const FixturePart& part : fixtureParts()) {
        if (!part.kept) continue;
        std::set<std::string> seen;
        walk(world.catalogue()[part.domain], "", part.domain, part.domain, seen, cases, part.domain);
    }
    return cases;
}

// A kept world as a run writes it, every part in it as the catalogue states it.
const OrderedJson& keptWorld() {
    static const OrderedJson kept = [] {
        KeptFolder folder;
        // A change, so a world is written.
        ask(*folder.server(), {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}});
        OrderedJson world = OrderedJson::parse(folder.text(), nullptr, false);
        FixtureWorld catalogue;
        std::string error;
        EXPECT_TRUE(catalogue.load(KOZ_FIXTURES_DIR, error)) << error;
        for (const FixturePart& part : fixtureParts())
            if (part.kept) world["domains"][part.domain] = catalogue.catalogue()[part.domain];
        return world;
    }();
    return kept;
}

class KeptKindTest : public CaseTest<KindCase> {};

CASE_TEST(KeptKindTest, SetsTheFileAsideWithOneLineNamingTheMemberAndTheServerStarts) {
    const KindCase& c = GetParam();
    KeptFolder folder;
    OrderedJson kept = keptWorld();
    ASSERT_TRUE(kept.is_object());
    kept["domains"][c.domain][OrderedJson::json_pointer(c.pointer)] = c.value;
    auto next = serverOnAPartSetAside(folder, kept, c.domain);
    for (const char* path : {"/v2/auth", "/v2/wishlists", "/v2/traveler/reservations/ongoing", "/v2/traveler/reservations/finish",
                             "/v2/messenger/rooms", "/v2/wishlists/cities",
                             "/v2/notifications", "/v2/traveler/coupons", "/v2/traveler/points"})
        EXPECT_EQ(ask(*next, {"GET", path}).status, 200) << path;
}

INSTANTIATE_CASES(Members, KeptKindTest, kindCases(), [](const auto& info) { return info.param.name; });

// ---- How the file is written ------------------------------------------------------

TEST(FixtureStoreTest, AStartRemovesWhatAnEarlierWriteLeftHalfMade) {
    KeptFolder folder;
    folder.server();
    std::ofstream(folder.path() / "fixture-world.json.partial-4242") << "{\"kept\": \"kozuna-fi";
    std::ofstream(folder.path() / "notes.partial-4242") << "another file's";
    std::string notice;
    folder.server(true, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"fixture-world.json", "notes.partial-4242"}));
}

TEST(FixtureStoreTest, AWriteStoppedHalfWayLeavesThePreviousFileWholeAndIsSaidOnceUntilOneWorks) {
    KeptFolder folder;
    FixtureWorld world;
    std::string error;
    ASSERT_TRUE(world.load(KOZ_FIXTURES_DIR, error)) << error;
    WorldJson catalogue = world.catalogue();
    FixtureStore store(folder.file(), catalogue);
    std::string notice;
    store.restore(catalogue, kNow, notice);
    catalogue["wishes"]["5001"].push_back({{"offer", 105}});
    ASSERT_TRUE(store.keep(catalogue, notice));
    EXPECT_EQ(notice, "");
    const std::string before = folder.text();

    int writes = 0;
    bool stop = true;
    store.setWriterForTesting([&](int descriptor, const std::string& text) {
        ++writes;
        if (!stop) return ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // Half the text reaches the file, then the disk is full.
        if (::write(descriptor, text.data(), text.size() / 2) < 0) return false;
        errno = ENOSPC;
        return false;
    });
    catalogue["wishes"]["5001"].push_back({{"offer", 2101}});
    EXPECT_FALSE(store.keep(catalogue, notice));
    EXPECT_EQ(notice, "fixture-api: cannot write the kept world " + folder.file().string() +
                          " (No space left on device); it is tried again at the next change and as the server stops");
    EXPECT_EQ(folder.text(), before) << "the previous file is whole";
    EXPECT_EQ(folder.names(), std::vector<std::string>{"fixture-world.json"}) << "no half-made file stays";

    notice.clear();
    EXPECT_FALSE(store.keep(catalogue, notice));
    EXPECT_EQ(writes, 1) << "the same world is not written again for nothing";
    catalogue["wishes"]["5001"].push_back({{"offer", 3101}});
    EXPECT_FALSE(store.keep(catalogue, notice));
    EXPECT_EQ(writes, 2) << "a change tries again";
    EXPECT_EQ(notice, "") << "the failure is said once";

    stop = false;
    catalogue["wishes"]["5001"].push_back({{"offer", 3102}});
    EXPECT_TRUE(store.keep(catalogue, notice));
    EXPECT_EQ(notice, "fixture-api: the world is kept in " + folder.file().string() + " again");
    EXPECT_NE(folder.text().find("3102"), std::string::npos);
}

TEST(FixtureStoreTest, AServerSaysAFailedWriteAndTheNextThatWorks) {
    KeptFolder folder;
    std::vector<std::string> said;
    auto server = folder.server(true, nullptr, kNow, &said);
    // A folder where the file would go (the world's first day was kept in
    // it at the start): every write's rename fails.
    fs::remove(folder.file());
    fs::create_directory(folder.file());
    ASSERT_LT(ask(*server, {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 300);
    ASSERT_LT(ask(*server, {"GET", "/v2/wishlists"}).status, 300);
    ASSERT_LT(ask(*server, {"POST", "/v2/wishlists", {{"offer_ids[]", "2101"}}}).status, 300);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("fixture-api: cannot write the kept world " + folder.file().string() + " (")) << said[0];
    fs::remove(folder.file());
    ASSERT_LT(ask(*server, {"POST", "/v2/wishlists", {{"offer_ids[]", "3101"}}}).status, 300);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], "fixture-api: the world is kept in " + folder.file().string() + " again");
    const Json kept = ask(*folder.server(), {"GET", "/v2/wishlists"}).body;
    for (const int offer : {105, 2101, 3101})
        EXPECT_NE(std::find(kept["data"]["wished_offer_ids"].begin(), kept["data"]["wished_offer_ids"].end(), offer),
                  kept["data"]["wished_offer_ids"].end())
            << offer;
}

// What a run changes while the file cannot be written (a folder in its
// place, as a full disk refuses it) and nothing changes after: the stop
// tries once more, and says whether it kept it or lost it.
struct StopKeepCase {
    const char* name;
    bool mendedBeforeStop;
    const char* saidAtStop;  // after the file's name
};

class FixtureStoreStopTest : public CaseTest<StopKeepCase> {};

CASE_TEST(FixtureStoreStopTest, WhatAFailedWriteHeldIsKeptAtTheStopOrSaidLost) {
    const auto& c = GetParam();
    KeptFolder folder;
    std::vector<std::string> said;
    auto server = folder.server(true, nullptr, kNow, &said);
    fs::remove(folder.file());
    fs::create_directory(folder.file());
    const Ask message{"POST", "/v2/messenger/rooms/701/messages", {{"content", "창가 자리로 부탁드려요"}}};
    const Ask review{"POST", "/v2/traveler/reservations/9101/review", {{"score", "5"}, {"message", "좋았어요"}}};
    ASSERT_LT(ask(*server, message).status, 300);
    ASSERT_LT(ask(*server, review).status, 300);
    ASSERT_EQ(said, std::vector<std::string>{"fixture-api: cannot write the kept world " + folder.file().string() +
                                             " (Is a directory); it is tried again at the next change and as the "
                                             "server stops"});
    // Reads change nothing, so nothing is tried until the stop.
    ASSERT_LT(ask(*server, {"GET", "/v2/messenger/rooms/701"}).status, 300);
    ASSERT_EQ(said.size(), 1u);
    if (c.mendedBeforeStop) fs::remove(folder.file());
    server->keepAtStop();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], "fixture-api: " + std::string(c.mendedBeforeStop ? "the world is kept in " : "cannot write the kept world ") +
                           folder.file().string() + c.saidAtStop);
    server.reset();
    // What stands in the file's place is no world: the next run starts from the catalogue.
    if (!c.mendedBeforeStop) fs::remove(folder.file());
    auto next = folder.server();
    const std::string room = ask(*next, {"GET", "/v2/messenger/rooms/701"}).body.dump();
    const Json written = ask(*next, {"GET", "/v2/traveler/reservations/9101/review"}).body;
    EXPECT_EQ(room.find("창가 자리로 부탁드려요") != std::string::npos, c.mendedBeforeStop) << room;
    EXPECT_EQ(written.dump().find("좋았어요") != std::string::npos, c.mendedBeforeStop) << written.dump();
}

const StopKeepCase kStopKeepCases[] = {
    {"TheDiskFreedBeforeTheStop", true, " again"},
    {"TheDiskStillFullAtTheStop", false,
     " (Is a directory); what this run changes is lost when it ends, unless keeping works again"},
};

INSTANTIATE_CASES(Stops, FixtureStoreStopTest, kStopKeepCases, [](const auto& info) { return std::string(info.param.name); });

// ---- One timeline a folder --------------------------------------------------------

// Every coupon of the box, usable or not, by id: its first and last instant.
std::map<long, std::string> couponDates(FixtureState& server, double now) {
    std::map<long, std::string> dates;
    for (const char* status : {"enable", "disable"}) {
        const Json box = ask(server, {"GET", "/v2/traveler/coupons", {{"status", status}}}, now).body;
        for (const auto& card : box["data"]["coupon_codes"])
            dates[card["id"].get<long>()] = card["start_date"].dump() + " " + card["end_date"].dump();
    }
    return dates;
}

TEST(FixtureStoreTest, AFolderRelaunchedOnAnotherDayKeepsItsDatesAndTheOrderOfItsChats) {
    KeptFolder folder;
    const Ask room{"GET", "/v2/messenger/rooms/701"};
    const Ask trip{"GET", "/v2/traveler/reservations/7101"};
    std::map<long, std::string> coupons;
    Json chat, booked;
    {
        auto first = folder.server();
        ASSERT_LT(ask(*first, {"POST", "/v2/traveler/coupons", {{"code", "abcd1234efgh5678"}}}).status, 300);
        ASSERT_LT(ask(*first, {"POST", "/v2/messenger/rooms/701/messages", {{"content", "내일 뵙겠습니다"}}}).status, 300);
        coupons = couponDates(*first, kNow);
        chat = ask(*first, room).body["data"]["messages"];
        booked = ask(*first, trip).body["data"];
    }
    ASSERT_GE(coupons.size(), 3u);
    ASSERT_GE(chat.size(), 4u);
    ASSERT_TRUE(booked.contains("begin_at"));
    // A week on, a year on at another hour, and a clock set back.
    for (const double later : {kNow + 7 * 86400.0, kNow + 366 * 86400.0 + 5 * 3600, kNow - 3 * 86400.0}) {
        SCOPED_TRACE(later);
        std::string notice;
        auto next = folder.server(true, &notice, later);
        EXPECT_EQ(notice, "");
        EXPECT_EQ(couponDates(*next, later), coupons);
        EXPECT_EQ(ask(*next, room, later).body["data"]["messages"], chat);
        const Json again = ask(*next, trip, later).body["data"];
        for (const char* member : {"begin_at", "end_at"})
            EXPECT_EQ(again[member], booked[member]) << member;
    }
}

// One world whenever it is asked: a server running since the folder's first
// day, asked on a later day, answers every trip (and what a trip's lapse gave
// back) as a server started on that day answers it.
TEST(FixtureStoreTest, AServerAskedOnALaterDayAnswersAsOneStartedThatDayAndKeepsWhatItsTripsDid) {
    struct Case {
        long days;
        const char* trip7101Day;
        const char* trip7101Status;
        const char* trip7201Status;
    };
    const Case cases[] = {
        {0, "2027-03-02", "wait_payment", "confirm"},
        {1, "2027-03-02", "wait_payment", "confirm"},
        {36, "2027-03-02", "wait_payment", "finish"},
        {76, "2027-03-02", "cancel", "finish"},
        // Trip 510 lapses on day 82, its points and coupon given back once.
        {83, "2027-03-02", "cancel", "finish"},
    };
    std::ifstream trips(fs::path(KOZ_FIXTURES_DIR) / "world" / "travellerTrips.json");
    std::vector<std::string> paths = {"/v2/traveler/reservations/ongoing", "/v2/traveler/reservations/finish",
                                      "/v2/traveler/reservations?per=50", "/v2/traveler/points", "/v2/traveler/coupons",
                                      "/v2/traveler/coupons?status=disable"};
    // Held by name: a range over a member of a temporary would outlive it.
    const auto world = Json::parse(trips);
    for (const auto& trip : world["reservations"]["5001"])
        paths.push_back("/v2/traveler/reservations/" + std::to_string(trip["id"].get<long>()));
    KeptFolder running, begun;
    auto live = running.server();
    begun.server();
    for (const auto& item : cases) {
        SCOPED_TRACE(item.days);
        const double now = kNow + item.days * 86400.0;
        KeptFolder restarted;
        fs::copy_file(begun.file(), restarted.file());
        auto started = restarted.server(true, nullptr, now);
        for (const auto& path : paths) {
            const Ask asked{"GET", path};
            EXPECT_EQ(ask(*live, asked, now).body, ask(*started, asked, now).body) << path;
        }
        const Json trip = ask(*live, {"GET", "/v2/traveler/reservations/7101"}, now).body["data"];
        EXPECT_EQ(trip["begin_at"], item.trip7101Day);
        EXPECT_EQ(trip["status"], item.trip7101Status);
        EXPECT_EQ(ask(*live, {"GET", "/v2/traveler/reservations/7201"}, now).body["data"]["status"], item.trip7201Status);
    }
    // What the running server's trips did is kept: a server on its folder reads it.
    live.reset();
    const double last = kNow + 83 * 86400.0;
    auto next = running.server(true, nullptr, last);
    EXPECT_EQ(ask(*next, {"GET", "/v2/traveler/reservations/510"}, last).body["data"]["status"], "cancel");
    EXPECT_EQ(ask(*next, {"GET", "/v2/traveler/points"}, last).body,
              ask(*begun.server(true, nullptr, last), {"GET", "/v2/traveler/points"}, last).body);
}

// ---- A start that stops before it serves ----------------------------------------

// Everything a start does before it serves (the world read, its trips moved
// on by the days since, the traveller's login rendered, an answer that
// changes it) writes nothing, so a start that stops on the way leaves the
// folder as it found it: no world in a new folder, the kept one as it was.
// The first write comes once it serves, with all of it and the folder's
// first day the start's.
TEST(FixtureStoreTest, NothingIsWrittenUntilTheServerServesAndThenAllOfItIs) {
    struct Case {
        const char* name;
        // The days since a first run on the folder, or none for a new folder.
        std::optional<long> keptDaysBefore;
    };
    const Case cases[] = {{"a new folder", std::nullopt}, {"a folder kept 83 days before", 83}};
    const Ask wish{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        KeptFolder folder;
        const double now = kNow + item.keptDaysBefore.value_or(0) * 86400.0;
        if (item.keptDaysBefore) folder.server();
        const std::string before = folder.text();
        FixtureState starting;
        std::string error, notice;
        ASSERT_TRUE(starting.load(KOZ_FIXTURES_DIR, error)) << error;
        starting.keepIn(folder.file(), now, notice);
        EXPECT_EQ(notice, "");
        starting.startRun(now);
        EXPECT_TRUE(starting.travellerLogin(now));
        EXPECT_LT(ask(starting, wish, now).status, 300);
        EXPECT_EQ(folder.text(), before);
        EXPECT_EQ(folder.names(), item.keptDaysBefore ? std::vector<std::string>{"fixture-world.json"}
                                                      : std::vector<std::string>{});
        starting.serving();
        const Json kept = Json::parse(folder.text(), nullptr, false);
        ASSERT_TRUE(kept.is_object()) << folder.text();
        EXPECT_EQ(kept["created"], static_cast<std::int64_t>(kNow)) << "the folder's first day is its first serving run's";
        EXPECT_EQ(ask(*folder.server(true, nullptr, now), {"GET", "/v2/wishlists"}, now).body,
                  ask(starting, {"GET", "/v2/wishlists"}, now).body);
    }
}

// ---- A server killed -----------------------------------------------------------

TEST(FixtureStoreTest, ASecondServerAfterAKillReadsWhatTheFirstKept) {
    KeptFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first server: a sign-up, then a stream of changes until it is killed.
        close(ready[0]);
        auto first = folder.server();
        const bool signedUp = ask(*first, kSignUp).status < 300 &&
                              ask(*first, {"POST", "/v2/wishlists", {{"offer_ids[]", "101"}}, kMember}).status < 300;
        const char told = signedUp ? 'y' : 'n';
        if (write(ready[1], &told, 1) != 1) _exit(1);
        for (long round = 0;; ++round)
            ask(*first, {"PUT", "/v2/users", {{"username", "박수민" + std::to_string(round)}}, kMember});
    }
    close(ready[1]);
    char told = 0;
    ASSERT_EQ(read(ready[0], &told, 1), 1);
    close(ready[0]);
    EXPECT_EQ(told, 'y');
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string notice;
    auto next = folder.server(true, &notice);
    EXPECT_EQ(notice, "") << "the kill left a whole file";
    EXPECT_EQ(folder.names(), std::vector<std::string>{"fixture-world.json"}) << "what the kill left half-made is gone";
    const FixtureReply session = ask(*next, {"GET", "/v2/auth", {}, kMember});
    ASSERT_EQ(session.status, 200);
    EXPECT_TRUE(session.body["data"]["user"].value("username", std::string()).starts_with("박수민"));
    EXPECT_EQ(ask(*next, {"GET", "/v2/wishlists", {}, kMember}).body["data"]["wished_offer_ids"], Json::array({101}));
}

// ---- A session the world no longer holds ------------------------------------------

TEST(FixtureStoreTest, ARefusalToATokenNoAccountHoldsEndsTheLoginAndOneToASignedOutPhoneDoesNot) {
    KeptFolder folder;
    auto server = folder.server(false);
    struct Row {
        const char* name;
        std::string token;
        int code;
    };
    const Row rows[] = {
        {"a member's token the world does not hold", kMember, 1},
        {"no token", "", 0},
        {"the anonymous client's token", "fixture-client-token", 0},
    };
    for (const Row& row : rows) {
        const FixtureReply reply = ask(*server, {"GET", "/v2/wishlists", {}, row.token});
        EXPECT_EQ(reply.status, 401) << row.name;
        EXPECT_EQ(reply.body["result"]["code"], row.code) << row.name;
        EXPECT_EQ(reply.body["result"]["message"], "로그인이 필요합니다.") << row.name;
    }
}

}  // namespace koz_fixture_store_tests
