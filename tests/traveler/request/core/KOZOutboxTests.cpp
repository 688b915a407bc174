// The outbox: every write whose answer was lost is its account's, kept one
// row each and sent again under its own key by itself (when the network
// answers, at a sign-in, on its timer) until the server answers; no other
// answer drops it, a write of its subject waits behind it, a secret never
// reaches a file, and a sign-out or a removed token forgets nothing.
#include "traveler/request/core/KOZOutbox.h"

#include "tests/support/CaseTable.h"
#include "tests/support/LostAnswers.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/request/core/WriteTestSupport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/security/Digest.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZRetryPolicy.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <sstream>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace koz_outbox_tests {

using namespace koz_write_tests;

// A wish of member 7's added and not known yet, as the request layer keeps it.
KOZOutbox::Write keptWish(const std::string& key, std::int64_t offer) {
    KOZOutbox::Write write;
    write.key = key;
    write.method = "POST";
    write.path = "/wishlists";
    write.subject = "wishes";
    write.account = "member:7";
    write.parameters = Parameters{{"offer_ids[]", Variant(Variant::List{Variant(offer)})}};
    return write;
}

class SettleTest : public WriteKeysTest {
protected:
    // A name change whose answer is lost on every try: not known yet, its
    // key returned.
    std::string loseNameChange(const std::string& name) {
        return loseEveryTry("PUT /v2/users", R"({"done": "changed"})", HTTPMethod::PUT, "/users",
                            {{"name", Variant(name)}}, "account");
    }
    // A write of `subject` whose answer is lost on every try (`served`
    // answering `data` once released): not known yet, its key returned.
    std::string loseEveryTry(const char* served, const char* data, HTTPMethod method, const std::string& path,
                             const Parameters& parameters, const std::string& subject) {
        ShortClientTimeout quick;
        held.emplace(served, ApiTestServer::envelope(200, "", data), 1 + kCallerRetries);
        Outcome lost;
        write(method, path, parameters, lost, nullptr, subject);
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
    signIn("7", kToken);
    std::vector<std::string> changes;
    const auto changed = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::outboxChanged, [&](const Notification& note) {
            changes.push_back(*note.userInfo.at("subject").text() + " " + *note.userInfo.at("key").text());
        });
    const std::string key = loseNameChange("여행자");
    EXPECT_EQ(changes, std::vector<std::string>{"account " + key}) << "the write entered the outbox";
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(kept(), 1u);
    EXPECT_EQ(netManager().outbox().state(key), KOZOutbox::State::pending);
    ASSERT_EQ(netManager().outbox().pending("account").size(), 1u);
    EXPECT_EQ(netManager().outbox().pending("account").front().key, key);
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
    ASSERT_EQ(keys.size(), 2u + kCallerRetries) << "every try, and the one settle";
    for (const auto& sent : keys) EXPECT_EQ(sent, key);
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
    EXPECT_EQ(netManager().outbox().state(key), KOZOutbox::State::done);
    EXPECT_EQ(changes, (std::vector<std::string>{"account " + key, "account " + key})) << "and left it";
    NotificationCenter::defaultCenter().removeObserver(changed);
    EXPECT_TRUE(netManager().outbox().pending("account").empty());

    // Settled, it is never sent again.
    Outcome later;
    write(HTTPMethod::GET, "/popular", {}, later);
    ASSERT_TRUE(waitFor(later));
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(held->keys().size(), 2u + kCallerRetries);
}

// The same write typed again while the outbox's own try of it is on its
// way waits on that try: one request for both, and the caller hears its
// answer, once.
TEST_F(SettleTest, TheSameWriteTypedAgainWhileItsSettleIsOnItsWayHearsItsAnswerOnce) {
    signIn("7", kToken);
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    SettledWrites settled;
    netManager().settleUnsettledWrites();
    Outcome again;
    std::optional<std::string> done;
    write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, again, &done, "account");
    ASSERT_TRUE(waitFor(again));
    settle();
    EXPECT_TRUE(again.success);
    EXPECT_EQ(done, std::optional<std::string>("changed"));
    EXPECT_EQ(settled.outcomeOf(key), "done");
    EXPECT_EQ(held->keys().size(), 2u + kCallerRetries) << "one try for both";
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
}

// A settle whose answer is lost again stays kept for the next heal, and the
// refusal it then gets settles it with the server's words.
TEST_F(SettleTest, ASettleLostAgainStaysForTheNextAndARefusalSettlesIt) {
    signIn("7", kToken);
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    SettledWrites settled;
    {
        NoRoute nowhere;
        netManager().settleUnsettledWrites();
        settle();
    }
    EXPECT_TRUE(settled.posted.empty());
    EXPECT_EQ(kept(), 1u) << "still not known";
    held.reset();
    apiServer().reset();
    apiServer().setReply("PUT /v2/users", ApiTestServer::envelope(409, "이미 사용 중인 이름입니다."));
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    EXPECT_EQ(settled.outcomeOf(key), "refused");
    EXPECT_EQ(netManager().outbox().state(key), KOZOutbox::State::refused);
    EXPECT_EQ(settled.posted.front().at("message"), Variant("이미 사용 중인 이름입니다."));
    EXPECT_EQ(kept(), 0u);
}

// The process ends with a write unsettled: the next run, reading the same
// data folder, sends it again with its key, never as a new write; the same
// write typed again carries that key too. Another member's kept write is
// never sent with this member's token, and a sign-out forgets nothing.
TEST_F(SettleTest, ARelaunchSettlesTheKeptWriteWithItsKeyAndOnlyForItsMember) {
    signIn("8", "token-of-the-traveller-b");
    const std::string otherKey = loseNameChange("다른 계정");
    signIn("7", kToken);
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    ASSERT_NE(key, otherKey);
    apiServer().reset();

    SettledWrites settled;
    netManager().outbox().relaunchForTesting();
    Outcome typedAgain;
    write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, typedAgain, nullptr, "account");
    ASSERT_TRUE(waitFor(typedAgain));
    EXPECT_TRUE(typedAgain.success);
    EXPECT_EQ(settled.outcomeOf(key), "done") << "the same write typed again settles it";
    netManager().settleUnsettledWrites();
    settle();
    std::vector<std::string> sent;
    for (const auto& request : apiServer().requests()) sent.push_back(request.header("idempotency-key").value_or(""));
    EXPECT_EQ(sent, std::vector<std::string>{key}) << "the kept key, once; the other member's write not at all";
    EXPECT_EQ(kept(), 1u) << "the other member's write is still kept";
    netManager().set(std::nullopt);
    EXPECT_EQ(kept(), 1u) << "signed out, nothing is forgotten";
    EXPECT_EQ(settled.outcomeOf(otherKey), "");
}

