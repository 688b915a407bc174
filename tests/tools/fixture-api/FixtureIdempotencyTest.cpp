// The keys the phone names its writes by: a write sent again with its key is
// answered as it was and not done again, a key reused for another request is
// refused, each account's keys are its own, and a data folder keeps them for
// the next server.
#include "tools/fixture-api/FixtureIdempotency.h"
#include "tools/fixture-api/FixtureState.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/BundledServer.h"
#include "tests/tools/fixture-api/NamedRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace koz_fixture_idempotency_tests {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kNow = 1797483000.0;
constexpr const char* kReviewer = "fixture-reviewer-token";

using Write = NamedRequest;

FixtureAnswer ask(FixtureState& state, const Write& write, const std::string& key = {}) {
    auto answer = state.answer({write.method, write.path, write.fields, write.token, "127.0.0.1:1"}, kNow, key);
    EXPECT_TRUE(answer) << write.method << " " << write.path;
    return answer.value_or(FixtureAnswer{});
}

std::unique_ptr<FixtureState> server(const fs::path* kept = nullptr) {
    std::string notice;
    auto state = bundledServer(kNow, kept, &notice);
    EXPECT_EQ(notice, "");
    return state;
}

// ---- Each write the phone sends, sent again with its key ----------------------

struct RepeatCase {
    const char* name;
    Write write;
    // What reads the write's change: the same after the write sent again.
    Write read;
    // A write between the two that changes what the first did (a removal
    // after an addition): sent again, the first is not done over it.
    std::optional<Write> between = std::nullopt;
};

const RepeatCase kRepeatCases[] = {
    {"PasswordChanged", {"PUT", "/v2/users", {{"password", "secret2"}}},
     {"POST", "/v2/users/session", {{"email", "traveller@example.com"}, {"password", "secret3"}}, ""},
     Write{"PUT", "/v2/users", {{"password", "secret3"}}}},
    {"WishAdded", {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}, {"GET", "/v2/wishlists"},
     Write{"DELETE", "/v2/wishlists", {{"offer_ids[]", "105"}}}},
    {"WishRemoved", {"DELETE", "/v2/wishlists", {{"offer_ids[]", "101"}}}, {"GET", "/v2/wishlists"},
     Write{"POST", "/v2/wishlists", {{"offer_ids[]", "101"}}}},
    {"MessageSent", {"POST", "/v2/messenger/rooms/701/messages", {{"content", "내일 뵙겠습니다"}}},
     {"GET", "/v2/messenger/rooms/701/messages"}},
    {"TripCancelled", {"PUT", "/v2/traveler/reservations/7102/cancel", {{"message", "일정 변경"}}},
     {"GET", "/v2/traveler/reservations/7102"}},
    {"CancelAsked", {"POST", "/v2/traveler/reservations/501/cancel-request", {{"message", "일정 변경"}}},
     {"GET", "/v2/traveler/reservations/501"}},
    {"CouponRegistered", {"POST", "/v2/traveler/coupons", {{"code", "abcd1234efgh5678"}}},
     {"GET", "/v2/traveler/coupons"}},
    {"ReviewWritten", {"POST", "/v2/traveler/reservations/9101/review", {{"score", "5"}, {"message", "좋았어요"}}},
     {"GET", "/v2/traveler/reservations/9101/review"}},
    {"RoomDeleted", {"DELETE", "/v2/messenger/rooms/703"}, {"GET", "/v2/messenger/rooms"}},
    {"NotificationSwitched", {"PUT", "/v2/auth", {{"push_settings[event]", "false"}}}, {"GET", "/v2/auth"},
     Write{"PUT", "/v2/auth", {{"push_settings[event]", "true"}}}},
};

class RepeatedKeyTest : public CaseTest<RepeatCase> {};

CASE_TEST(RepeatedKeyTest, TheWriteSentAgainIsAnsweredAsItWasAndNotDoneAgain) {
    const RepeatCase& row = GetParam();
    auto state = server();
    const FixtureAnswer first = ask(*state, row.write, "KEY-1");
    ASSERT_LT(first.status, 300) << first.body;
    if (row.between) {
        ASSERT_LT(ask(*state, *row.between, "KEY-2").status, 300);
    }
    const FixtureAnswer read = ask(*state, row.read);

    const FixtureAnswer again = ask(*state, row.write, "KEY-1");
    EXPECT_EQ(again.status, first.status);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(again.fault, "");
    const FixtureAnswer readAgain = ask(*state, row.read);
    EXPECT_EQ(readAgain.status, read.status);
    EXPECT_EQ(readAgain.body, read.body) << "the write was done again";
}
INSTANTIATE_CASES(Writes, RepeatedKeyTest, kRepeatCases, [](const auto& info) { return std::string(info.param.name); });

// ---- What a key does not stand for ----------------------------------------

