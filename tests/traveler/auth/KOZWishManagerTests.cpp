#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"

#include <algorithm>
#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wish_manager_tests {

using namespace auth_test;

namespace {

std::shared_ptr<KOZOffer> offer(int id) {
    return makeModel<KOZOffer>(JSON::parse(R"({"id":)" + std::to_string(id) + R"(,"type":"tour"})").value_or(JSON()));
}

struct WishResult {
    bool done = false;
    bool success = false;
    KOZWishManager::Completion completion() {
        return [this](bool ok) {
            EXPECT_FALSE(done) << "completion called twice";
            done = true;
            success = ok;
        };
    }
};

class WishTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        FBSDKAppEvents::resetForTesting();
        Tallyra::resetForTesting();
    }
};

TEST_F(WishTest, AddSendsTheIdAppendsItAndPostsTheResult) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({3});
    WishResult done;
    KOZWishManager::add(offer(3), done.completion());
    EXPECT_TRUE(KOZWishManager::isProcessing());
    ASSERT_TRUE(runMainUntil([&] { return done.done; }));
    EXPECT_TRUE(done.success);
    EXPECT_FALSE(KOZWishManager::isProcessing());
    EXPECT_EQ(only("POST", "/v2/wishlists").formItems,
              (std::vector<std::pair<std::string, std::string>>{{"offer_ids[]", "3"}}));
    // An id already wished is appended again.
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{3, 3}));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{R"(WishResult {"offerID": 3, "wished": true})"});
    ASSERT_EQ(FBSDKAppEvents::loggedForTesting().size(), 1u);
    const auto& appEvent = FBSDKAppEvents::loggedForTesting()[0];
    EXPECT_EQ(appEvent.name, "fb_mobile_add_to_cart");
    EXPECT_EQ(appEvent.valueToSum, 1.0);
    EXPECT_EQ(Variant(appEvent.parameters).describe(),
              R"({"fb_content_id": "3", "fb_content_type": "product", "fb_currency": "KRW"})");
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "add_to_wishlist");
}

TEST_F(WishTest, RemoveTakesOutOneOccurrenceAndPostsEvenWhenAbsent) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({4, 9, 4});
    WishResult first;
    KOZWishManager::remove(offer(4), first.completion());
    ASSERT_TRUE(runMainUntil([&] { return first.done; }));
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{9, 4}));
    WishResult second;
    KOZWishManager::remove(offer(7), second.completion());
    ASSERT_TRUE(runMainUntil([&] { return second.done; }));
    EXPECT_TRUE(second.success);
    EXPECT_EQ(apiServer().requests().back().method, "DELETE");
    EXPECT_EQ(apiServer().requests().back().query.at("offer_ids[]"), "7");
    EXPECT_EQ(notifications_.entries, (std::vector<std::string>{R"(WishResult {"offerID": 4, "wished": false})",
                                                                R"(WishResult {"offerID": 7, "wished": false})"}));
}

// A second press while a wish is on its first try: refused when it is the
// same offer's (its analytics still go out), sent when it is another
// offer's, or when the first was another member's, whose session has ended.
struct SecondPressCase {
    const char* name;
    int secondOffer;
    bool otherMember;
    bool sent;
    std::vector<std::int64_t> wished;
};

class SecondPressTest : public WishTest, public WithCase<SecondPressCase> {};

