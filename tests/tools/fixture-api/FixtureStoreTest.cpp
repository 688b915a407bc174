// The world a data folder keeps: every kind of change a run makes is what
// the next server on the folder answers; a state file that cannot be used is
// set aside and the world starts from its catalogue; a server killed leaves
// what it kept whole for the next one; and a refusal to a token whose
// session the world no longer holds ends the login on the phone.
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/FixtureStore.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace koz_fixture_store_tests {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kNow = 1797483000.0;
constexpr const char* kTraveller = "fixture-traveller-token";
// What a sign-up in these tests is given: the world's next account's token.
constexpr const char* kMember = "fixture-account-5002-token";

struct Ask {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields = {};
    std::string token = kTraveller;
};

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

    // A server of the bundled fixtures, keeping its world in file() unless
    // `kept` is false; `notice` gets what it said of the file.
    std::unique_ptr<FixtureState> server(bool kept = true, std::string* notice = nullptr) const {
        auto state = std::make_unique<FixtureState>();
        std::string error;
        EXPECT_TRUE(state->load(KOZ_FIXTURES_DIR, error)) << error;
        std::string said;
        if (kept) state->keepIn(file(), said);
        if (notice) *notice = said;
        state->startRun(kNow);
        return state;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(path_)) all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    fs::path path_;
};

FixtureReply ask(FixtureState& state, const Ask& asked) {
    return askFixture(state, asked.method, asked.path, asked.fields, asked.token, kNow);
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

// ---- A file that cannot be used ---------------------------------------------

struct UnusableCase {
    const char* name;
    // The file's text, given the text a run wrote.
    std::function<std::string(const std::string& written)> text;
    const char* why;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

const UnusableCase kUnusableCases[] = {
    {"Torn", [](const std::string& written) { return written.substr(0, written.size() / 2); }, "is not whole JSON"},
    {"Empty", [](const std::string&) { return std::string(); }, "is not whole JSON"},
    {"NotJson", [](const std::string&) { return std::string("PK\x03\x04 not a world"); }, "is not whole JSON"},
    {"AnotherFilesJson", [](const std::string&) { return std::string(R"({"accounts": {}})"); }, "is not a kept world"},
    {"AnotherCatalogue",
     [](const std::string& written) { return replaced(written, "\"catalogue\": \"", "\"catalogue\": \"0"); },
     "is from another version of the world"},
    {"AnotherLayout", [](const std::string& written) { return replaced(written, "\"version\": 1", "\"version\": 99"); },
     "is from another version of the world"},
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

INSTANTIATE_CASES(Files, UnusableFileTest, kUnusableCases, [](const auto& info) { return std::string(info.param.name); });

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