// Another member signs in while a write's first try is under way: its
// answer lost, it is not asked again with that member's token; its caller
// hears the account changed, and it is kept for the member that made it,
// settled once that member is signed in again and never before.
TEST_F(SettleTest, AWriteWhoseMemberChangedMidwayIsNeverSentWithTheNextMembersToken) {
    signIn("7", kToken);
    Outcome lost;
    {
        ShortClientTimeout quick;
        held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                     1 + kCallerRetries);
        write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, lost, nullptr, "account");
        ASSERT_TRUE(runMainUntil([&] { return !held->keys().empty(); }));
        signIn("8", "token-of-the-traveller-b");
        ASSERT_TRUE(waitFor(lost));
        held->release();
        settle();
    }
    ASSERT_TRUE(lost.failure);
    EXPECT_TRUE(KOZSession::isAccountChanged(*lost.failure)) << "not this member's write to say";
    EXPECT_EQ(held->keys().size(), 1u) << "one try, with the first member's token";
    EXPECT_EQ(kept(), 1u);

    SettledWrites settled;
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(held->keys().size(), 1u) << "never sent with the second member's token";
    // Its member signs in again: its sign-in sends what it left, by itself.
    signIn("7", kToken);
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(held->keys().size(), 2u);
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
    for (const auto& request : apiServer().requests()) {
        if (request.method == "PUT") {
            EXPECT_EQ(request.header("koz-api-auth-token").value_or(""), kToken);
        }
    }
}

// A removed token (a forced log-out, a registration refused) forgets no
// kept write: it stays its member's, is never sent while another member is
// signed in, and settles at its member's next sign-in, with that sign-in's
// token.
TEST_F(SettleTest, ATokenRemovedKeepsTheWritesForTheMembersNextSignIn) {
    const Parameters wish{{"offer_ids[]", Variant(Variant::List{Variant(105)})}};
    signIn("7", kToken);
    std::string lostKey;
    {
        ShortClientTimeout quick;
        held.emplace("POST /v2/wishlists", ApiTestServer::envelope(200, ""), 1 + kCallerRetries);
        Outcome added;
        write(HTTPMethod::POST, "/wishlists", wish, added, nullptr, "wishes");
        ASSERT_TRUE(waitFor(added));
        ASSERT_TRUE(added.failure && added.failure->writeKey);
        lostKey = *added.failure->writeKey;
        held->release();
        settle();
    }
    netManager().set(std::nullopt);
    EXPECT_EQ(kept(), 1u) << "the token removed forgets nothing";
    SettledWrites settled;
    signIn("8", "token-of-the-traveller-b");
    settle();
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(held->keys().size(), 1u + kCallerRetries) << "never with another member's token";
    EXPECT_TRUE(netManager().outbox().pending("wishes").empty()) << "not the signed-in member's to show";

    signIn("7", "token-of-the-traveller-a-renewed");
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(settled.outcomeOf(lostKey), "done");
    const auto requests = apiServer().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().header("koz-api-auth-token").value_or(""), "token-of-the-traveller-a-renewed");
    EXPECT_EQ(requests.back().header("idempotency-key").value_or(""), lostKey);
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
}

// A write cut before the server ran it: its try lost, and the server does
// not hold it. No read of the account drops it: the outbox's own try is the
// one the server does, and it settles done.
TEST_F(SettleTest, AWriteTheServerNeverRanIsDoneByTheOutboxsTry) {
    struct State {
        std::atomic<bool> cut{true};
        std::atomic<int> done{0};
    };
    auto state = std::make_shared<State>();
    apiServer().setResponder([state](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
        if (request.method != "PUT" || request.path != "/v2/users") return std::nullopt;
        if (state->cut) {
            // The connection goes before the server runs anything.
            std::this_thread::sleep_for(std::chrono::milliseconds(450));
            return ApiTestServer::envelope(500, "");
        }
        ++state->done;
        return ApiTestServer::envelope(200, "", R"({"done": "changed"})");
    });
    signIn("7", kToken);
    SettledWrites settled;
    Outcome lost;
    {
        ShortClientTimeout quick;
        write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, lost, nullptr, "account");
        ASSERT_TRUE(waitFor(lost));
        settle();
    }
    ASSERT_TRUE(lost.failure && lost.failure->writeKey);
    EXPECT_EQ(state->done, 0);
    state->cut = false;
    // The account read back, answered: the network answers again.
    apiServer().setReply("GET /v2/users", ApiTestServer::envelope(200, "", R"({"name": "김여행"})"));
    Outcome read;
    write(HTTPMethod::GET, "/users", {}, read);
    ASSERT_TRUE(waitFor(read));
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(settled.outcomeOf(*lost.failure->writeKey), "done");
    EXPECT_EQ(state->done, 1) << "done once, by the outbox's try";
    EXPECT_EQ(kept(), 0u);
}

