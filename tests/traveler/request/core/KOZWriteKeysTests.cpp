// The keys the server knows the application's writes by: every write carries
// one, the same on every try; a try whose answer was lost is asked again with
// it and the answer the server kept is the write's outcome; lost on every
// try, the write is said not known yet, and the same write sent again
// carries the same key.
#include "traveler/request/core/KOZWriteKeys.h"

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/HeldWrites.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"

#include <gtest/gtest.h>

#include <optional>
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

}  // namespace koz_write_keys_tests
