#include "traveler/auth/KOZWriteSettlement.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ApplicationState.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/request/core/KOZErrorData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_write_settlement_tests {

namespace {

// One post as the request layer (or the heal) makes it: "" names the
// network answering again, any other text a write settled under that key.
struct Post {
    const char* key;
    const char* outcome;
    const char* message;  // "" when none
};

struct SettleCase {
    const char* name;
    const char* key;  // "" for a write whose key is not known
    std::vector<Post> posts;
    std::vector<std::string> heard;
    bool askingAgain = false;  // a write the screen itself asks again
};

class WriteSettlementTest : public ::testing::Test, public WithCase<SettleCase> {};

std::string describe(const KOZWriteSettlement::Settled& settled) {
    using Outcome = KOZWriteSettlement::Outcome;
    std::string word = settled.outcome == Outcome::done      ? "done"
                       : settled.outcome == Outcome::refused ? "refused"
                       : settled.outcome == Outcome::notDone ? "notDone"
                                                             : "unknown";
    return settled.message ? word + " " + *settled.message : word;
}

CASE_TEST(WriteSettlementTest, TheWriteIsToldOnceByItsOwnKeyOrTheNetworkAnswering) {
    const auto& param = GetParam();
    // Waits other tests of the program left open are no part of this one.
    KOZWriteSettlement::endAllForTesting();
    std::vector<std::string> heard;
    const auto unconfirmed =
        *param.key ? KOZErrorData::unconfirmed(std::string(param.key)) : KOZErrorData::unconfirmed();
    auto hear = [&](const KOZWriteSettlement::Settled& settled) { heard.push_back(describe(settled)); };
    if (param.askingAgain) KOZWriteSettlement::awaitAskingAgain(unconfirmed, hear);
    else KOZWriteSettlement::await(unconfirmed, hear);
    for (const auto& post : param.posts) {
        if (!*post.key) {
            NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
            continue;
        }
        Variant::Map info{{"key", Variant(post.key)}, {"outcome", Variant(post.outcome)}, {"method", Variant("PUT")},
                          {"path", Variant("/users")}, {"subject", Variant("account")}};
        if (*post.message) info["message"] = Variant(post.message);
        NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, std::move(info));
    }
    EXPECT_EQ(heard, param.heard);
    EXPECT_EQ(KOZWriteSettlement::pendingForTesting(), param.heard.empty() ? 1 : 0);
    // What is left open is ended, for the next case.
    if (param.heard.empty()) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr,
                                                 {{"key", Variant(param.key)}, {"outcome", Variant("done")}});
    }
    EXPECT_EQ(KOZWriteSettlement::pendingForTesting(), 0);
}

INSTANTIATE_CASES(
    Cases, WriteSettlementTest,
    {SettleCase{"DoneUnderItsKeyOnceOnly", "k1", {{"k2", "done", ""}, {"k1", "done", ""}, {"k1", "refused", ""}}, {"done"}},
     SettleCase{"RefusedWithTheServersWords", "k1", {{"k1", "refused", "이미 처리된 요청입니다."}},
                {"refused 이미 처리된 요청입니다."}},
     SettleCase{"NotDoneWhereItNeverLeftThePhone", "k1", {{"k1", "notDone", ""}}, {"notDone"}},
     SettleCase{"AnOutcomeNotKnownSaysNothingDone", "k1", {{"k1", "later", ""}}, {"unknown"}},
     // With a key, the request layer's settling is waited for: the network
     // answering alone says nothing of the write.
     SettleCase{"AKeyedWriteWaitsPastTheNetworkAnswering", "k1", {{"", "", ""}}, {}},
     SettleCase{"AWriteWithoutKeyEndsWhenTheNetworkAnswers", "", {{"k1", "done", ""}, {"", "", ""}, {"", "", ""}},
                {"unknown"}},
     // A write that carries a secret is the outbox's too (held in memory):
     // the network answering says nothing of it; its key's settling does.
     SettleCase{"AWriteAskedAgainWaitsForItsKeyAsAnyOther", "k1", {{"", "", ""}, {"k1", "done", ""}}, {"done"}, true},
     // One the application ended with: its outcome could not be learned.
     SettleCase{"AWriteNotLearnableIsToldUnknown", "k1", {{"k1", "unknown", ""}}, {"unknown"}},
     SettleCase{"AWriteAskedAgainEndsByItsKeyFirst", "k1", {{"k1", "notDone", ""}, {"", "", ""}}, {"notDone"},
                true}},
    [](const auto& info) { return std::string(info.param.name); });

// A write made for one account and settled once another (or nobody) is
// signed in is never told: what the screens would read back is the other
// account's.
TEST(WriteSettlementAccountTest, AWriteOfAnAccountSignedOutSinceIsNeverTold) {
    KOZWriteSettlement::endAllForTesting();
    const auto user = [](int id) { return makeModel<KOZUser>(*JSON::parse(R"({"id": )" + std::to_string(id) + "}")); };
    std::vector<std::string> heard;
    signInForTesting(user(7));
    KOZWriteSettlement::await(KOZErrorData::unconfirmed(std::string("k1")),
                              [&](const KOZWriteSettlement::Settled& settled) { heard.push_back(describe(settled)); });
    KOZWriteSettlement::await(KOZErrorData::unconfirmed(),
                              [&](const KOZWriteSettlement::Settled& settled) { heard.push_back(describe(settled)); });
    signInForTesting(user(8));
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr,
                                             {{"key", Variant("k1")}, {"outcome", Variant("done")}});
    signInForTesting(nullptr);
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(KOZWriteSettlement::pendingForTesting(), 0) << "both waits ended";
}

// The keys told are the last kToldRemembered marked: the oldest is
// forgotten first, so the set stays bounded for the life of the process.
TEST(WriteSettlementToldTest, RemembersTheLastKeysToldOldestForgottenFirst) {
    KOZWriteSettlement::endAllForTesting();
    const auto keyOf = [](std::size_t i) { return "told-" + std::to_string(i); };
    for (std::size_t i = 0; i <= KOZWriteSettlement::kToldRemembered; ++i) KOZWriteSettlement::markTold(keyOf(i));
    KOZWriteSettlement::markTold(keyOf(5));
    EXPECT_FALSE(KOZWriteSettlement::wasTold(keyOf(0))) << "the oldest forgotten";
    for (std::size_t i = 1; i <= KOZWriteSettlement::kToldRemembered; ++i)
        EXPECT_TRUE(KOZWriteSettlement::wasTold(keyOf(i))) << keyOf(i);
    KOZWriteSettlement::endAllForTesting();
}

}  // namespace

}  // namespace koz_write_settlement_tests