// With no other traffic at all, the outbox settles by itself on its timer:
// first after 2 seconds, then after twice as long (the retry policy's waits
// at their full length), until the server answers; then it stops. Behind
// other applications the phone lets nothing ask: the timer waits, and
// starts again once the application is active.
TEST_F(SettleTest, TheOutboxSettlesOnItsTimerWithNoOtherTraffic) {
    ScopedManualClock clock;
    KOZRetryPolicy::pinDrawForTesting([] { return 0.0; });
    netManager().settleOnItsOwn();
    signIn("7", kToken);
    SettledWrites settled;
    {
        ShortClientTimeout quick;
        // Every try of the caller and the timer's first are lost.
        held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                     2 + kCallerRetries);
        Outcome lost;
        write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, lost, nullptr, "account");
        ASSERT_TRUE(waitFor(lost));
        settle();
        ASSERT_TRUE(netManager().outbox().settleScheduled());
        const auto tries = [&] { return held->keys().size(); };
        UIApplication::shared().simulateState(UIApplicationState::background);
        EXPECT_FALSE(netManager().outbox().settleScheduled());
        RunLoop::main().advance(100);
        settle();
        EXPECT_EQ(tries(), 1u + kCallerRetries) << "nothing asked in the background";
        UIApplication::shared().simulateState(UIApplicationState::active);
        ASSERT_TRUE(netManager().outbox().settleScheduled());
        RunLoop::main().advance(1.9);
        settle();
        EXPECT_EQ(tries(), 1u + kCallerRetries) << "not before the first wait";
        RunLoop::main().advance(0.7);
        ASSERT_TRUE(runMainUntil([&] { return tries() == 2u + kCallerRetries; }));
        settle();
        EXPECT_TRUE(settled.posted.empty()) << "lost again";
        // The first fired at 2 s; the next waits 4 s from then.
        RunLoop::main().advance(3.3);
        settle();
        EXPECT_EQ(tries(), 2u + kCallerRetries) << "the wait doubled";
        held->release();
        RunLoop::main().advance(1.7);
        ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
        settle();
    }
    ASSERT_EQ(settled.posted.size(), 1u);
    EXPECT_EQ(*settled.posted.front().at("outcome").text(), "done");
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
    EXPECT_FALSE(netManager().outbox().settleScheduled()) << "nothing kept, no timer";
    RunLoop::main().advance(200);
    settle();
    EXPECT_EQ(held->keys().size(), 3u + kCallerRetries);
    UIApplication::shared().resetForTesting();
    KOZRetryPolicy::pinDrawForTesting(nullptr);
}

// After a long outage the timer's wait has grown to the longest; a write
// kept then is asked again within the first wait, not at the end of the
// long one the timer was waiting out.
TEST_F(WriteKeysTest, AWriteKeptAfterALongOutageWaitsNoMoreThanTheFirstWait) {
    ScopedManualClock clock;
    KOZOutbox outbox;
    outbox.setAccountSource([] { return std::string("member:7"); });
    int calls = 0;
    outbox.settlesOnItsOwn([&] { ++calls; });
    const auto keepOne = [&](const std::string& key) { (void)outbox.keep(keptWish(key, 101), key); };
    keepOne("lost-long-ago");
    // Every wait of the outage, each at most the policy's for its call.
    const auto& policy = KOZRetryPolicy::standard();
    for (int call = 1; call <= 8; ++call) {
        RunLoop::main().advance(policy.baseWait(call));
        EXPECT_EQ(calls, call) << "call " << call << " within its wait of " << policy.baseWait(call) << " s";
    }
    keepOne("kept-now");
    RunLoop::main().advance(policy.firstWait);
    EXPECT_EQ(calls, 9) << "the new write waited no more than the first wait";
    outbox.forgetForTesting();
}

// Other requests answering one after another while a kept write's own
// answers are still lost (a path the network fails alone) are heals each:
// the first sends the write again at once, the next ones only once its own
// wait has passed, so the write is never sent faster than its timer would.
TEST_F(SettleTest, HealsOneAfterAnotherSendAKeptWriteNoFasterThanItsOwnWait) {
    ScopedManualClock clock;
    signIn("7", kToken);
    SettledWrites settled;
    ShortClientTimeout quick;
    // Every try of the caller and the first two of the outbox are lost.
    held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"),
                 3 + kCallerRetries);
    Outcome lost;
    write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, lost, nullptr, "account");
    ASSERT_TRUE(waitFor(lost));
    settle();
    const auto tries = [&] { return held->keys().size(); };
    const auto heal = [&] {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        settle();
    };
    heal();
    ASSERT_TRUE(runMainUntil([&] { return tries() == 2u + kCallerRetries; }));
    settle();
    for (int i = 0; i < 5; ++i) heal();
    EXPECT_EQ(tries(), 2u + kCallerRetries) << "heals inside its wait send nothing";
    RunLoop::main().advance(2);
    heal();
    ASSERT_TRUE(runMainUntil([&] { return tries() == 3u + kCallerRetries; }));
    settle();
    RunLoop::main().advance(3);
    heal();
    EXPECT_EQ(tries(), 3u + kCallerRetries) << "the wait doubled";
    held->release();
    RunLoop::main().advance(1);
    heal();
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(*settled.posted.front().at("outcome").text(), "done");
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
}

struct EndingCase {
    const char* name;
    HTTPMethod method;
    const char* path;
    const char* subject;
};

// Each answer shows what the server holds of the wishes: a change of them by
// another path, or a read of them.
const EndingCase kEndingCases[] = {
    {"TheCityDeletedAll", HTTPMethod::DELETE, "/wishlists/cities/101", "wishes"},
    {"TheWishRemoved", HTTPMethod::DELETE, "/wishlists", "wishes"},
    {"TheWishesRead", HTTPMethod::GET, "/wishlists", ""},
};

class WishReplay : public SettleTest, public WithCase<EndingCase> {};

// A wish added with every answer lost, then an answered change or read of
// the wishes: the lost addition is never dropped for it. A change waits
// behind it; the read's answer heals, and the outbox sends it: it settles
// done under its own key, the server doing it once; the same wish added
// again afterwards is a new write with a new key.
CASE_TEST(WishReplay, AnAnswerAboutTheWishesNeverDropsTheLostAddition) {
    const auto& row = GetParam();
    const Parameters wish{{"offer_ids[]", Variant(Variant::List{Variant(105)})}};
    signIn("7", kToken);
    const std::string lostKey = loseEveryTry("POST /v2/wishlists", "{}", HTTPMethod::POST, "/wishlists", wish, "wishes");
    ASSERT_EQ(lostKey, keysOf("/v2/wishlists").front());
    SettledWrites settled;
    Outcome between;
    write(row.method, row.path, {}, between, nullptr, row.subject);
    ASSERT_TRUE(waitFor(between));
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(settled.outcomeOf(lostKey), "done");
    EXPECT_EQ(kept(), 0u);
    EXPECT_EQ(held->done(), 1);

    Outcome addedAgain;
    write(HTTPMethod::POST, "/wishlists", wish, addedAgain, nullptr, "wishes");
    ASSERT_TRUE(waitFor(addedAgain));
    EXPECT_NE(held->keys().back(), lostKey);
    EXPECT_EQ(held->done(), 2) << "added anew, not answered from the lost one's key";
}