CASE_TEST(SecondPressTest, OnlyTheSameOffersPendingWishRefusesIt) {
    const auto& param = GetParam();
    logIn();
    WishResult first, second;
    KOZWishManager::add(offer(1), first.completion());
    EXPECT_TRUE(KOZWishManager::isPending(1));
    if (param.otherMember) logIn(2);
    KOZWishManager::add(offer(param.secondOffer), second.completion());
    EXPECT_EQ(second.done, !param.sent);
    ASSERT_TRUE(runMainUntil([&] { return first.done && second.done; }));
    EXPECT_EQ(second.success, param.sent);
    EXPECT_EQ(first.success, !param.otherMember) << "an ended session's wish is nothing of the next one";
    EXPECT_EQ(apiServer().requests().size(), param.sent ? 2u : 1u);
    EXPECT_EQ(FBSDKAppEvents::loggedForTesting().size(), 2u);
    EXPECT_EQ(Tallyra::sentEvents().size(), 2u);
    // The two answers may come in either order: the set is what counts.
    auto wished = KOZWishManager::wishedOfferIDs().value();
    std::sort(wished.begin(), wished.end());
    EXPECT_EQ(wished, param.wished);
    EXPECT_FALSE(KOZWishManager::isProcessing());
}

INSTANTIATE_CASES(Presses, SecondPressTest,
                  {SecondPressCase{"TheSameOffer", 1, false, false, {1}},
                   SecondPressCase{"AnotherOffer", 2, false, true, {1, 2}},
                   SecondPressCase{"TheSameOfferOfAnotherMember", 1, true, true, {1}}},
                  [](const auto& info) { return std::string(info.param.name); });

// While a change is on its first try every heart of the offer shows it as
// asked, over any list an answer brings meanwhile; its answer leaves the
// list as the server made it, or, refused, as it was under the change.
TEST_F(WishTest, AChangeShowsAsAskedUntilItsAnswerComes) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({5, 6});
    WishResult removed;
    KOZWishManager::remove(offer(5), removed.completion());
    EXPECT_FALSE(KOZWishManager::isWished(5));
    replaceWishedOfferIDs(JSON::parse("[5, 6, 7]").value_or(JSON()));
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{6, 7}));
    ASSERT_TRUE(runMainUntil([&] { return removed.done; }));
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{6, 7}));
    apiServer().setReply("POST /v2/wishlists", reply(409, "{}", 3, "가득 찼습니다"));
    WishResult refused;
    KOZWishManager::add(offer(8), refused.completion());
    EXPECT_TRUE(KOZWishManager::isWished(8));
    ASSERT_TRUE(runMainUntil([&] { return refused.done; }));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{6, 7}));
}

TEST_F(WishTest, AFailureLeavesTheListAndAlerts) {
    logIn();
    apiServer().setReply("POST /v2/wishlists", reply(409, "{}", 3, "가득 찼습니다"));
    WishResult done;
    KOZWishManager::add(offer(8), done.completion());
    ASSERT_TRUE(runMainUntil([&] { return done.done; }));
    EXPECT_FALSE(done.success);
    EXPECT_FALSE(KOZWishManager::isProcessing());
    EXPECT_TRUE(KOZWishManager::wishedOfferIDs().value().empty());
    EXPECT_TRUE(notifications_.entries.empty());
    EXPECT_EQ(shown(), "alert 가득 찼습니다");
}

// A wish change whose answers were all lost: it is said not known yet,
// once, the caller hears false, and while the outbox owns it the list (every
// heart) shows it as asked, whatever an answer meanwhile brings; nothing is
// told before the outbox settles it. Once settled the wishes are read back,
// the list holds what the server holds, and the outcome is told once, the
// "checking" alert (left up or answered) gone first: only a change the
// server made is posted and toasted.
struct LostWishCase {
    const char* name;
    bool removing;        // an unwish of 105, wished before, else a wish of it
    bool alertLeftUp;     // the "checking" alert still up when the write settles
    const char* outcome;  // what the request layer says of the write
    const char* message;  // the server's words of a refusal
    const char* heldIDs;  // the server's wished ids once settled, JSON
    std::vector<std::int64_t> list;
    std::vector<std::string> posted;
    std::vector<std::string> toasts;
    // What is shown once settled: "root" for nothing over the screen.
    const char* said;
};

