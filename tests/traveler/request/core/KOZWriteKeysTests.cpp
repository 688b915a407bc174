// The keys the server knows the application's writes by: every write carries
// one, the same on every try; a try whose answer was lost is asked again with
// it and the answer the server kept is the write's outcome; lost on every
// try, the write is said not known yet, and the same write sent again
// carries the same key.
#include "traveler/request/core/KOZSignInGeneration.h"
#include "traveler/request/core/KOZWriteKeys.h"

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZUnsettledWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace koz_write_keys_tests {

using Parameters = KOZWriteKeys::Parameters;

class WriteKeysTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        netManager().writeKeys().forgetForTesting();
    }
    void TearDown() override {
        held.reset();
        settle();
        apiServer().reset();
        netManager().writeKeys().forgetForTesting();
    }

    // Sends `method` to `path` through the request layer; the outcome's
    // data's "done" member when it succeeds.
    void write(HTTPMethod method, const std::string& path, const Parameters& parameters, Outcome& outcome,
               std::optional<std::string>* done = nullptr) {
        netManager().send(method, path, parameters, std::nullopt, [&outcome, done](const KOZNetManager::JSONResult& result) {
            EXPECT_FALSE(outcome.done) << "completion called twice";
            outcome.done = true;
            outcome.success = result.has_value();
            if (!result) outcome.failure = result.error();
            else if (done && *result) *done = (**result)["done"].optString();
        });
    }
    std::vector<std::string> keysOf(const std::string& path) const {
        std::vector<std::string> keys;
        for (const auto& request : apiServer().requests())
            if (request.path == path) keys.push_back(request.header("idempotency-key").value_or("<none>"));
        return keys;
    }

    std::optional<HeldWrite> held;
};

// Every writeSettled posted while it lives, in order.
class SettledWrites {
public:
    SettledWrites()
        : token_(NotificationCenter::defaultCenter().addObserver(
              ext::NotificationName::writeSettled, [this](const Notification& note) { posted.push_back(note.userInfo); })) {}
    ~SettledWrites() { NotificationCenter::defaultCenter().removeObserver(token_); }
    SettledWrites(const SettledWrites&) = delete;
    SettledWrites& operator=(const SettledWrites&) = delete;

    // The outcome posted for `key`, "" when none, failing on a second one.
    std::string outcomeOf(const std::string& key) const {
        std::string outcome;
        for (const auto& info : posted) {
            const auto* posted = info.at("key").text();
            if (!posted || *posted != key) continue;
            EXPECT_TRUE(outcome.empty()) << "settled twice: " << key;
            outcome = *info.at("outcome").text();
        }
        return outcome;
    }
    std::vector<Variant::Map> posted;

private:
    NotificationToken token_;
};

constexpr const char* kPasswordPath = "/v2/users";

TEST_F(WriteKeysTest, EveryWriteCarriesAKeyOfItsOwnAndAReadNone) {
    Outcome put, post, removal, read;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, put);
    write(HTTPMethod::POST, "/wishlists", {{"offer_ids[]", Variant(Variant::List{Variant(101)})}}, post);
    write(HTTPMethod::DELETE, "/wishlists", {{"offer_ids[]", Variant(Variant::List{Variant(101)})}}, removal);
    write(HTTPMethod::GET, "/wishlists", {}, read);
    ASSERT_TRUE(waitForRequests(4));
    std::vector<std::string> keys;
    for (const auto& request : apiServer().requests()) {
        const auto key = request.header(std::string(KOZWriteKeys::header));
        if (request.method == "GET") {
            EXPECT_FALSE(key) << "a read carries no key";
            continue;
        }
        ASSERT_TRUE(key) << request.method << " " << request.path;
        EXPECT_EQ(key->size(), 36u) << "a UUID";
        keys.push_back(*key);
    }
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_NE(keys[1], keys[2]);
    EXPECT_NE(keys[0], keys[2]);
    EXPECT_TRUE(put.success && post.success && removal.success && read.success);
    // The key is the write's alone: the client's header map is as it was.
    EXPECT_FALSE(netManager().netManager()->headers().contains(std::string(KOZWriteKeys::header)));
}