INSTANTIATE_CASES(Answers, WishReplay, kEndingCases, [](const auto& info) { return std::string(info.param.name); });

// Everything the data folder holds, files of every depth, as bytes.
std::string dataFolderBytes(const std::filesystem::path& home) {
    std::string folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        folder += std::string(std::istreambuf_iterator<char>(file), {});
    }
    return folder;
}

// Writes that carry what was typed as a secret, lost on every try: each is
// held by the outbox, in memory, and settled from there once the network
// answers (a password change so lost is done, under its own key), but no
// file of the data folder holds what was typed, as typed, in base64 or
// percent-encoded, nor any SHA-256 that a dictionary or six digits reverse:
// of the secret alone, or of a key and a request carrying it (what the store
// once kept beside the key). Ended with one pending, the next run has only
// its marker, and says the outcome could not be learned.
TEST_F(SettleTest, NoSecretTypedIsKeptInTheDataFolderAndTheOutboxSettlesItFromMemory) {
    const std::string password = "Pa55-word!여행";
    const std::string code = "482913";
    const std::string email = "traveller@example.com";
    const std::string account = "110-123-456789";
    struct Typed {
        HTTPMethod method;
        const char* path;
        Parameters parameters;
    };
    const std::vector<Typed> typed = {
        {HTTPMethod::PUT, "/users", {{"password", Variant(password)}}},
        {HTTPMethod::PUT, "/traveler/reservations/510/cancel",
         {{"bank_code", Variant("088")}, {"account_number", Variant(account)}, {"receiver_name", Variant("김여행")},
          {"email", Variant(email)}}},
        {HTTPMethod::POST, "/verifications/verify", {{"user[verify_code]", Variant(code)}}},
    };
    signIn("7", kToken);
    LostAnswers lost({{"PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})")},
                      {"PUT /v2/traveler/reservations/510/cancel", ApiTestServer::envelope(200, "")},
                      {"POST /v2/verifications/verify", ApiTestServer::envelope(200, "")}});
    std::vector<Outcome> outcomes(typed.size());
    {
        ShortClientTimeout quick;
        for (std::size_t i = 0; i < typed.size(); ++i)
            write(typed[i].method, typed[i].path, typed[i].parameters, outcomes[i], nullptr,
                  i == 1 ? "reservation:510" : "account");
        ASSERT_TRUE(runMainUntil([&] {
            return std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.done; });
        }));
        settle();
    }
    std::vector<std::string> keys;
    for (const auto& outcome : outcomes) {
        ASSERT_TRUE(outcome.failure && outcome.failure->isUnconfirmed() && outcome.failure->writeKey);
        keys.push_back(*outcome.failure->writeKey);
    }
    ASSERT_EQ(kept(), typed.size());

    const std::string folder = dataFolderBytes(home_.path());
    ASSERT_FALSE(folder.empty()) << "the writes are kept in the data folder";
    for (const auto& key : keys) EXPECT_NE(folder.find(key), std::string::npos) << "each kept by its key";
    for (const auto& secret : {password, code, email, account, std::string(kToken)}) {
        for (const auto& form : {secret, base64(secret), percentEncoded(secret), sha256Hex(secret)}) {
            EXPECT_EQ(folder.find(form), std::string::npos) << "kept: " << form;
        }
    }
    // What an attacker would try: each request typed with the secret or a
    // dictionary's word in its place, salted with each kept key.
    const std::vector<std::string> dictionary = {password, code, account, "password", "123456", "000000", "qwerty"};
    for (const auto& key : keys) {
        for (const auto& row : typed) {
            for (const auto& candidate : dictionary) {
                Parameters guessed = row.parameters;
                for (auto& [name, value] : guessed)
                    if (name == "password" || name == "user[verify_code]" || name == "account_number")
                        value = Variant(candidate);
                const auto identity = KOZWriteKeys::identity(httpMethodName(row.method), row.path, guessed, std::nullopt);
                EXPECT_EQ(folder.find(sha256Hex(key + "\n" + identity)), std::string::npos) << "a reversible digest";
            }
        }
    }
    // The outbox's own rows hold no digest of any kind.
    const std::regex hexDigest("[0-9a-f]{64}");
    for (const auto& [name, row] : KOZUserDefault::valuesWithPrefix("KOZOutbox/"))
        EXPECT_FALSE(std::regex_search(JSON::fromVariant(row).rawString(), hexDigest)) << name;

    // The network answers again: each is sent again from memory, under its key.
    lost.answerAgain();
    SettledWrites settled;
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return settled.posted.size() == typed.size(); }));
    settle();
    for (const auto& key : keys) EXPECT_EQ(settled.outcomeOf(key), "done") << key;
    EXPECT_EQ(lost.done("PUT /v2/users"), 1) << "the password changed once";
    EXPECT_EQ(lost.done("PUT /v2/traveler/reservations/510/cancel"), 1) << "the refund asked once";
    EXPECT_EQ(lost.keys("PUT /v2/users").back(), keys[0]);
    EXPECT_EQ(kept(), 0u);
}

TEST_F(SettleTest, ASecretWriteTheApplicationEndedWithSettlesUnknownAtTheNextLaunch) {
    signIn("7", kToken);
    Outcome lost;
    {
        ShortClientTimeout quick;
        held.emplace("PUT /v2/users", ApiTestServer::envelope(200, ""), 1 + kCallerRetries);
        write(HTTPMethod::PUT, "/users", {{"password", Variant("Pa55-word!")}}, lost, nullptr, "account");
        ASSERT_TRUE(waitFor(lost));
        held->release();
        settle();
    }
    ASSERT_TRUE(lost.failure && lost.failure->writeKey);
    netManager().outbox().relaunchForTesting();
    ASSERT_EQ(kept(), 1u) << "its marker";
    SettledWrites settled;
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(settled.outcomeOf(*lost.failure->writeKey), "unknown");
    EXPECT_EQ(held->keys().size(), 1u + kCallerRetries) << "nothing left to send it with";
    EXPECT_EQ(kept(), 0u);
}