class LostWishTest : public WishTest, public WithCase<LostWishCase> {
protected:
    void SetUp() override {
        WishTest::SetUp();
        setServiceToastPresenter([this](std::optional<std::string> text) { toasts.push_back(text.value_or("")); });
    }
    void TearDown() override {
        setServiceToastPresenter(nullptr);
        WishTest::TearDown();
    }
    std::vector<std::string> toasts;
};

CASE_TEST(LostWishTest, AChangeLostIsHeldAsAskedAndToldOnceSettled) {
    const auto& param = GetParam();
    logIn();
    KOZWishManager::wishedOfferIDs().set(param.removing ? std::vector<std::int64_t>{105} : std::vector<std::int64_t>{});
    ShortClientTimeout quick;
    const std::string write = param.removing ? "DELETE /v2/wishlists" : "POST /v2/wishlists";
    LostAnswers network({{write, ApiTestServer::envelope(200, "", "{}")},
                         {"GET /v2/wishlists", ApiTestServer::envelope(200, "", std::string(R"({"offers": [], "wished_offer_ids": )") +
                                                                                     param.heldIDs + "}")}});
    WishResult done;
    if (param.removing) KOZWishManager::remove(offer(105), done.completion());
    else KOZWishManager::add(offer(105), done.completion());
    ASSERT_TRUE(runMainUntil([&] { return done.done; }));
    EXPECT_FALSE(done.success);
    EXPECT_FALSE(KOZWishManager::isProcessing()) << "another wish change may be made meanwhile";
    EXPECT_EQ(shown(), "alert " + std::string(kUnconfirmedWriteMessage));
    if (!param.alertLeftUp) (void)std::dynamic_pointer_cast<UIAlertController>(top())->tapAction(0);
    const std::vector<std::int64_t> asked = param.removing ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{105};
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), asked) << "the heart shows the value asked";
    EXPECT_EQ(KOZWishManager::heldWish(105), std::optional<bool>(!param.removing));
    replaceWishedOfferIDs(JSON::parse(param.removing ? "[105]" : "[]").value_or(JSON()));
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), asked) << "a read-back is no truth while the outbox owns it";
    RunLoop::main().drain();
    EXPECT_TRUE(notifications_.entries.empty()) << "nothing told before it is known";
    EXPECT_TRUE(toasts.empty()) << "nothing told before it is known";

    network.answerAgain();
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::writeSettled, nullptr,
        {{"key", Variant(network.keys(write).front())}, {"method", Variant(param.removing ? "DELETE" : "POST")},
         {"path", Variant("/wishlists")}, {"subject", Variant("wishes")}, {"outcome", Variant(param.outcome)},
         {"message", Variant(param.message)}});
    ASSERT_TRUE(runMainUntil([&] { return network.tries("GET /v2/wishlists") >= 1; }));
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), param.list);
    EXPECT_EQ(KOZWishManager::heldWish(105), std::nullopt);
    EXPECT_EQ(notifications_.entries, param.posted);
    EXPECT_EQ(toasts, param.toasts);
    EXPECT_EQ(shown(), param.said) << "told once, truly, the checking alert gone";
    EXPECT_EQ(network.done(write), 1);
}

INSTANTIATE_CASES(Outcomes, LostWishTest,
                  {LostWishCase{"AddedByTheServer", false, false, "done", "", "[105]", {105},
                                {R"(WishResult {"offerID": 105, "wished": true})"}, {"위시리스트에 추가되었습니다."}, "root"},
                   LostWishCase{"AddedWithTheCheckingAlertUp", false, true, "done", "", "[105]", {105},
                                {R"(WishResult {"offerID": 105, "wished": true})"}, {"위시리스트에 추가되었습니다."}, "root"},
                   LostWishCase{"RemovedWithTheCheckingAlertUp", true, true, "done", "", "[]", {},
                                {R"(WishResult {"offerID": 105, "wished": false})"}, {"위시리스트에서 제외되었습니다."}, "root"},
                   LostWishCase{"RefusedWithTheCheckingAlertUp", false, true, "refused", "가득 찼습니다", "[]", {}, {},
                                {"가득 찼습니다"}, "root"},
                   // The server does not hold it and never will by this write: a failure, said.
                   LostWishCase{"NotDoneByTheServer", false, true, "notDone", "", "[]", {}, {}, {},
                                "alert 서버요청에 실패하였습니다."},
                   LostWishCase{"AnUnwishNotDone", true, false, "notDone", "", "[105]", {105}, {}, {},
                                "alert 서버요청에 실패하였습니다."},
                   // An outcome this code does not know is taken as not done.
                   LostWishCase{"AnOutcomeNotKnownToTheScreens", false, false, "unheardOf", "", "[]", {}, {}, {},
                                "alert 서버요청에 실패하였습니다."}},
                  [](const auto& info) { return std::string(info.param.name); });