TEST_F(WriteKeysTest, ATryWhoseAnswerWasLostIsAskedAgainWithItsKeyAndTheKeptAnswerIsTheOutcome) {
    ShortClientTimeout quick;
    held.emplace(std::string("PUT ") + kPasswordPath, ApiTestServer::envelope(200, "", R"({"done": "changed"})"), 1);
    Outcome outcome;
    std::optional<std::string> done;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, outcome, &done);
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.success) << (outcome.failure ? outcome.failure->message.value_or("") : "");
    EXPECT_EQ(done, std::optional<std::string>("changed"));
    const auto keys = held->keys();
    ASSERT_EQ(keys.size(), 2u) << "the lost try and the one asked again";
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(held->done(), 1) << "the write is done once";
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u) << "an answered write keeps no key";
}

TEST_F(WriteKeysTest, LostOnEveryTryTheWriteIsNotKnownYetAndTheSameWriteAgainCarriesItsKey) {
    ShortClientTimeout quick;
    held.emplace(std::string("PUT ") + kPasswordPath, ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                 1 + KOZNetManager::kWriteRetries);
    Outcome lost;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, lost);
    ASSERT_TRUE(waitFor(lost));
    ASSERT_FALSE(lost.success);
    ASSERT_TRUE(lost.failure);
    EXPECT_TRUE(lost.failure->isUnconfirmed());
    EXPECT_EQ(lost.failure->statusCode, KOZNetworkError::Internal::unconfirmed);
    EXPECT_EQ(lost.failure->message, std::optional<std::string>("요청 결과를 확인하고 있습니다."));
    EXPECT_EQ(held->keys().size(), 1u + KOZNetManager::kWriteRetries) << "asked again a bounded number of times";

    // The traveller taps again: the same write, the same key; the server
    // answers what it did.
    held->release();
    settle();
    Outcome again;
    std::optional<std::string> done;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, again, &done);
    ASSERT_TRUE(waitFor(again));
    EXPECT_TRUE(again.success);
    EXPECT_EQ(done, std::optional<std::string>("changed"));
    const auto keys = held->keys();
    ASSERT_EQ(keys.size(), 2u + KOZNetManager::kWriteRetries);
    for (const auto& key : keys) EXPECT_EQ(key, keys.front());
    EXPECT_EQ(held->done(), 1);

    // Answered, the write is over: the same change asked for anew is a new write.
    Outcome anew;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, anew);
    ASSERT_TRUE(waitFor(anew));
    EXPECT_NE(held->keys().back(), keys.front());
}

TEST_F(WriteKeysTest, AWriteOfThePathAnsweredSinceMakesTheLostOneANewWrite) {
    const std::string path = "/wishlists";
    const Parameters wish{{"offer_ids[]", Variant(Variant::List{Variant(101)})}};
    {
        ShortClientTimeout quick;
        held.emplace("POST /v2/wishlists", ApiTestServer::Reply{}, 1 + KOZNetManager::kWriteRetries);
        Outcome added;
        write(HTTPMethod::POST, path, wish, added);
        ASSERT_TRUE(waitFor(added));
        ASSERT_TRUE(added.failure && added.failure->isUnconfirmed());
        held->release();
        settle();
    }
    const std::string lostKey = keysOf("/v2/wishlists").front();
    // Another write of the wish's (a removal) is answered: the lost addition's
    // key is forgotten, so adding again is done again, not answered with the
    // lost one's outcome over the removal.
    Outcome removed, addedAgain;
    write(HTTPMethod::DELETE, path, wish, removed);
    ASSERT_TRUE(waitFor(removed));
    write(HTTPMethod::POST, path, wish, addedAgain);
    ASSERT_TRUE(waitFor(addedAgain));
    const auto keys = keysOf("/v2/wishlists");
    ASSERT_EQ(keys.size(), 3u + KOZNetManager::kWriteRetries);
    EXPECT_NE(keys.back(), lostKey);
    EXPECT_NE(keys.back(), keys[keys.size() - 2]);
}