// A run ended while a write's first try is on its way (the API slow).
struct KilledRunCase {
    const char* name;
    Parameters parameters;
    // How the next launch settles it, and whether it sends it again for that.
    const char* outcome;
    bool sentAgain;
    // A photo part it carries, "" for none.
    const char* photo = "";
};

const KilledRunCase kKilledRunCases[] = {
    {"ANameChangeIsSentAgainUnderItsKey", {{"name", Variant("여행자")}}, "done", true},
    {"APasswordChangeIsToldNotKnownOnce", {{"password", Variant("Pa55-word!")}}, "unknown", false},
    // Its row would hold the name beside a photo no file keeps.
    {"APhotoChangeIsToldNotKnownOnce", {{"name", Variant("사진 속 여행자")}}, "unknown", false, "user[image]"},
};

class KilledRun : public SettleTest, public WithCase<KilledRunCase> {};

// The write's row is in the data folder before the request leaves (a marker
// where it carries a secret), no screen sees it pending while that first try
// is its caller's, and neither the outbox's settling nor a heal sends it a
// second time meanwhile. The next launch (a request manager over the same
// data folder) sends it again under its key, or, with nothing to send it
// with, settles it "unknown", once.
CASE_TEST(KilledRun, AWriteOnItsFirstTryIsLeftToTheNextLaunch) {
    const auto& row = GetParam();
    signIn("7", kToken);
    held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"), 1);
    std::vector<std::string> changes;
    const auto changed = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::outboxChanged, [&](const Notification& note) { changes.push_back(*note.userInfo.at("key").text()); });
    Outcome first;
    std::optional<KOZWriteKeys::ImageParameter> photo;
    if (*row.photo) photo = KOZWriteKeys::ImageParameter{{row.photo, Data{'J', 'F', 'I', 'F'}}};
    write(HTTPMethod::PUT, "/users", row.parameters, first, nullptr, "account", photo);
    ASSERT_TRUE(runMainUntil([&] { return !held->keys().empty(); }));
    const std::string key = held->keys().front();
    const auto rows = KOZUserDefault::valuesWithPrefix("KOZOutbox/");
    ASSERT_EQ(rows.size(), 1u) << "kept before it left";
    const Variant& stored = rows.begin()->second;
    EXPECT_EQ(stored["key"], Variant(key));
    EXPECT_EQ(stored["parameters"].isMap(), row.sentAgain) << "its fields in the file only without a secret or photo";
    EXPECT_EQ(stored["marker"], Variant(!row.sentAgain));
    EXPECT_TRUE(netManager().outbox().pending("account").empty()) << "its caller's while the try is on its way";
    netManager().settleUnsettledWrites();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    EXPECT_FALSE(first.done);
    EXPECT_TRUE(changes.empty()) << "no screen is told of a write on its first try";
    NotificationCenter::defaultCenter().removeObserver(changed);

    SettledWrites settled;
    {
        KOZNetManager nextLaunch;
        ASSERT_NE(nextLaunch.outbox().find(key), nullptr);
        nextLaunch.settleUnsettledWrites();
        ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
        nextLaunch.settleUnsettledWrites();
        ASSERT_TRUE(runMainUntil([&] { return held->keys().size() == (row.sentAgain ? 2u : 1u); }));
        EXPECT_EQ(nextLaunch.outbox().count(), 0u);
    }
    EXPECT_EQ(settled.outcomeOf(key), row.outcome);
    held->release();
    ASSERT_TRUE(waitFor(first));
    settle();
    EXPECT_EQ(settled.posted.size(), 1u) << "told once; the first run's answer settles nothing more";
    const auto keys = held->keys();
    EXPECT_EQ(keys.size(), row.sentAgain ? 2u : 1u) << "never sent twice in the first run";
    for (const auto& sent : keys) EXPECT_EQ(sent, key);
    EXPECT_EQ(held->done(), 1);
}

INSTANTIATE_CASES(Runs, KilledRun, kKilledRunCases, [](const auto& info) { return std::string(info.param.name); });

// A log-in whose answer was lost is its caller's alone: the token its
// answer holds is worth only to the caller who stores it, so the outbox
// never sends it by itself, and the traveller's next try carries its key.
TEST_F(SettleTest, ALostLogInIsNeverTheOutboxsAndTypedAgainCarriesItsKey) {
    netManager().set(std::string("device-token"));
    const Parameters login{{"email", Variant("traveller@example.com")}, {"password", Variant("Pa55-word!")}};
    Outcome lost;
    {
        ShortClientTimeout quick;
        held.emplace("POST /v2/users/session", ApiTestServer::envelope(200, ""), 1 + KOZNetManager::kWriteRetries);
        write(HTTPMethod::POST, "/users/session", login, lost, nullptr, "account");
        ASSERT_TRUE(waitFor(lost));
        held->release();
        settle();
    }
    ASSERT_TRUE(lost.failure && lost.failure->isUnconfirmed() && lost.failure->writeKey);
    EXPECT_EQ(kept(), 0u);
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(held->keys().size(), 1u + KOZNetManager::kWriteRetries);
    Outcome again;
    write(HTTPMethod::POST, "/users/session", login, again, nullptr, "account");
    ASSERT_TRUE(waitFor(again));
    EXPECT_TRUE(again.success);
    EXPECT_EQ(held->keys().back(), *lost.failure->writeKey);
    EXPECT_EQ(held->done(), 1);
}

// The application's own writes and the traveller's write that comes next on
// what was their subject.
struct OwnWriteCase {
    const char* name;
    HTTPMethod method;
    const char* path;
    Parameters parameters;
    const char* subject;
    const char* served;
    // The traveller's write made meanwhile.
    HTTPMethod nextMethod;
    const char* nextPath;
    Parameters nextParameters;
    const char* nextSubject;
};