TEST(FixtureIdempotencyTest, AKeyReusedForAnotherRequestIsRefusedWithItsLineAndDoesNothing) {
    auto state = server();
    const Write wish{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    ASSERT_EQ(ask(*state, wish, "KEY-1").status, 200);
    const Write read{"GET", "/v2/wishlists"};
    const std::string wishes = ask(*state, read).body;

    struct Other {
        const char* name;
        Write write;
    };
    const Other others[] = {
        {"other fields", {"POST", "/v2/wishlists", {{"offer_ids[]", "106"}}}},
        {"another path", {"POST", "/v2/wishlists/cities", {{"city_info_id", "6"}}}},
        {"another method", {"DELETE", "/v2/wishlists", {{"offer_ids[]", "105"}}}},
    };
    for (const auto& other : others) {
        const FixtureAnswer refused = ask(*state, other.write, "KEY-1");
        EXPECT_EQ(refused.status, 422) << other.name;
        EXPECT_EQ(Json::parse(refused.body, nullptr, false)["result"]["status"], 422) << other.name;
        EXPECT_EQ(refused.fault, "refused a request: the Idempotency-Key KEY-1 names another request than " +
                                     other.write.method + " " + other.write.path)
            << other.name;
    }
    EXPECT_EQ(ask(*state, read).body, wishes) << "a refused key changes nothing";
    // The same fields in another order are the same request.
    const Write twice{"PUT", "/v2/auth", {{"push_settings[event]", "false"}, {"push_settings[messenger]", "false"}}};
    const Write reordered{"PUT", "/v2/auth", {{"push_settings[messenger]", "false"}, {"push_settings[event]", "false"}}};
    const FixtureAnswer removed = ask(*state, twice, "KEY-3");
    EXPECT_EQ(ask(*state, reordered, "KEY-3").body, removed.body);
}

TEST(FixtureIdempotencyTest, EachAccountsKeysAreItsOwnAndAReadOrAWriteWithoutAKeyIsNeverKept) {
    auto state = server();
    const Write traveller{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    Write reviewer = traveller;
    reviewer.token = kReviewer;
    ASSERT_EQ(ask(*state, traveller, "KEY-1").status, 200);
    // Another account's same key is a write of its own, done for it.
    const FixtureAnswer theirs = ask(*state, reviewer, "KEY-1");
    EXPECT_EQ(theirs.status, 200);
    EXPECT_NE(ask(*state, {"GET", "/v2/wishlists", {}, kReviewer}).body.find("105"), std::string::npos);

    // Without a key a write is done each time it comes.
    const Write remove{"DELETE", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    ASSERT_EQ(ask(*state, remove).status, 200);
    ASSERT_EQ(ask(*state, traveller).status, 200);
    ASSERT_EQ(ask(*state, remove).status, 200);
    EXPECT_EQ(ask(*state, {"GET", "/v2/wishlists"}).body.find("105"), std::string::npos);
    // A read with a key is answered afresh, whatever came under the key.
    const Write read{"GET", "/v2/wishlists"};
    EXPECT_EQ(ask(*state, read, "KEY-9").body, ask(*state, read).body);
    ASSERT_EQ(ask(*state, traveller).status, 200);
    EXPECT_NE(ask(*state, read, "KEY-9").body.find("105"), std::string::npos);
}

TEST(FixtureIdempotencyTest, AnAccountKeepsItsLatestKeysAlone) {
    auto state = server();
    const Write first{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    const FixtureAnswer answered = ask(*state, first, "KEY-0");
    for (std::size_t i = 1; i < fixture_idempotency::kKeysPerToken; ++i)
        ask(*state, {"PUT", "/v2/auth", {{"push_settings[event]", i % 2 ? "false" : "true"}}}, "KEY-" + std::to_string(i));
    EXPECT_EQ(ask(*state, first, "KEY-0").body, answered.body) << "the oldest of as many keys as are kept";
    ask(*state, {"PUT", "/v2/auth", {{"push_settings[event]", "false"}}}, "KEY-LAST");
    // Past them the oldest is forgotten: the write is done again.
    ASSERT_EQ(ask(*state, {"DELETE", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 200);
    ask(*state, first, "KEY-0");
    EXPECT_NE(ask(*state, {"GET", "/v2/wishlists"}).body.find("105"), std::string::npos);
}

// ---- Kept with the world -----------------------------------------------------

TEST(FixtureIdempotencyTest, TheNextServerOnTheDataFolderKnowsTheKeys) {
    const fs::path folder = fs::temp_directory_path() / ("fixture-keys-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "fixture-world.json";
    const Write change{"PUT", "/v2/users", {{"password", "secret2"}}};
    const Write login{"POST", "/v2/users/session", {{"email", "traveller@example.com"}, {"password", "secret3"}}, ""};
    std::string answered;
    {
        auto state = server(&file);
        answered = ask(*state, change, "KEY-1").body;
        ASSERT_EQ(ask(*state, {"PUT", "/v2/users", {{"password", "secret3"}}}, "KEY-2").status, 200);
        state->keepAtStop();
    }
    {
        auto state = server(&file);
        EXPECT_EQ(ask(*state, change, "KEY-1").body, answered);
        EXPECT_EQ(ask(*state, login).status, 200) << "the password the second change set stands";
    }
    fs::remove_all(folder);
}

}  // namespace koz_fixture_idempotency_tests