TEST_F(WriteKeysTest, ARefusalIsTheOutcomeAndIsNeverAskedAgain) {
    apiServer().setReply("PUT /v2/users", ApiTestServer::envelope(400, "비밀번호 형식이 올바르지 않습니다."));
    Outcome outcome;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("x")}}, outcome);
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->statusCode, 400);
    EXPECT_FALSE(outcome.failure->isUnconfirmed());
    settle();
    EXPECT_EQ(keysOf("/v2/users").size(), 1u);
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u);
}

TEST(WriteKeysIdentityTest, TheSameWriteIsOneIdentityAndAnyOtherPartMakesAnother) {
    const Parameters form{{"content", Variant("안녕")}, {"client_message_id", Variant("A-1")}};
    const auto identity = KOZWriteKeys::identity("POST", "/messenger/rooms/1/messages", form, std::nullopt);
    EXPECT_EQ(KOZWriteKeys::identity("POST", "/messenger/rooms/1/messages",
                                     Parameters{{"client_message_id", Variant("A-1")}, {"content", Variant("안녕")}},
                                     std::nullopt),
              identity);
    const std::string others[] = {
        KOZWriteKeys::identity("PUT", "/messenger/rooms/1/messages", form, std::nullopt),
        KOZWriteKeys::identity("POST", "/messenger/rooms/2/messages", form, std::nullopt),
        KOZWriteKeys::identity("POST", "/messenger/rooms/1/messages",
                               Parameters{{"content", Variant("안녕")}, {"client_message_id", Variant("A-2")}}, std::nullopt),
        KOZWriteKeys::identity("POST", "/messenger/rooms/1/messages", std::nullopt, std::nullopt),
        KOZWriteKeys::identity("POST", "/messenger/rooms/1/messages", form,
                               KOZWriteKeys::ImageParameter{{"photo", dataFromString("a")}}),
    };
    for (const auto& other : others) EXPECT_NE(other, identity);
    EXPECT_NE(KOZWriteKeys::identity("POST", "/r", form, KOZWriteKeys::ImageParameter{{"photo", dataFromString("a")}}),
              KOZWriteKeys::identity("POST", "/r", form, KOZWriteKeys::ImageParameter{{"photo", dataFromString("b")}}));
}


// ---- Writes that could not have been sent, and writes settled later --------

constexpr const char* kToken = "token-of-the-traveller-a";

struct UnsentCase {
    const char* name;
    HTTPMethod method;
    const char* path;
    const char* served;
};

const UnsentCase kUnsentCases[] = {
    {"AWishAdded", HTTPMethod::POST, "/wishlists", "POST /v2/wishlists"},
    {"ANameChanged", HTTPMethod::PUT, "/users", "PUT /v2/users"},
    {"ARoomLeft", HTTPMethod::DELETE, "/messenger/rooms/7", "DELETE /v2/messenger/rooms/7"},
};

class UnsentWrite : public WriteKeysTest, public WithCase<UnsentCase> {};

// No route: the connection is refused before anything leaves the phone, so
// the write was not done. It fails at once as the network's failure, is not
// asked again, and keeps no key: the same write later is a new one.
CASE_TEST(UnsentWrite, FailsAtOnceAsNotReachableAndKeepsNoKey) {
    const auto& row = GetParam();
    const Parameters parameters{{"name", Variant("여행자")}};
    netManager().set(std::string(kToken));
    Outcome failed;
    {
        NoRoute nowhere;
        write(row.method, row.path, parameters, failed);
        ASSERT_TRUE(waitFor(failed));
    }
    ASSERT_TRUE(failed.failure);
    EXPECT_FALSE(failed.failure->isUnconfirmed()) << "it is known not to have been done";
    EXPECT_EQ(failed.failure->statusCode, KOZNetworkError::Internal::notReachable);
    EXPECT_EQ(failed.failure->message, std::optional<std::string>("네트워크가 원활하지 않습니다."));
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u);
    settle();
    EXPECT_TRUE(apiServer().requests().empty()) << "nothing reached the server";

    Outcome again;
    write(row.method, row.path, parameters, again);
    ASSERT_TRUE(waitFor(again));
    EXPECT_TRUE(again.success);
    EXPECT_EQ(requestLines(), std::vector<std::string>{row.served}) << "one try, once there is a route";
}