const OwnWriteCase kOwnWriteCases[] = {
    {"TheLaunchReportThenAnAccountChange", HTTPMethod::PUT, "/launch", {}, "/launch", "PUT /v2/launch",
     HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, "account"},
    {"ThePushTokenThenAnAccountChange", HTTPMethod::PUT, "/auth", {{"push_token", Variant("push-key-1")}}, "account",
     "PUT /v2/auth", HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, "account"},
    {"ARoomsReadMarkThenAChatMessage", HTTPMethod::POST, "/messenger/rooms/701/check", {}, "room:701",
     "POST /v2/messenger/rooms/701/check", HTTPMethod::POST, "/messenger/rooms/701/messages",
     {{"content", Variant("안녕하세요")}}, "room:701"},
};

class OwnWrite : public SettleTest, public WithCase<OwnWriteCase> {};

// Lost on every try (the server did it), the application's own write is
// given up quietly: its caller hears a failure no screen says, it is never
// kept, told or sent again when the network answers, and the traveller's
// write made meanwhile goes at once, though the held answers would lose the
// own write's next try too.
CASE_TEST(OwnWrite, LostIsGivenUpQuietlyAndHoldsNoWriteOfTheTravellers) {
    const auto& row = GetParam();
    signIn("7", kToken);
    SettledWrites settled;
    ShortClientTimeout quick;
    held.emplace(row.served, ApiTestServer::envelope(200, ""), 2 + KOZNetManager::kWriteRetries);
    Outcome lost;
    write(row.method, row.path, row.parameters, lost, nullptr, row.subject);
    ASSERT_TRUE(waitFor(lost));
    ASSERT_TRUE(lost.failure);
    EXPECT_TRUE(lost.failure->isCommon) << "nothing is said of it";
    EXPECT_FALSE(lost.failure->isUnconfirmed());
    EXPECT_EQ(held->keys().size(), 1u + KOZNetManager::kWriteRetries) << "asked again a bounded number of times";
    EXPECT_EQ(kept(), 0u);

    Outcome next;
    write(row.nextMethod, row.nextPath, row.nextParameters, next, nullptr, row.nextSubject);
    ASSERT_TRUE(waitFor(next));
    EXPECT_TRUE(next.success) << "not held behind the application's write";
    netManager().settleUnsettledWrites();
    Outcome read;
    write(HTTPMethod::GET, "/popular", {}, read);
    ASSERT_TRUE(waitFor(read));
    settle();
    EXPECT_TRUE(settled.posted.empty()) << "nothing told";
    EXPECT_EQ(held->keys().size(), 1u + KOZNetManager::kWriteRetries) << "never sent again";
    EXPECT_EQ(kept(), 0u);
    held->release();
}

INSTANTIATE_CASES(Writes, OwnWrite, kOwnWriteCases, [](const auto& info) { return std::string(info.param.name); });

// A write kept, then the session changes: the write stays its maker's.
struct MakerCase {
    const char* name;
    // Who makes the write: a member, else the device (nobody signed in).
    std::optional<std::string> maker;
    // Who is signed in when the network answers again: a member, else the device.
    std::optional<std::string> then;
    // Whether the network answering sends it, and with which token.
    const char* sentWith;
};

constexpr const char* kDeviceToken = "token-of-the-device";

const MakerCase kMakerCases[] = {
    // The device's own write goes with the device's token whoever is
    // signed in: settled and told as any other.
    {"TheDevicesWriteAfterASignIn", std::nullopt, "7", kDeviceToken},
    // A member's write waits for that member: never sent with the
    // device's token once the member has signed out.
    {"AMembersWriteAfterASignOut", "7", std::nullopt, nullptr},
};

class WriteMaker : public SettleTest, public WithCase<MakerCase> {
protected:
    static void becomes(const std::optional<std::string>& member) {
        if (member) {
            signIn(*member, kToken);
            return;
        }
        netManager().set(std::string(kDeviceToken));
        KOZSession::setMember(std::nullopt);
    }
};

// A push setting changed, every answer lost; the session changes, and the
// network answers again.
CASE_TEST(WriteMaker, AKeptWriteGoesOnlyWithItsMakersToken) {
    const auto& row = GetParam();
    // The device's token, as the account service hands it over from the
    // device's registration.
    netManager().setDeviceToken(std::string(kDeviceToken));
    becomes(row.maker);
    const std::string key = loseEveryTry("PUT /v2/auth", "{}", HTTPMethod::PUT, "/auth",
                                         {{"push_settings[event]", Variant("true")}}, "account");
    ASSERT_FALSE(key.empty());
    const std::size_t before = apiServer().requests().size();
    SettledWrites settled;
    becomes(row.then);
    settle();
    Outcome read;
    write(HTTPMethod::GET, "/popular", {}, read);
    ASSERT_TRUE(waitFor(read));
    settle();
    netManager().settleUnsettledWrites();
    settle();

    std::vector<std::string> tokens;
    const auto requests = apiServer().requests();
    for (auto request = requests.begin() + static_cast<std::ptrdiff_t>(before); request != requests.end(); ++request)
        if (request->path == "/v2/auth") {
            EXPECT_EQ(request->header("idempotency-key").value_or(""), key);
            tokens.push_back(request->header("koz-api-auth-token").value_or(""));
        }
    if (!row.sentWith) {
        EXPECT_TRUE(tokens.empty()) << "never sent with another's token";
        EXPECT_EQ(settled.outcomeOf(key), "");
        EXPECT_EQ(kept(), 1u) << "kept for its member's next sign-in";
        return;
    }
    EXPECT_EQ(tokens, std::vector<std::string>{row.sentWith}) << "sent once, with its maker's token";
    EXPECT_EQ(settled.outcomeOf(key), "done") << "settled, and told once";
    EXPECT_EQ(held->done(), 1);
    EXPECT_EQ(kept(), 0u);
}

INSTANTIATE_CASES(Sessions, WriteMaker, kMakerCases, [](const auto& info) { return std::string(info.param.name); });

