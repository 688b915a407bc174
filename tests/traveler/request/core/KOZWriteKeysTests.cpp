// The keys the server knows the application's writes by: every write carries
// one, the same on every try; a try whose answer was lost is asked again with
// it and the answer the server kept is the write's outcome; lost on every
// try, the write is said not known yet, and the same write sent again
// carries the same key.
#include "traveler/request/core/KOZWriteKeys.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/request/core/WriteTestSupport.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"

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

using namespace koz_write_tests;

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

// A try whose answer is lost is not known yet at its own time-out: the
// caller hears "checking" after that one try, never after one time-out for
// each of several, and the try after it is the outbox's, under the same key,
// the server's kept answer its outcome.
TEST_F(WriteKeysTest, ATryWhoseAnswerWasLostIsNotKnownAtItsTimeOutAndTheOutboxsTryUnderItsKeyIsTheOutcome) {
    ScopedManualClock clock;
    ShortClientTimeout quick;
    held.emplace(std::string("PUT ") + kPasswordPath, ApiTestServer::envelope(200, "", R"({"done": "changed"})"), 1);
    SettledWrites settled;
    Outcome outcome;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, outcome);
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_TRUE(outcome.failure && outcome.failure->isUnconfirmed() && outcome.failure->writeKey);
    EXPECT_EQ(held->keys().size(), 1u) << "told at the first time-out";
    EXPECT_EQ(kept(), 1u);
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(settled.outcomeOf(*outcome.failure->writeKey), "done");
    EXPECT_EQ(settled.posted.front().at("data")["done"], Variant("changed")) << "the kept answer";
    const auto keys = held->keys();
    ASSERT_EQ(keys.size(), 2u) << "the lost try and the outbox's";
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(held->done(), 1) << "the write is done once";
    EXPECT_EQ(kept(), 0u) << "a settled write keeps no key";
}

TEST_F(WriteKeysTest, LostOnEveryTryTheWriteIsNotKnownYetAndTheSameWriteAgainCarriesItsKey) {
    ShortClientTimeout quick;
    held.emplace(std::string("PUT ") + kPasswordPath, ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                 1 + kCallerRetries);
    Outcome lost;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, lost);
    ASSERT_TRUE(waitFor(lost));
    ASSERT_FALSE(lost.success);
    ASSERT_TRUE(lost.failure);
    EXPECT_TRUE(lost.failure->isUnconfirmed());
    EXPECT_EQ(lost.failure->statusCode, KOZNetworkError::Internal::unconfirmed);
    EXPECT_EQ(lost.failure->message, std::optional<std::string>("요청 결과를 확인하고 있습니다."));
    EXPECT_EQ(held->keys().size(), 1u + kCallerRetries) << "one try, then not known yet";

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
    ASSERT_EQ(keys.size(), 2u + kCallerRetries);
    for (const auto& key : keys) EXPECT_EQ(key, keys.front());
    EXPECT_EQ(held->done(), 1);

    // Answered, the write is over: the same change asked for anew is a new write.
    Outcome anew;
    write(HTTPMethod::PUT, "/users", {{"password", Variant("secret2")}}, anew);
    ASSERT_TRUE(waitFor(anew));
    EXPECT_NE(held->keys().back(), keys.front());
}