INSTANTIATE_CASES(Writes, UnsentWrite, kUnsentCases, [](const auto& info) { return std::string(info.param.name); });

struct UnreadCase {
    const char* name;
    ApiTestServer::Reply reply;
    bool notKnownYet;
};

// An answer whose body cannot be read: a refusal when its status says so,
// not known yet when a gateway's error may have come after the write.
const UnreadCase kUnreadCases[] = {
    {"TooLargeRefused", ApiTestServer::Reply{413, ""}, false},
    {"GatewayFailed", ApiTestServer::Reply{502, "<html>bad gateway</html>"}, true},
};

class UnreadAnswer : public WriteKeysTest, public WithCase<UnreadCase> {};

CASE_TEST(UnreadAnswer, IsARefusalOrNotKnownYetByItsStatus) {
    const auto& row = GetParam();
    apiServer().setReply("POST /v2/messenger/rooms/7/messages", row.reply);
    Outcome outcome;
    write(HTTPMethod::POST, "/messenger/rooms/7/messages", {{"content", Variant("안녕")}}, outcome);
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->isUnconfirmed(), row.notKnownYet);
    EXPECT_EQ(netManager().writeKeys().lostCount(), row.notKnownYet ? 1u : 0u);
    if (row.notKnownYet) {
        EXPECT_EQ(outcome.failure->writeKey, std::optional<std::string>(keysOf("/v2/messenger/rooms/7/messages").front()));
    }
    settle();
    EXPECT_EQ(keysOf("/v2/messenger/rooms/7/messages").size(), 1u) << "never asked again at once";
}

INSTANTIATE_CASES(Answers, UnreadAnswer, kUnreadCases, [](const auto& info) { return std::string(info.param.name); });

class SettleTest : public WriteKeysTest {
protected:
    // A name change whose answer is lost on every try: not known yet, its
    // key returned.
    std::string loseNameChange(const std::string& name) {
        ShortClientTimeout quick;
        held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                     1 + KOZNetManager::kWriteRetries);
        Outcome lost;
        write(HTTPMethod::PUT, "/users", {{"name", Variant(name)}}, lost);
        EXPECT_TRUE(waitFor(lost));
        EXPECT_TRUE(lost.failure && lost.failure->isUnconfirmed());
        held->release();
        settle();
        if (!lost.failure || !lost.failure->writeKey) {
            ADD_FAILURE() << "an unconfirmed write names its key";
            return {};
        }
        return *lost.failure->writeKey;
    }
};

// The network answers again (an answer after the lost ones): the write is
// sent once more with its own key, the server answers what it did, and the
// write is settled with that answer.
TEST_F(SettleTest, ALostWriteIsSentAgainWithItsKeyOnceTheNetworkAnswers) {
    netManager().set(std::string(kToken));
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(netManager().writeKeys().lostCount(), 1u);
    SettledWrites settled;
    Outcome read;
    write(HTTPMethod::GET, "/popular", {}, read);
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    ASSERT_EQ(settled.posted.size(), 1u);
    const auto& info = settled.posted.front();
    EXPECT_EQ(settled.outcomeOf(key), "done");
    EXPECT_EQ(*info.at("method").text(), "PUT");
    EXPECT_EQ(*info.at("path").text(), "/users");
    EXPECT_EQ(*info.at("subject").text(), "account");
    EXPECT_EQ(info.at("data")["done"], Variant("changed")) << "the server's answer";
    const auto keys = held->keys();
    ASSERT_EQ(keys.size(), 2u + KOZNetManager::kWriteRetries) << "every try, and the one settle";
    for (const auto& sent : keys) EXPECT_EQ(sent, key);
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u);

    // Settled, it is never sent again.
    Outcome later;
    write(HTTPMethod::GET, "/popular", {}, later);
    ASSERT_TRUE(waitFor(later));
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(held->keys().size(), 2u + KOZNetManager::kWriteRetries);
}