// A choice its screen takes as made without waiting (the first start's
// push consent), sent signed out with no route: kept, its caller hearing
// "not known yet", and sent once, with the device's token, when the network
// answers, at the next launch or after a member signs in; settled once.
struct KeptUntilSentCase {
    const char* name;
    const char* then;  // "network", "relaunch", "signIn"
};

class KeptUntilSentTest : public SettleTest, public WithCase<KeptUntilSentCase> {};

CASE_TEST(KeptUntilSentTest, AChoiceSentWithNoRouteIsKeptThenSentOnceWithTheDevicesToken) {
    const std::string then = GetParam().then;
    netManager().setDeviceToken(std::string(kDeviceToken));
    netManager().set(std::string(kDeviceToken));
    KOZSession::setMember(std::nullopt);
    apiServer().setReply("PUT /v2/auth", ApiTestServer::envelope(200, "", R"({"api_client": {"token": "t"}})"));
    Outcome first;
    {
        NoRoute nowhere;
        const KOZNetManager::KeepUntilSent keeping;
        write(HTTPMethod::PUT, "/auth", {{"push_settings[event]", Variant("true")}}, first, nullptr, "account");
        ASSERT_TRUE(waitFor(first));
        settle();
    }
    ASSERT_TRUE(first.failure && first.failure->isUnconfirmed() && first.failure->writeKey) << "never failed";
    const std::string key = *first.failure->writeKey;
    EXPECT_TRUE(apiServer().requests().empty());
    ASSERT_EQ(kept(), 1u) << "kept until sent";
    SettledWrites settled;
    if (then == "relaunch") {
        netManager().outbox().relaunchForTesting();
        ASSERT_EQ(kept(), 1u) << "kept across runs";
        netManager().settleUnsettledWrites();
    } else if (then == "signIn") {
        signIn("7", kToken);
    } else {
        Outcome read;
        write(HTTPMethod::GET, "/popular", {}, read);
        ASSERT_TRUE(waitFor(read));
    }
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    std::vector<std::string> sent;
    for (const auto& request : apiServer().requests())
        if (request.path == "/v2/auth") {
            EXPECT_EQ(request.header("idempotency-key").value_or(""), key);
            EXPECT_EQ(request.form, (std::map<std::string, std::string>{{"push_settings[event]", "true"}}));
            sent.push_back(request.header("koz-api-auth-token").value_or(""));
        }
    EXPECT_EQ(sent, std::vector<std::string>{kDeviceToken}) << "sent once, with the device's token";
    EXPECT_EQ(settled.outcomeOf(key), "done") << "settled once";
    EXPECT_EQ(kept(), 0u);
}

INSTANTIATE_CASES(Then, KeptUntilSentTest,
                  {KeptUntilSentCase{"TheNetworkAnswers", "network"}, KeptUntilSentCase{"ARelaunch", "relaunch"},
                   KeptUntilSentCase{"ASignIn", "signIn"}},
                  [](const auto& info) { return std::string(info.param.name); });

// An HTTPS proxy on loopback that never takes a connection: its queue of
// connections is full (one made here waits in it), so a client's opening
// of a tunnel waits, its request unsent, until refuse() closes the port and
// the client's next try of the opening is refused. Nothing of the request
// behind it leaves the phone, and its failure comes when the test says.
class UnansweredProxy {
public:
    UnansweredProxy() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(listener_, 0) == 0 && ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
            waiting_ = ::socket(AF_INET, SOCK_STREAM, 0);
            if (waiting_ >= 0) (void)::connect(waiting_, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    ~UnansweredProxy() { refuse(); }
    UnansweredProxy(const UnansweredProxy&) = delete;
    UnansweredProxy& operator=(const UnansweredProxy&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Whether a connection to it is being opened (a socket of the machine's
    // in SYN-SENT towards its port, as /proc/net/tcp lists it).
    bool opening() const {
        std::ifstream table("/proc/net/tcp");
        std::string line;
        char remote[16];
        std::snprintf(remote, sizeof remote, ":%04X", port_);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, peer, state;
            fields >> slot >> local >> peer >> state;
            if (state == "02" && peer.ends_with(remote)) return true;
        }
        return false;
    }
    void refuse() {
        for (int* fd : {&waiting_, &listener_})
            if (*fd >= 0) ::close(std::exchange(*fd, -1));
    }

private:
    int listener_ = -1;
    int waiting_ = -1;
    int port_ = 0;
};

// A member's two changes of one subject go out together; the member signs
// out. The first's answer comes once the sign-in has ended, so it is kept
// for the member; then the second's try fails having sent nothing (it was
// not done, and is forgotten), and its end settles the subject: the kept
// change stays the member's, never sent with the device's token, which the
// manager holds by then.
TEST_F(SettleTest, AMembersKeptWriteIsNeverSentWithTheDevicesTokenWhenTheNextOfItsSubjectSentNothing) {
    struct DeviceToken {
        DeviceToken() { netManager().setDeviceToken(std::string(kDeviceToken)); }
        ~DeviceToken() { netManager().setDeviceToken(std::nullopt); }
    } device;
    signIn("7", kToken);
    settle();
    held.emplace("PUT /v2/users", ApiTestServer::envelope(200, "", R"({"done": "changed"})"), 1);
    Outcome first, second;
    write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, first, nullptr, "account");
    ASSERT_TRUE(runMainUntil([&] { return !held->keys().empty(); }));
    {
        UnansweredProxy proxy;
        {
            NoRoute throughTheProxy(proxy.address());
            write(HTTPMethod::PUT, "/users", {{"nickname", Variant("여행자")}}, second, nullptr, "account");
            ASSERT_TRUE(runMainUntil([&] { return proxy.opening(); }));
        }
        netManager().set(std::string(kDeviceToken));
        KOZSession::setMember(std::nullopt);
        held->release();
        ASSERT_TRUE(waitFor(first));
        ASSERT_TRUE(first.failure);
        EXPECT_TRUE(KOZSession::isAccountChanged(*first.failure)) << "not the device's write to say";
        EXPECT_EQ(kept(), 2u) << "the first kept for its member, the second on its way";
        proxy.refuse();
        ASSERT_TRUE(waitFor(second));
    }
    settle();
    ASSERT_TRUE(second.failure);
    EXPECT_TRUE(KOZSession::isAccountChanged(*second.failure)) << "not the device's write to say";
    EXPECT_EQ(held->keys().size(), 1u) << "the kept change is not sent again while its member is away";
    for (const auto& request : apiServer().requests())
        EXPECT_NE(request.header("koz-api-auth-token").value_or(""), kDeviceToken) << request.path;
    EXPECT_EQ(kept(), 1u) << "kept for the member's next sign-in";
}

// Bounded per account, one row per write: the oldest beyond the bound
// leaves (settled "unknown" by the request layer), and keeping the second
// five hundred writes costs what the first did, however many are kept.
TEST_F(WriteKeysTest, TheOutboxIsBoundedAndAWritesCostDoesNotGrowWithHowManyAreKept) {
    KOZOutbox outbox;
    outbox.setAccountSource([] { return std::string("member:7"); });
    std::size_t pushedOut = 0;
    const auto keepMany = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const auto write = keptWish("key-" + std::to_string(i), i);
            pushedOut += outbox.keep(write, write.key).size();
        }
    };
    KOZOutbox::Write other;
    other.key = "another-members";
    other.method = "PUT";
    other.path = "/users";
    other.subject = "account";
    other.account = "member:8";
    (void)outbox.keep(other, "");
    const std::size_t start = outbox.storedBytesForTesting();
    keepMany(0, 500);
    const std::size_t first = outbox.storedBytesForTesting() - start;
    keepMany(500, 1000);
    const std::size_t second = outbox.storedBytesForTesting() - start - first;
    EXPECT_LE(second, first * 2) << "first " << first << " bytes, then " << second;
    EXPECT_EQ(outbox.count(), KOZOutbox::kBound + 1) << "bounded per account";
    EXPECT_EQ(pushedOut, 1000 - KOZOutbox::kBound);
    EXPECT_EQ(KOZUserDefault::valuesWithPrefix("KOZOutbox/").size(), KOZOutbox::kBound + 1) << "one row per write";
    EXPECT_NE(outbox.find("another-members"), nullptr) << "another account's write is not pushed out";
    const auto pending = outbox.pending("wishes");
    ASSERT_EQ(pending.size(), KOZOutbox::kBound);
    EXPECT_EQ(pending.front().key, "key-800") << "the newest kept, oldest first";
    outbox.forgetForTesting();
}