// A wish added with every answer lost, then removed: the removal waits
// behind the addition, which the outbox sends first under its own key (the
// server answers it did it), so the removal lands last, as the traveller
// asked; adding again after it is a new write with a new key.
TEST_F(WriteKeysTest, ALaterWriteOfTheSubjectWaitsBehindTheLostOne) {
    const std::string path = "/wishlists";
    const Parameters wish{{"offer_ids[]", Variant(Variant::List{Variant(101)})}};
    {
        ShortClientTimeout quick;
        held.emplace("POST /v2/wishlists", ApiTestServer::Reply{}, 1 + kCallerRetries);
        Outcome added;
        write(HTTPMethod::POST, path, wish, added, nullptr, "wishes");
        ASSERT_TRUE(waitFor(added));
        ASSERT_TRUE(added.failure && added.failure->isUnconfirmed());
        held->release();
        settle();
    }
    const std::string lostKey = keysOf("/v2/wishlists").front();
    SettledWrites settled;
    Outcome removed, addedAgain;
    write(HTTPMethod::DELETE, path, wish, removed, nullptr, "wishes");
    ASSERT_TRUE(waitFor(removed));
    EXPECT_TRUE(removed.success);
    EXPECT_EQ(settled.outcomeOf(lostKey), "done") << "the addition settled first";
    write(HTTPMethod::POST, path, wish, addedAgain, nullptr, "wishes");
    ASSERT_TRUE(waitFor(addedAgain));
    const auto lines = requestLines();
    const std::vector<std::string> order(lines.end() - 3, lines.end());
    EXPECT_EQ(order, (std::vector<std::string>{"POST /v2/wishlists", "DELETE /v2/wishlists", "POST /v2/wishlists"}));
    const auto keys = keysOf("/v2/wishlists");
    ASSERT_EQ(keys.size(), 4u + kCallerRetries);
    EXPECT_EQ(keys[keys.size() - 3], lostKey) << "the lost addition, under its own key";
    EXPECT_NE(keys.back(), lostKey);
    EXPECT_NE(keys.back(), keys[keys.size() - 2]);
    EXPECT_EQ(kept(), 0u);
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
    EXPECT_EQ(kept(), 0u);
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
    signIn("7", kToken);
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
    EXPECT_EQ(kept(), 0u);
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
    EXPECT_EQ(kept(), row.notKnownYet ? 1u : 0u);
    if (row.notKnownYet) {
        EXPECT_EQ(outcome.failure->writeKey, std::optional<std::string>(keysOf("/v2/messenger/rooms/7/messages").front()));
    }
    settle();
    EXPECT_EQ(keysOf("/v2/messenger/rooms/7/messages").size(), 1u) << "never asked again at once";
}

INSTANTIATE_CASES(Answers, UnreadAnswer, kUnreadCases, [](const auto& info) { return std::string(info.param.name); });

// Every write endpoint declares what it changes: the account, one room,
// the wishes, one reservation, one reservation's review, the coupons, the
// travel dates; a write of nothing else the phone shows, its own path.
TEST(WriteSubjectTest, EveryWriteEndpointDeclaresItsSubject) {
    using namespace KOZRequest;
    using koz_endpoint::subjectOf;
    const std::pair<std::string, std::string> subjects[] = {
        {subjectOf<users>("/wake"), "account"},
        {subjectOf<session>(std::nullopt), "account"},
        {subjectOf<auth>(std::nullopt), "account"},
        {subjectOf<verifications>("/send_code"), "account"},
        {subjectOf<Launch>(std::nullopt), "/launch"},
        {subjectOf<subscription>(std::nullopt), "account"},
        {subjectOf<messenger::rooms>("/7"), "room:7"},
        {subjectOf<messenger::rooms::message>("/7/messages"), "room:7"},
        {subjectOf<messenger::rooms::room>("/7/check"), "room:7"},
        {subjectOf<messenger::rooms::room>(std::nullopt), "/messenger/rooms"},
        {subjectOf<wishlists>(std::nullopt), "wishes"},
        {subjectOf<wishlistsCities::specificCityWishlist>("/101"), "wishes"},
        {subjectOf<wishlistTravelDates>("/101"), "dates"},
        {subjectOf<cities::travelDates>("/12"), "dates"},
        {subjectOf<traveler::reservations::reservation>("/77/cancel"), "reservation:77"},
        {subjectOf<traveler::reservations::reservation>("/77/cancel-request"), "reservation:77"},
        {subjectOf<traveler::reservations::review>("/77/review"), "review:77"},
        {subjectOf<traveler::coupon>(std::nullopt), "coupon"},
        {subjectOf<readNotification>("/5/read"), "/notifications/5/read"},
        {subjectOf<inviteFriend>(std::nullopt), "/invite_friends"},
    };
    for (const auto& [subject, expected] : subjects) EXPECT_EQ(subject, expected);
}

}  // namespace koz_write_keys_tests