// A settle whose answer is lost again stays kept for the next heal, and the
// refusal it then gets settles it with the server's words.
TEST_F(SettleTest, ASettleLostAgainStaysForTheNextAndARefusalSettlesIt) {
    netManager().set(std::string(kToken));
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    SettledWrites settled;
    {
        NoRoute nowhere;
        netManager().settleUnsettledWrites();
        settle();
    }
    EXPECT_TRUE(settled.posted.empty());
    EXPECT_EQ(netManager().writeKeys().lostCount(), 1u) << "still not known";
    held.reset();
    apiServer().reset();
    apiServer().setReply("PUT /v2/users", ApiTestServer::envelope(409, "이미 사용 중인 이름입니다."));
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    EXPECT_EQ(settled.outcomeOf(key), "refused");
    EXPECT_EQ(settled.posted.front().at("message"), Variant("이미 사용 중인 이름입니다."));
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u);
}

// The process ends with a write unsettled: the next one, reading the same
// data folder, sends it again with its key, never as a new write; the same
// write typed again carries that key too. Another account's unsettled write
// is never sent with this account's token, and a sign-out forgets them all.
TEST_F(SettleTest, ARelaunchSettlesTheKeptWriteWithItsKeyAndOnlyForItsAccount) {
    netManager().set(std::string("token-of-the-traveller-b"));
    const std::string otherKey = loseNameChange("다른 계정");
    netManager().set(std::string(kToken));
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    ASSERT_NE(key, otherKey);
    apiServer().reset();

    SettledWrites settled;
    {
        KOZNetManager relaunched;
        relaunched.set(std::string(kToken));
        Outcome typedAgain;
        relaunched.send(HTTPMethod::PUT, "/users", Parameters{{"name", Variant("여행자")}}, std::nullopt,
                        [&typedAgain](const KOZNetManager::JSONResult& result) {
                            typedAgain.done = true;
                            typedAgain.success = result.has_value();
                        });
        ASSERT_TRUE(waitFor(typedAgain));
        EXPECT_TRUE(typedAgain.success);
        EXPECT_EQ(settled.outcomeOf(key), "done") << "the same write typed again settles it";
        relaunched.settleUnsettledWrites();
        settle();
        std::vector<std::string> sent;
        for (const auto& request : apiServer().requests()) sent.push_back(request.header("idempotency-key").value_or(""));
        EXPECT_EQ(sent, std::vector<std::string>{key}) << "the kept key, once; the other account's write not at all";
        EXPECT_EQ(relaunched.writeKeys().lostCount(), 1u) << "the other account's write is still kept";
        relaunched.set(std::nullopt);
        EXPECT_EQ(relaunched.writeKeys().lostCount(), 0u) << "signed out, nothing is kept";
    }
    EXPECT_EQ(settled.outcomeOf(otherKey), "");
}

// Another account signs in while a write's first try is under way: its
// answer lost, it is not asked again with that account's token; its caller
// hears the account changed, and it is kept for the account that made it,
// settled once that account is signed in again and never before.
TEST_F(SettleTest, AWriteWhoseAccountChangedMidwayIsNeverSentWithTheNextAccountsToken) {
    netManager().set(std::string(kToken));
    KOZSignInGeneration::setAccountSignedIn(true);
    Outcome lost;
    {
        ShortClientTimeout quick;
        held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                     1 + KOZNetManager::kWriteRetries);
        write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, lost);
        ASSERT_TRUE(runMainUntil([&] { return !held->keys().empty(); }));
        netManager().set(std::string("token-of-the-traveller-b"));
        KOZSignInGeneration::setAccountSignedIn(true);
        ASSERT_TRUE(waitFor(lost));
        held->release();
        settle();
    }
    ASSERT_TRUE(lost.failure);
    EXPECT_TRUE(KOZSignInGeneration::isAccountChanged(*lost.failure)) << "not this account's write to say";
    EXPECT_EQ(held->keys().size(), 1u) << "one try, with the first account's token";
    EXPECT_EQ(netManager().writeKeys().lostCount(), 1u);

    SettledWrites settled;
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(held->keys().size(), 1u) << "never sent with the second account's token";
    netManager().set(std::string(kToken));
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(held->keys().size(), 2u);
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u);
    for (const auto& request : apiServer().requests()) {
        if (request.method == "PUT") {
            EXPECT_EQ(request.header("koz-api-auth-token").value_or(""), kToken);
        }
    }
}

