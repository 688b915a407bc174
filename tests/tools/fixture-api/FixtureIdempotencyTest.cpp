// The keys the phone names its writes by: a write sent again with its key is
// answered as it was and not done again, a key reused for another request is
// refused, each account's keys are its own, and a data folder keeps them for
// the next server, by a digest of each request and never its fields, so no
// password or code typed can be read from any file of the folder.
#include "tools/fixture-api/FixtureIdempotency.h"
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/FixtureStore.h"
#include "tools/fixture-api/world/WorldPasswords.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/BundledServer.h"
#include "tests/tools/fixture-api/KeptWorld.h"
#include "tests/tools/fixture-api/NamedRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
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
    const Write wish{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    const Write otherWish{"POST", "/v2/wishlists", {{"offer_ids[]", "106"}}};
    std::string wished;
    {
        auto state = server(&file);
        EXPECT_EQ(ask(*state, change, "KEY-1").body, answered);
        EXPECT_EQ(ask(*state, login).status, 200) << "the password the second change set stands";
        wished = ask(*state, wish, "KEY-3").body;
        state->keepAtStop();
    }
    // The folder's secret keys its digests: private, and the same for the next server.
    struct stat secret {};
    ASSERT_EQ(::stat((folder / "fixture-world.secret").c_str(), &secret), 0);
    EXPECT_EQ(secret.st_mode & 0777, 0600u);
    EXPECT_EQ(secret.st_size, static_cast<off_t>(FixtureStore::kSecretBytes));
    {
        auto state = server(&file);
        EXPECT_EQ(ask(*state, wish, "KEY-3").body, wished);
        const FixtureAnswer refused = ask(*state, otherWish, "KEY-3");
        EXPECT_EQ(refused.status, 422) << "a changed field under a kept key";
        EXPECT_EQ(refused.fault, "refused a request: the Idempotency-Key KEY-3 names another request than POST /v2/wishlists");
        EXPECT_EQ(ask(*state, {"GET", "/v2/wishlists"}).body.find("106"), std::string::npos);
    }
    fs::remove_all(folder);
}