// Past the bound each write lost pushes its account's oldest out, and each
// push-out is settled in true words: "unknown" for one that may have reached
// the server, "notDone" for one that never left the phone; neither refused
// nor said as the application's end.
TEST_F(SettleTest, EachWriteLostPastTheBoundPushesTheOldestOutAsNotKnownOrNotDone) {
    signIn("7", kToken);
    // The sign-in's own settle has run, with nothing kept yet.
    settle();
    auto& outbox = netManager().outbox();
    for (std::size_t i = 0; i < KOZOutbox::kBound; ++i) {
        auto write = keptWish("kept-" + std::to_string(i), static_cast<std::int64_t>(i));
        // The second waited behind the first and never left the phone.
        write.mayHaveArrived = i != 1;
        (void)outbox.keep(write, write.key);
    }
    SettledWrites settled;
    {
        ShortClientTimeout quick;
        held.emplace("PUT /v2/users", ApiTestServer::envelope(200, ""), 2);
        Outcome first, second;
        write(HTTPMethod::PUT, "/users", {{"name", Variant("여행자")}}, first, nullptr, "account");
        write(HTTPMethod::PUT, "/users", {{"nickname", Variant("여행자")}}, second, nullptr, "dates");
        ASSERT_TRUE(waitFor(first) && waitFor(second));
        held->release();
        settle();
    }
    EXPECT_EQ(settled.outcomeOf("kept-0"), "unknown");
    EXPECT_EQ(settled.outcomeOf("kept-1"), "notDone");
    // The rest stay, or the outbox settles them with the server's answer.
    for (std::size_t i = 2; i < KOZOutbox::kBound; ++i) {
        const auto outcome = settled.outcomeOf("kept-" + std::to_string(i));
        EXPECT_TRUE(outcome.empty() || outcome == "done") << i << " " << outcome;
    }
    for (const auto& info : settled.posted) EXPECT_FALSE(info.contains("runEnded")) << "the application goes on";
}

// A kept write of one member is never sent while another is signed in: not
// by the start's settle, the timer's, a heal, a write of the same subject
// answered, nor a relaunch; its member's next sign-in sends it.
TEST_F(SettleTest, AKeptWriteOfOneMemberIsNeverSentWhileAnotherIsSignedIn) {
    signIn("7", kToken);
    const std::string key = loseNameChange("여행자");
    ASSERT_FALSE(key.empty());
    const auto triesOfTheKept = [&] {
        const auto keys = held->keys();
        return static_cast<std::size_t>(std::count(keys.begin(), keys.end(), key));
    };
    const std::size_t lostTries = triesOfTheKept();
    SettledWrites settled;
    signIn("8", "token-of-the-traveller-b");
    settle();
    netManager().settleUnsettledWrites();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    Outcome own;
    write(HTTPMethod::PUT, "/users", {{"name", Variant("다른 계정")}}, own, nullptr, "account");
    ASSERT_TRUE(waitFor(own));
    EXPECT_TRUE(own.success) << "the other member's own change goes: not its write to wait behind";
    netManager().outbox().relaunchForTesting();
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(triesOfTheKept(), lostTries) << "never sent with the second member's token";
    EXPECT_TRUE(settled.posted.empty());
    EXPECT_NE(netManager().outbox().find(key), nullptr);

    signIn("7", kToken);
    ASSERT_TRUE(runMainUntil([&] { return !settled.posted.empty(); }));
    settle();
    EXPECT_EQ(settled.outcomeOf(key), "done");
    EXPECT_EQ(triesOfTheKept(), lostTries + 1);
    for (const auto& request : apiServer().requests()) {
        if (request.header("idempotency-key") == std::optional<std::string>(key)) {
            EXPECT_EQ(request.header("koz-api-auth-token").value_or(""), kToken);
        }
    }
}

}  // namespace koz_outbox_tests