struct EndingCase {
    const char* name;
    HTTPMethod method;
    const char* path;
};

// Each answer shows what the server holds of the wishes: a change of them by
// another path, or a read of them.
const EndingCase kEndingCases[] = {
    {"TheCityDeletedAll", HTTPMethod::DELETE, "/wishlists/cities/101"},
    {"TheWishRemoved", HTTPMethod::DELETE, "/wishlists"},
    {"TheWishesRead", HTTPMethod::GET, "/wishlists"},
};

class WishReplay : public WriteKeysTest, public WithCase<EndingCase> {};

// A wish added with every answer lost, then an answered change or read of
// the wishes: the lost addition is ended ("superseded"), never sent again,
// and the same wish added again is a new action with a new key, so the
// server adds it rather than replay "added" over what came between.
CASE_TEST(WishReplay, AnAnswerAboutTheWishesEndsTheLostAdditionAndAddingAgainIsNew) {
    const auto& row = GetParam();
    const Parameters wish{{"offer_ids[]", Variant(Variant::List{Variant(105)})}};
    netManager().set(std::string(kToken));
    {
        ShortClientTimeout quick;
        held.emplace("POST /v2/wishlists", ApiTestServer::Reply{}, 1 + KOZNetManager::kWriteRetries);
        Outcome added;
        write(HTTPMethod::POST, "/wishlists", wish, added);
        ASSERT_TRUE(waitFor(added));
        ASSERT_TRUE(added.failure && added.failure->isUnconfirmed());
        held->release();
        settle();
    }
    const std::string lostKey = keysOf("/v2/wishlists").front();
    SettledWrites settled;
    Outcome between;
    write(row.method, row.path, {}, between);
    ASSERT_TRUE(waitFor(between));
    settle();
    EXPECT_EQ(settled.outcomeOf(lostKey), "superseded");
    EXPECT_EQ(netManager().writeKeys().lostCount(), 0u);
    const auto lines = requestLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "POST /v2/wishlists"), 1 + KOZNetManager::kWriteRetries)
        << "the heal that answer starts sends nothing again";

    Outcome addedAgain;
    write(HTTPMethod::POST, "/wishlists", wish, addedAgain);
    ASSERT_TRUE(waitFor(addedAgain));
    EXPECT_NE(held->keys().back(), lostKey);
    EXPECT_EQ(held->done(), 2) << "added anew, not answered from the lost one's key";
}

INSTANTIATE_CASES(Answers, WishReplay, kEndingCases, [](const auto& info) { return std::string(info.param.name); });

std::string base64(const std::string& text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (const unsigned char c : text) {
        value = (value << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(value >> bits) & 0x3f];
        }
    }
    if (bits > 0) out += kAlphabet[(value << (6 - bits)) & 0x3f];
    return out;
}

std::string percentEncoded(const std::string& text) {
    std::string out;
    char part[4];
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(part, sizeof part, "%%%02X", c);
            out += part;
        }
    }
    return out;
}