TEST(FixtureIdempotencyTest, AKeyAFolderKeptAsAPlainDigestStillAnswersAndNoNewOneIsWrittenSo) {
    KeptWorld folder;
    const Write wish{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    std::string wished;
    {
        auto state = folder.server(kNow);
        wished = ask(*state, wish, "KEY-1").body;
        state->keepAtStop();
    }
    Json kept = Json::parse(folder.text());
    ASSERT_EQ(kept["domains"]["idempotency"]["5001"].size(), 1u);
    kept["domains"]["idempotency"]["5001"][0]["digest"] =
        "sha256:" + worldDigest(R"(["POST","/v2/wishlists",[["offer_ids[]","105"]]])");
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << kept.dump(1);

    std::string notice;
    auto state = folder.server(kNow, &notice);
    EXPECT_EQ(notice, "");
    ASSERT_EQ(ask(*state, {"DELETE", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 200);
    EXPECT_EQ(ask(*state, wish, "KEY-1").body, wished);
    EXPECT_EQ(ask(*state, {"GET", "/v2/wishlists"}).body.find("105"), std::string::npos) << "the wish was added again";
    EXPECT_EQ(ask(*state, {"POST", "/v2/wishlists", {{"offer_ids[]", "106"}}}, "KEY-1").status, 422);
    ASSERT_EQ(ask(*state, {"POST", "/v2/wishlists", {{"offer_ids[]", "106"}}}, "KEY-2").status, 200);
    state->keepAtStop();
    const Json written = Json::parse(folder.text());
    const Json& rows = written["domains"]["idempotency"]["5001"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["key"], "KEY-2");
    EXPECT_TRUE(rows[1]["digest"].get<std::string>().starts_with("hmac-sha256:")) << rows[1]["digest"];
}

// ---- No secret typed in any file of the data folder ------------------------------

struct SecretCase {
    const char* name;
    // What the user typed, which no file of the folder may hold.
    std::string secret;
    // Sent in order, each with its own key; each answered below 300.
    std::vector<Write> writes;
    // What shows the writes were done: answered 200.
    Write proof;
    // The last write with another secret under its key: refused.
    Write other;
    // A field of writes[0] whose values can be tried: no file holds the
    // plain SHA-256 of any (the real one among them), alone or in its request.
    std::string guessed = {};
    std::vector<std::string> guesses = {};
};

// The phone numbers 010-9876-0000 to 010-9876-9999, the one a code was sent to among them.
std::vector<std::string> phoneNumbers() {
    std::vector<std::string> numbers;
    for (int i = 0; i < 10000; ++i) {
        const std::string digits = std::to_string(10000 + i).substr(1);
        numbers.push_back("0109876" + digits);
    }
    return numbers;
}

Write signUpAs(const std::string& password) {
    return {"POST", "/v2/users", {{"email", "minji.kim@example.org"}, {"username", "김민지"}, {"password", password}}, ""};
}
Write logInAs(const std::string& email, const std::string& password) {
    return {"POST", "/v2/users/session", {{"email", email}, {"password", password}}, ""};
}

const SecretCase kSecretCases[] = {
    {"SignUpPassword", "봄날 여행!2027", {signUpAs("봄날 여행!2027")}, logInAs("minji.kim@example.org", "봄날 여행!2027"),
     signUpAs("봄날 여행!2028")},
    {"EmailLogInPassword", "Secret Door#42",
     {signUpAs("Secret Door#42"), logInAs("minji.kim@example.org", "Secret Door#42")},
     {"GET", "/v2/auth", {}, "fixture-account-5002-token"}, logInAs("minji.kim@example.org", "Secret Door#43")},
    {"ChangedPassword", "새 비밀번호 99%", {{"PUT", "/v2/users", {{"password", "새 비밀번호 99%"}}}},
     logInAs("traveller@example.com", "새 비밀번호 99%"), {"PUT", "/v2/users", {{"password", "새 비밀번호 98%"}}}},
    {"PhoneCode", "123456",
     {{"POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "01098765432"}}},
      {"POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}}},
     {"GET", "/v2/auth"}, {"POST", "/v2/verifications/verify", {{"user[verify_code]", "123457"}}},
     "user[phone_number]", phoneNumbers()},
};

// The texts a digest of `write` with `field` set to `value` could be made
// of: the value alone, and the method, path and fields as JSON, in the
// order sent and by name, compact or spaced.
std::vector<std::string> requestForms(const Write& write, const std::string& field, const std::string& value) {
    std::vector<std::string> forms{value};
    auto fields = write.fields;
    for (auto& [name, text] : fields)
        if (name == field) text = value;
    for (const bool byName : {false, true}) {
        if (byName) std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Json text = {write.method, write.path, Json::array()};
        Json named = Json::object();
        for (const auto& [name, content] : fields) {
            text[2].push_back({name, content});
            named[name] = content;
        }
        forms.push_back(text.dump());
        forms.push_back(text.dump(-1, ' ', false));
        forms.push_back(write.method + " " + write.path + " " + named.dump());
        forms.push_back(named.dump());
    }
    return forms;
}

std::string base64(const std::string& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) group = group << 8 | (j < left ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j) text += j <= left ? kAlphabet[(group >> (18 - 6 * j)) & 63] : '=';
    }
    return text;
}

// Every byte but the unreserved ones as %XX, in upper or lower case hex.
std::string percentEncoded(const std::string& bytes, bool upper) {
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const unsigned char c : bytes) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') text += static_cast<char>(c);
        else text += {'%', hex[c >> 4], hex[c & 15]};
    }
    return text;
}

// How a file could hold `secret`: as typed, as JSON writes it with every
// character past ASCII escaped, in base64 and percent-encoded.
std::set<std::string> spellings(const std::string& secret) {
    const std::string json = Json(secret).dump(-1, ' ', true);
    return {secret, json.substr(1, json.size() - 2), base64(secret), percentEncoded(secret, true),
            percentEncoded(secret, false)};
}

// Every file under `folder`, by path, with its bytes.
std::vector<std::pair<fs::path, std::string>> filesUnder(const fs::path& folder) {
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        files.emplace_back(entry.path(), bytes.str());
    }
    return files;
}

class SecretKeptTest : public CaseTest<SecretCase> {};

CASE_TEST(SecretKeptTest, NoFileOfTheDataFolderHoldsItAndItsKeysStillAnswer) {
    const SecretCase& row = GetParam();
    KeptWorld folder;
    std::vector<std::string> answered;
    {
        auto state = folder.server(kNow);
        for (std::size_t i = 0; i < row.writes.size(); ++i) {
            const FixtureAnswer answer = ask(*state, row.writes[i], "KEY-" + std::to_string(i));
            ASSERT_LT(answer.status, 300) << row.writes[i].path << ": " << answer.body;
            answered.push_back(answer.body);
        }
        EXPECT_EQ(ask(*state, row.proof).status, 200) << "the writes were done";
        state->keepAtStop();
    }
    // The next server knows every key by its request alone.
    std::string notice;
    auto next = folder.server(kNow, &notice);
    EXPECT_EQ(notice, "");
    for (std::size_t i = 0; i < row.writes.size(); ++i)
        EXPECT_EQ(ask(*next, row.writes[i], "KEY-" + std::to_string(i)).body, answered[i]) << row.writes[i].path;
    EXPECT_EQ(ask(*next, row.other, "KEY-" + std::to_string(row.writes.size() - 1)).status, 422)
        << "a key reused with another secret";
    next->keepAtStop();
    next.reset();

    // Held by account, never by the token as sent.
    const Json kept = Json::parse(folder.text(), nullptr, false);
    ASSERT_TRUE(kept.is_object());
    for (const auto& [holder, entries] : kept["domains"]["idempotency"].items())
        for (const Write& write : row.writes) EXPECT_NE(holder, write.token) << "keys held by a token";

    const auto files = filesUnder(folder.file().parent_path());
    ASSERT_FALSE(files.empty());
    for (const auto& [path, bytes] : files)
        for (const std::string& spelling : spellings(row.secret))
            EXPECT_EQ(bytes.find(spelling), std::string::npos) << path << " holds " << spelling;

    // Nothing a field carried is found by trying its values' digests.
    std::string everything;
    for (const auto& [path, bytes] : files) everything += bytes;
    for (const std::string& value : row.guesses)
        for (const std::string& form : requestForms(row.writes[0], row.guessed, value)) {
            const std::string digest = worldDigest(form);
            ASSERT_FALSE(digest.empty());
            ASSERT_EQ(everything.find(digest), std::string::npos) << "the folder holds the SHA-256 of " << form;
        }
}
INSTANTIATE_CASES(Secrets, SecretKeptTest, kSecretCases, [](const auto& info) { return std::string(info.param.name); });

// ---- A world the layout before this one kept --------------------------------------

// The written world's keys as the layout before this one kept them: by token,
// each with its request's method, path and fields as JSON text.
Json earlierLayout(const std::string& text, const std::vector<std::pair<std::string, std::string>>& requests) {
    Json kept = Json::parse(text);
    kept["version"] = FixtureStore::kEarlierVersion;
    Json entries = kept["domains"]["idempotency"]["5001"];
    for (auto& entry : entries) {
        for (const auto& [key, request] : requests)
            if (entry["key"] == key) entry["request"] = request;
        entry.erase("digest");
    }
    kept["domains"]["idempotency"] = {{"fixture-traveller-token", entries}};
    if (kept["domains"].contains("accounts"))
        for (auto& [id, account] : kept["domains"]["accounts"].items()) account["verification_code"] = "123456";
    return kept;
}

TEST(FixtureIdempotencyTest, AWorldOfTheLayoutBeforeIsReadItsKeysAnswerAndItIsWrittenAnewWithoutTheirFields) {
    KeptWorld folder;
    const Write wish{"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}};
    const Write change{"PUT", "/v2/users", {{"password", "Old Layout#1"}}};
    std::string wished, changed;
    {
        auto state = folder.server(kNow);
        wished = ask(*state, wish, "KEY-1").body;
        changed = ask(*state, change, "KEY-2").body;
        state->keepAtStop();
    }
    const Json earlier = earlierLayout(folder.text(), {{"KEY-1", R"(["POST","/v2/wishlists",[["offer_ids[]","105"]]])"},
                                                       {"KEY-2", R"(["PUT","/v2/users",[["password","Old Layout#1"]]])"}});
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << earlier.dump(1);

    std::string notice;
    auto state = folder.server(kNow, &notice);
    EXPECT_EQ(notice, "") << "read, not set aside";
    ASSERT_EQ(ask(*state, {"DELETE", "/v2/wishlists", {{"offer_ids[]", "105"}}}).status, 200);
    EXPECT_EQ(ask(*state, wish, "KEY-1").body, wished);
    EXPECT_EQ(ask(*state, {"GET", "/v2/wishlists"}).body.find("105"), std::string::npos) << "the wish was added again";
    EXPECT_EQ(ask(*state, change, "KEY-2").body, changed);
    EXPECT_EQ(ask(*state, {"PUT", "/v2/users", {{"password", "Old Layout#2"}}}, "KEY-2").status, 422);
    EXPECT_EQ(ask(*state, {"POST", "/v2/users/session", {{"email", "traveller@example.com"}, {"password", "Old Layout#1"}}, ""})
                  .status,
              200);

    // Written anew as this layout once the server serves: no field, token or code of the earlier one.
    const std::string text = folder.text();
    const Json written = Json::parse(text, nullptr, false);
    ASSERT_TRUE(written.is_object()) << text;
    EXPECT_EQ(written["version"], FixtureStore::kVersion);
    std::set<std::string> holders;
    for (const auto& [holder, entries] : written["domains"]["idempotency"].items()) holders.insert(holder);
    EXPECT_EQ(holders, std::set<std::string>{"5001"});
    EXPECT_EQ(text.find("Old Layout#1"), std::string::npos);
    EXPECT_EQ(text.find("\"request\""), std::string::npos);
    EXPECT_EQ(text.find("123456"), std::string::npos);
}

// Keys the earlier layout could not have written cost their part alone, as
// any damaged part: the file is set aside with one line naming the fault,
// and every other part is served.
struct EarlierKeysCase {
    const char* name;
    // The earlier layout's `idempotency` part.
    const char* keys;
    // What the one line names; empty for keys read as they are.
    std::string fault;
};

const EarlierKeysCase kEarlierKeysCases[] = {
    {"NoKeys", R"({})", ""},
    {"ARequestNoPhoneSends", R"({"fixture-traveller-token": [{"key": "K", "request": "[[[", "status": 200, "body": "{}"}]})", ""},
    {"KeysOfNoObject", R"([1, 2])", "idempotency is not an object"},
    {"ATokensKeysOfNoList", R"({"fixture-traveller-token": 5})", "idempotency.5001 is not a list"},
    {"AKeyOfNoObject", R"({"fixture-traveller-token": [5]})", "idempotency.5001[0] is not an object"},
    {"AKeyWithoutItsRequest", R"({"fixture-traveller-token": [{"key": "K", "status": 200, "body": "{}"}]})",
     "idempotency.5001[0] has no digest"},
    {"ARequestOfAnotherKind", R"({"fixture-traveller-token": [{"key": "K", "request": 5, "status": 200, "body": "{}"}]})",
     "idempotency.5001[0] has no digest"},
    {"AKeyOfAnotherKind", R"({"": [{"key": 5, "request": "[]", "status": 200, "body": "{}"}]})",
     "idempotency.token-sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855[0].key is not of kind text"},
};

class EarlierKeysTest : public CaseTest<EarlierKeysCase> {};

CASE_TEST(EarlierKeysTest, AreReadOrCostTheirPartAloneWithOneLine) {
    const EarlierKeysCase& row = GetParam();
    KeptWorld folder;
    {
        auto state = folder.server(kNow);
        ask(*state, {"POST", "/v2/wishlists", {{"offer_ids[]", "105"}}}, "KEY-1");
        state->keepAtStop();
    }
    Json earlier = earlierLayout(folder.text(), {});
    earlier["domains"]["idempotency"] = Json::parse(row.keys);
    std::ofstream(folder.file(), std::ios::binary | std::ios::trunc) << earlier.dump(1);
    std::string notice;
    auto state = folder.server(kNow, &notice);
    if (row.fault.empty()) EXPECT_EQ(notice, "");
    else EXPECT_NE(notice.find("holds parts it cannot serve (" + row.fault + ")"), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    EXPECT_NE(ask(*state, {"GET", "/v2/wishlists"}).body.find("105"), std::string::npos) << "the other parts are served";
    EXPECT_EQ(ask(*state, {"PUT", "/v2/auth", {{"push_settings[event]", "false"}}}, "KEY-2").status, 200);
}
INSTANTIATE_CASES(Layouts, EarlierKeysTest, kEarlierKeysCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_fixture_idempotency_tests