// A wish change the outbox settled that no wait of this run asked (settled
// at the start from an earlier run) still reads the wishes back, once for the
// settlings of one turn, so every heart shows what the server holds; it says
// nothing itself.
TEST_F(WishTest, AWishSettledThatThisRunDidNotAskReadsTheWishesBackOnce) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({1});
    apiServer().setReply("GET /v2/wishlists", reply(200, R"({"offers": [], "wished_offer_ids": [1, 105]})"));
    KOZWishManager::followSettledWishes();
    auto settled = [](const char* subject, const char* key) {
        NotificationCenter::defaultCenter().post(
            ext::NotificationName::writeSettled, nullptr,
            {{"key", Variant(key)}, {"subject", Variant(subject)}, {"outcome", Variant("done")}});
    };
    settled("coupon", "k0");
    RunLoop::main().drain();
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty()) << "another thing's write reads no wishes";
    settled("wishes", "k1");
    settled("wishes", "k2");
    ASSERT_TRUE(waitForRequests(1));
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{1, 105}));
    EXPECT_TRUE(notifications_.entries.empty());
    EXPECT_EQ(shown(), "root");
}

TEST_F(WishTest, LoggedOutAddKeepsTheFirstWishFlagsAndSendsToSignIn) {
    KOZUserDefault::setValue(KOZKeys::haveEverBeenWish, Variant(false));
    KOZUserDefault::setValue(KOZKeys::shouldShowToastViewForWishList, Variant(false));
    WishResult add, remove;
    KOZWishManager::add(offer(1), add.completion());
    KOZWishManager::remove(offer(1), remove.completion());
    EXPECT_TRUE(add.done && remove.done);
    EXPECT_FALSE(add.success || remove.success);
    EXPECT_EQ(opened_, (std::vector<std::string>{"signin", "signin"}));
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::haveEverBeenWish), std::optional<bool>(true));
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::shouldShowToastViewForWishList), std::optional<bool>(true));
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(FBSDKAppEvents::loggedForTesting().empty());
}

TEST_F(WishTest, LaterAddsLeaveTheGuidanceFlagAsTheWishListLeftIt) {
    KOZUserDefault::setValue(KOZKeys::haveEverBeenWish, Variant(true));
    KOZUserDefault::setValue(KOZKeys::shouldShowToastViewForWishList, Variant(false));
    KOZWishManager::add(offer(1));
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::shouldShowToastViewForWishList), std::optional<bool>(false));
}

TEST_F(WishTest, RemovingACityDeletesItsPathAndKeepsTheList) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({5});
    WishResult done;
    KOZWishManager::removeItemsInCity(12, done.completion());
    ASSERT_TRUE(runMainUntil([&] { return done.done; }));
    EXPECT_TRUE(done.success);
    auto request = only("DELETE", "/v2/wishlists/cities/12");
    EXPECT_TRUE(request.query.empty());
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), std::vector<std::int64_t>{5});
    EXPECT_TRUE(notifications_.entries.empty());
}