// Writes that carry what was typed as a secret, lost on every try: each is
// kept by its key, and the same write typed again still finds it, but no
// file of the data folder holds what was typed, as typed, in base64 or
// percent-encoded, and none is sent again by itself.
TEST_F(SettleTest, NoSecretTypedIsKeptInTheDataFolder) {
    const std::string password = "Pa55-word!여행";
    const std::string code = "482913";
    const std::string email = "traveller@example.com";
    struct Typed {
        HTTPMethod method;
        const char* path;
        Parameters parameters;
    };
    const std::vector<Typed> typed = {
        {HTTPMethod::PUT, "/users", {{"password", Variant(password)}}},
        {HTTPMethod::POST, "/users/session", {{"email", Variant(email)}, {"password", Variant(password)}}},
        {HTTPMethod::POST, "/verifications/verify", {{"user[verify_code]", Variant(code)}}},
    };
    netManager().set(std::string(kToken));
    {
        ShortClientTimeout quick;
        LostAnswers lost({{"PUT /v2/users", ApiTestServer::envelope(200, "")},
                          {"POST /v2/users/session", ApiTestServer::envelope(200, "")},
                          {"POST /v2/verifications/verify", ApiTestServer::envelope(200, "")}});
        std::vector<Outcome> outcomes(typed.size());
        for (std::size_t i = 0; i < typed.size(); ++i)
            write(typed[i].method, typed[i].path, typed[i].parameters, outcomes[i]);
        ASSERT_TRUE(runMainUntil([&] {
            return std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.done; });
        }));
        for (const auto& outcome : outcomes) EXPECT_TRUE(outcome.failure && outcome.failure->isUnconfirmed());
        lost.answerAgain();
        settle();
    }
    ASSERT_EQ(netManager().writeKeys().lostCount(), typed.size());

    std::string folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home_.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        folder += std::string(std::istreambuf_iterator<char>(file), {});
    }
    ASSERT_FALSE(folder.empty()) << "the writes are kept in the data folder";
    for (const auto& secret : {password, code, email, std::string(kToken)}) {
        for (const auto& form : {secret, base64(secret), percentEncoded(secret)}) {
            EXPECT_EQ(folder.find(form), std::string::npos) << "kept: " << form;
        }
    }

    apiServer().reset();
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_TRUE(apiServer().requests().empty()) << "a secret write is never sent again by itself";
    const auto keptKey = [&] {
        for (const auto& write : KOZUnsettledWrites::all())
            if (write.path == "/users/session") return write.key;
        return std::string();
    }();
    Outcome again;
    write(typed[1].method, typed[1].path, typed[1].parameters, again);
    ASSERT_TRUE(waitFor(again));
    EXPECT_EQ(keysOf("/v2/users/session"), std::vector<std::string>{keptKey}) << "its key answers it typed again";
}

TEST(WriteKeysSubjectTest, EveryPathOfOneThingIsOneSubject) {
    const std::pair<const char*, const char*> subjects[] = {
        {"/wishlists", "wishes"},
        {"/wishlists/cities/101", "wishes"},
        {"/wished_travel_dates", "wishes"},
        {"/traveler/plans/12", "wishes"},
        {"/users", "account"},
        {"/users/subscription", "account"},
        {"/users/session", "account"},
        {"/auth", "account"},
        {"/verifications/send_code", "account"},
        {"/messenger/rooms/7", "room:7"},
        {"/messenger/rooms/7/messages", "room:7"},
        {"/messenger/rooms", "/messenger/rooms"},
        {"/traveler/reservations/77/cancel", "reservation:77"},
        {"/traveler/reservations/77", "reservation:77"},
        {"/traveler/reservations/finish", "/traveler/reservations/finish"},
        {"/usersx", "/usersx"},
        {"/invite_friends", "/invite_friends"},
    };
    for (const auto& [path, subject] : subjects) EXPECT_EQ(KOZWriteKeys::subject(path), subject) << path;
    const std::pair<const char*, std::optional<std::string>> reads[] = {
        {"/wishlists", "wishes"},
        {"/wishlists/cities/101", "wishes"},
        {"/users", "account"},
        {"/messenger/rooms/7/messages", "room:7"},
        {"/messenger/rooms/7", "room:7"},
        {"/traveler/reservations/77", "reservation:77"},
        {"/traveler/reservations/77/review/new", std::nullopt},
        {"/messenger/rooms", std::nullopt},
        {"/popular", std::nullopt},
    };
    for (const auto& [path, subject] : reads) EXPECT_EQ(KOZWriteKeys::readSubject(path), subject) << path;
}

}  // namespace koz_write_keys_tests