// A city's removal whose answers were lost: "checking" is said; once the
// outbox settles it, the alert still up closes, so the application's word
// for it is not shown under words no longer true.
TEST_F(WishTest, ACityRemovalLostClosesItsCheckingAlertOnceSettled) {
    logIn();
    ShortClientTimeout quick;
    LostAnswers network({{"DELETE /v2/wishlists/cities/5", ApiTestServer::envelope(200, "", R"({"offers": []})")}});
    WishResult done;
    KOZWishManager::removeItemsInCity(5, done.completion());
    ASSERT_TRUE(runMainUntil([&] { return done.done; }));
    EXPECT_FALSE(done.success);
    EXPECT_EQ(shown(), "alert " + std::string(kUnconfirmedWriteMessage));
    network.answerAgain();
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::writeSettled, nullptr,
        {{"key", Variant(network.keys("DELETE /v2/wishlists/cities/5").front())}, {"method", Variant("DELETE")},
         {"path", Variant("/wishlists/cities/5")}, {"subject", Variant("wishes")}, {"outcome", Variant("done")}});
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_EQ(shown(), "root");
}

TEST_F(WishTest, RemovingACityWhileLoggedOutShowsTheLoginPrompt) {
    WishResult done;
    KOZWishManager::removeItemsInCity(12, done.completion());
    EXPECT_TRUE(done.done);
    EXPECT_EQ(shown(), "login");
}

TEST_F(WishTest, APageOfTheListIsHandedOnUnchanged) {
    Outcome outcome;
    KOZWishManager::get(2, recordInto<KOZWishListProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(only("GET", "/v2/wishlists").query.at("page"), "2");
}

// ---- The sign-up entries' checks ----------------------------------------------------

TEST(SignUpValidatorsTest, GiveTheKoreanMessageOfTheFirstFailedRule) {
    using V = KOZWishManager;
    const std::optional<std::string> none;
    auto s = [](const char* text) { return std::optional<std::string>(text); };
    struct Case {
        const char* name;
        std::optional<std::string> message;
        const char* expected;  // "" when valid
    } cases[] = {
        {"NameAbsent", V::userName(none), "이름을 입력해주세요."},
        {"NameSpacesOnly", V::userName(s("  \n ")), "이름을 입력해주세요."},
        {"NameOneSyllableWithSpaces", V::userName(s(" 김 ")), "이름은 2자 이상 입력해 주세요."},
        {"NameTwoSyllables", V::userName(s("김철")), ""},
        {"EmailAbsent", V::email(none), "이메일 주소를 입력해 주세요."},
        {"EmailWithSpacesAround", V::email(s("  a@b.co ")), ""},
        {"EmailOneLetterEnding", V::email(s("a@b.c")), "이메일 주소를 입력해 주세요."},
        {"EmailTwoAtSigns", V::email(s("a@b@c.com")), "이메일 주소를 입력해 주세요."},
        {"EmailDotsPlusAndLabels", V::email(s("first.last+tag@mail.example.co.kr")), ""},
        {"PasswordAbsent", V::password(none), "비밀번호를 확인해 주세요."},
        {"PasswordFiveDigits", V::password(s("12345")), "비밀번호를 6자 이상 입력해 주세요."},
        {"PasswordFiveDigitsWithSpaces", V::password(s(" 12345 ")), "비밀번호를 6자 이상 입력해 주세요."},
        {"PasswordSixDigits", V::password(s("123456")), ""},
        {"CheckFirstAbsent", V::passwordCheck(none, s("a")), "비밀번호를 확인해 주세요."},
        {"CheckSecondAbsent", V::passwordCheck(s("a"), none), "비밀번호를 확인해 주세요."},
        {"CheckTrailingSpaceDiffers", V::passwordCheck(s("123456"), s("123456 ")), "입력하신 비밀번호와 일치하지 않습니다."},
        {"CheckCanonicallyEqual", V::passwordCheck(s("caf\u00e9123"), s("cafe\u0301123")), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.value_or(""), c.expected);
    }
}

}  // namespace

}  // namespace koz_wish_manager_tests
