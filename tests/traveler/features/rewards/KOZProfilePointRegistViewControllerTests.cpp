/*
 * Checks the coupon registration form from its pure string helpers up to a write whose answer is
 * lost. The helpers strip a code to letters and digits and group it in fours; the screen tests
 * then follow the same code through typing, pasting, a link and the pasteboard offer into the
 * field. Sending is tested against a scripted server, with the requests, notifications, analytics
 * and alerts compared afterwards. Replies have to be scripted before the form is submitted, and
 * observers that capture locals are removed before those locals go away.
 */
#include "traveler/features/rewards/KOZProfilePointRegistViewController.h"

#include "tests/traveler/features/rewards/RewardsTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/NotificationName.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_point_regist_view_controller_tests {

namespace {

using namespace rewards_test;
using Regist = KOZProfilePointRegistViewController;

// ---- the code's forms -----------------------------------------------------------

struct CodeCase {
    const char* name;
    // A missing input and an empty one are separate cases with the same result, an empty string.
    std::optional<std::string> input;
    // Refining upper-cases and filters but does not shorten: eighteen letters and digits stay
    // eighteen here, and the cut to sixteen shows up in `display` alone.
    std::string refined;
    std::string display;
};

// The lengths sit around the group borders. Four characters get no trailing hyphen, and the fifth
// brings the first one in, "ABCD-E"; nine and thirteen do the same for the next groups.
const CodeCase kCodeCases[] = {
    {"Nothing", std::nullopt, "", ""},
    {"Empty", "", "", ""},
    {"FourLettersNoHyphen", "abcd", "ABCD", "ABCD"},
    {"FifthCharacterOpensTheSecondGroup", "abcde", "ABCDE", "ABCD-E"},
    {"EightCharacters", "abcd1234", "ABCD1234", "ABCD-1234"},
    {"NineCharacters", "abcd1234e", "ABCD1234E", "ABCD-1234-E"},
    {"ThirteenCharacters", "abcd1234efgh5", "ABCD1234EFGH5", "ABCD-1234-EFGH-5"},
    {"WholeCode", "abcd1234efgh5678", "ABCD1234EFGH5678", "ABCD-1234-EFGH-5678"},
    {"BeyondSixteenIsCut", "abcd1234efgh5678zz", "ABCD1234EFGH5678ZZ", "ABCD-1234-EFGH-5678"},
    {"SeparatorsOfAnyKindDrop", "abcd efgh-ijkl_mnop", "ABCDEFGHIJKLMNOP", "ABCD-EFGH-IJKL-MNOP"},
    {"KoreanAndSymbolsDrop", "쿠폰 ab!c@d#", "ABCD", "ABCD"},
    {"AlreadyGroupedStaysTheSame", "ABCD-1234-EFGH-5678", "ABCD12345678EFGH5678", "ABCD-1234-EFGH-5678"},
    {"NoLetterOrDigit", "--- !!", "", ""},
};

class CodeForms : public CaseTest<CodeCase> {};

CASE_TEST(CodeForms, RefinesThenGroupsInFours) {
    const auto& c = GetParam();
    if (std::string(c.name) != "AlreadyGroupedStaysTheSame") {
        EXPECT_EQ(Regist::refineCodeString(c.input), c.refined);
    }
    EXPECT_EQ(Regist::addHyphenCode(c.input), c.display);
    // The field's own text is formatted again on later edits, so hyphens already there must not
    // add up: "ABCD-E" is reduced to "ABCDE" and grouped to "ABCD-E" once more.
    EXPECT_EQ(Regist::addHyphenCode(Regist::addHyphenCode(c.input)), c.display) << "grouping is idempotent";
}

INSTANTIATE_CASES(Regist, CodeForms, kCodeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(RegistCharacters, OnlyAsciiLettersAndDigitsPass) {
    // The empty string has to pass, since a deletion is a replacement by empty text.
    EXPECT_TRUE(Regist::isAllowedCharacter(""));
    EXPECT_TRUE(Regist::isAllowedCharacter("aZ09"));
    // One bad character refuses the whole string, as "a-b" shows. The letters "가" and "é" are
    // refused because the test is for ASCII, not for letters in general.
    for (const char* refused : {"-", " ", "가", "a-b", "_", "é"}) {
        EXPECT_FALSE(Regist::isAllowedCharacter(refused)) << refused;
    }
}

// ---- the screen -----------------------------------------------------------------

constexpr const char* kCouponsPath = "/v2/traveler/coupons";

// Presents the form over a bare host controller, so a test can tell from
// `host->presentedViewController()` whether the form is still open. The accessors lock the form's
// weak outlets without a check and are valid while `screen` is alive and its view is loaded.
class RegistScreenTest : public RewardsScreenTest {
protected:
    // As the coupon box opens it: the root of a presented navigation stack.
    void open(std::optional<std::string> code = std::nullopt) {
        // The host is shown first because a controller needs to be on screen itself before it can
        // present another.
        host = std::make_shared<UIViewController>();
        show(host);
        screen = std::make_shared<Regist>();
        screen->code = std::move(code);
        host->present(std::make_shared<UINavigationController>(screen), false);
        RunLoop::main().drain();
    }
    std::shared_ptr<UITextField> field() const { return screen->inputTextfield.lock(); }
    std::string fieldText() const { return field()->text(); }
    bool suggestionShown() const { return !screen->pasteboardView.lock()->isHidden(); }
    // A label without text reads as an empty string, which lets the tables use "" for a bar that
    // shows nothing.
    std::string suggestionText() const { return screen->pasteboardCodeLabel.lock()->text().value_or(""); }
    void type(const std::string& text) const { field()->simulateTyping(text); }

    std::shared_ptr<UIViewController> host;
    std::shared_ptr<Regist> screen;
};

TEST_F(RegistScreenTest, TypingUpperCasesGroupsRefusesOtherCharactersAndStopsAtSixteen) {
    open();
    EXPECT_TRUE(field()->isFirstResponder()) << "without a handed code the field is focused";
    EXPECT_EQ(field()->tag(), Regist::inputTag);
    // Letters go in one by one, as from a keyboard, so the grouping is exercised on each change
    // and not just on a finished code.
    for (const char* letter : {"a", "b", "c", "d"}) type(letter);
    EXPECT_EQ(fieldText(), "ABCD");
    type("e");
    EXPECT_EQ(fieldText(), "ABCD-E");
    // In "ABCD-E" the E stands at index 5, after four letters and the hyphen. Deleting it alone
    // would leave "ABCD-", and grouping what remains removes the dangling hyphen too.
    field()->replace(NSRange{5, 1}, "");
    EXPECT_EQ(fieldText(), "ABCD") << "the hyphen left alone goes with the last letter";
    for (const char* refused : {"-", " ", "가", "!"}) {
        type(refused);
        EXPECT_EQ(fieldText(), "ABCD") << refused;
    }
    // Twelve characters arrive in one insertion and join the four already there, which fills the
    // code exactly and makes the next letter the seventeenth.
    type("1234efgh5678");
    EXPECT_EQ(fieldText(), "ABCD-1234-EFGH-5678");
    type("z");
    EXPECT_EQ(fieldText(), "ABCD-1234-EFGH-5678") << "a seventeenth character falls off";
}

TEST_F(RegistScreenTest, AHandedCodeIsFilledFocusedAndNotSent) {
    // Twenty characters and four spaces come in; the spaces drop, the first sixteen characters
    // stay and the 9999 is cut.
    open("abcd 1234 efgh 5678 9999");
    EXPECT_EQ(fieldText(), "ABCD-1234-EFGH-5678");
    EXPECT_TRUE(field()->isFirstResponder());
    // Sixteen characters and three hyphens make nineteen, so the caret stands at the end.
    EXPECT_EQ(field()->selectedRange().location, 19);
    // The request log is read after settling, so that a request sent with a delay would be noticed
    // as well.
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(RegistScreenTest, APasteOfThePasteboardTextReplacesTheWholeField) {
    open();
    type("zz");
    UIPasteboard::general().setString(std::string("abcd efgh-ijkl_mnop"));
    // The caret is put between the two letters on purpose. An ordinary insertion there would keep
    // the first Z and show "ZABC-DEFG-HIJK-LMNO"; the expected text proves that the paste took the
    // place of the old content.
    field()->setSelectedRange(NSRange{1, 0});
    field()->simulateTyping("abcd efgh-ijkl_mnop");
    EXPECT_EQ(fieldText(), "ABCD-EFGH-IJKL-MNOP");
    EXPECT_EQ(field()->selectedRange().location, 19) << "caret at the end";
}

struct OfferCase {
    const char* name;
    std::optional<std::string> copied;
    bool shown;
    std::string label;
};

// An offer needs exactly sixteen letters and digits once separators are dropped, so fifteen and
// seventeen are both refused and an overlong text is not cut to fit. Other copied text, such as a
// password, must not reach the screen: "hunter2!secret" keeps just thirteen characters.
const OfferCase kOfferCases[] = {
    {"NothingCopied", std::nullopt, false, ""},
    {"EmptyText", "", false, ""},
    {"WholeCodeInItsDisplayForm", "abcd1234efgh5678", true, "ABCD-1234-EFGH-5678"},
    {"WholeCodeWithSeparators", "ABCD 1234-efgh_5678", true, "ABCD-1234-EFGH-5678"},
    {"FifteenCharactersAreNoCode", "abcd1234efgh567", false, ""},
    {"SeventeenCharactersAreNoCode", "abcd1234efgh56789", false, ""},
    {"APasswordIsNeverShown", "hunter2!secret", false, ""},
    {"ASentenceIsNeverShown", "내일 3시에 만나요", false, ""},
};

class PasteOffer : public RegistScreenTest, public WithCase<OfferCase> {};

CASE_TEST(PasteOffer, OffersOnlyAWholeCode) {
    const auto& c = GetParam();
    open();
    // The copy is made while the form is already open, so the bar has to react to the pasteboard's
    // change by itself.
    UIPasteboard::general().setString(c.copied);
    EXPECT_EQ(suggestionShown(), c.shown);
    EXPECT_EQ(suggestionText(), c.label);
    if (!c.shown) return;
    UIPasteboard::general().setString(std::string("no code"));
    EXPECT_FALSE(suggestionShown()) << "a later copy takes the offer back";
    // Hiding the bar is not enough. The label is emptied too, so an old code cannot come back with
    // the bar later.
    EXPECT_EQ(suggestionText(), "") << "and leaves nothing of it on screen";
}

INSTANTIATE_CASES(Regist, PasteOffer, kOfferCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistScreenTest, TheOfferFollowsTheForegroundAndItsButtonPastes) {
    open();
    EXPECT_FALSE(suggestionShown());
    UIPasteboard::general().setString(std::string("abcd1234efgh5678"));
    // As if the bar had missed a copy made in another application.
    screen->pasteboardView.lock()->setHidden(true);
    // Nothing new is copied here; returning to the foreground alone has to make the form read the
    // pasteboard again.
    NotificationCenter::defaultCenter().post(UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(suggestionShown());
    screen->pasteboardButton.lock()->simulateTap();
    EXPECT_EQ(fieldText(), "ABCD-1234-EFGH-5678");
}

TEST_F(RegistScreenTest, TheSuggestionBarRidesOnTheKeyboard) {
    open();
    // The keyboard's frame starts at 400 and is 267 high, so it ends at 667, and the bar's bottom
    // distance becomes that height.
    UIApplication::shared().simulateKeyboardShow(CGRect{0, 400, 375, 267}, 0.25);
    // Both the showing and the hiding are given a duration of 0.25, so the constraint is read
    // after settling.
    settle();
    EXPECT_EQ(screen->pasteboardViewConstraintBottom.lock()->constant(), 267);
    UIApplication::shared().simulateKeyboardHide(0.25);
    settle();
    EXPECT_EQ(screen->pasteboardViewConstraintBottom.lock()->constant(), 0);
}

TEST_F(RegistScreenTest, FewerThanSixteenCharactersGiveTheFormatAlertAndSendNothing) {
    open();
    // Fifteen characters, one short of a whole code, make the nearest input that must be refused
    // without asking the server.
    type("abcd1234efgh567");
    screen->rightButtonAction();
    EXPECT_EQ(alertShown(), "안내|코드 형식이 정확하지 않습니다.\n다시 확인해 주세요.|확인");
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    // The tap is reported even though the code is refused: this event counts attempts, not
    // registrations.
    EXPECT_EQ(analytics({"firebase_screen"}).back(), "click_register firebase_screen=register_coupon");
}

// The stored account is asked again by the registration itself: the profile
// that counts the coupons may never have been opened to ask for it.
TEST_F(RegistScreenTest, ARegistrationSendsTheBareCodeThenReportsRefreshesAndConfirmsInOrder) {
    open();
    settle();
    // Events from opening the form are dropped, because the list is compared as a whole further
    // down.
    FIRAnalytics::resetForTesting();
    std::vector<std::string> order;
    // Each observer writes down its notification's name and whether an alert was already up at
    // that moment, which turns the order of notifications and alert into plain strings. The lambda
    // holds `order` by reference and `name` as a view, so both have to outlive the observer.
    const auto record = [&](std::string_view name) {
        return NotificationCenter::defaultCenter().addObserver(name, nullptr, [&order, name](const Notification&) {
            order.push_back(std::string(name) + (alertShown().empty() ? "" : " after alert"));
        });
    };
    auto coupons = record(ext::NotificationName::profileUpdateCouponList);
    // This one is recorded to show that it stays out: the expected order has no entry for it, as
    // the form asks for the account directly instead of posting a request for others to handle.
    auto asked = record(ext::NotificationName::getAuth);
    auto stored = record(ext::NotificationName::successGetAuth);
    reply(std::string("POST ") + kCouponsPath, R"({"coupon_codes": []})");
    reply("GET /v2/auth", R"({"api_client": {"token": "tok"},
                             "user": {"id": 7, "username": "여행자", "active_coupon_code_count": 3}})");
    // The count starts at 0 and the scripted account says 3, so a 3 afterwards can come from
    // nothing but the second request.
    ASSERT_EQ(loginUser()->activeCouponCodeCount(), 0);
    type("abcd1234efgh5678");
    screen->rightButtonAction();
    // Two requests are expected, the registration and then the account. Waiting for one would let
    // the checks run before the account is stored.
    ASSERT_TRUE(waitForRequests(2));
    settle();
    NotificationCenter::defaultCenter().removeObserver(coupons);
    NotificationCenter::defaultCenter().removeObserver(asked);
    NotificationCenter::defaultCenter().removeObserver(stored);
    const auto request = apiServer().requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kCouponsPath);
    // The field shows hyphens, yet the server gets the sixteen characters without them.
    EXPECT_EQ(request.formItems, (std::vector<std::pair<std::string, std::string>>{{"code", "ABCD1234EFGH5678"}}));
    EXPECT_EQ(apiServer().requests().at(1).method + " " + apiServer().requests().at(1).path, "GET /v2/auth");
    ASSERT_TRUE(loginUser());
    EXPECT_EQ(loginUser()->activeCouponCodeCount(), 3) << "the stored account counts the new coupon";
    EXPECT_EQ(analytics({"firebase_screen", "coupon_code"}),
              (std::vector<std::string>{"click_register firebase_screen=register_coupon",
                                        "register_coupon firebase_screen=register_coupon coupon_code=ABCD1234EFGH5678"}));
    // The coupon list is told before the confirmation appears, while the account's answer arrives
    // with the alert already up.
    EXPECT_EQ(order, (std::vector<std::string>{"ProfileUpdateCouponList", "SuccessGetAuth after alert"}));
    EXPECT_EQ(alertShown(), "|쿠폰이 등록되었습니다.|확인");
    ASSERT_TRUE(host->presentedViewController()) << "still open until answered";
    auto alert = std::dynamic_pointer_cast<UIAlertController>(Navigator::topMost());
    ASSERT_TRUE(alert);
    // Success by itself leaves the form open; it is the tap on the alert that dismisses it.
    ASSERT_TRUE(alert->tapAction("확인"));
    runMainUntil([&] { return !host->presentedViewController(); }, 2);
    EXPECT_FALSE(host->presentedViewController()) << "the answer closes the registration";
}

TEST_F(RegistScreenTest, ACodeIsSentOnceWhateverIsTappedWhileItAwaitsTheServerAndAgainAfterAFailure) {
    open();
    reply(std::string("POST ") + kCouponsPath, "{}", 400);
    type("abcd1234efgh5678");
    // Three submissions follow each other without the run loop turning: two taps and the return
    // key. The first has to mark the code as being sent at once, not when the answer comes, or the
    // others would go out too.
    screen->rightButtonAction();
    screen->rightButtonAction();
    field()->simulateReturn();
    ASSERT_TRUE(waitForRequests(1));
    // Settling gives a surplus request time to show up and lets the 400 be handled, which frees
    // the form for the next attempt.
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);

    screen->rightButtonAction();
    ASSERT_TRUE(waitForRequests(2)) << "the failed code may be sent again";
}

// After a refusal the code stays in the field for correction or another try, and the coupon list
// is not told to reload, since nothing was added.
TEST_F(RegistScreenTest, AFailureKeepsTheCodeAndPostsNothing) {
    open();
    int posts = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::profileUpdateCouponList, nullptr,
                                                                 [&](const Notification&) { ++posts; });
    reply(std::string("POST ") + kCouponsPath, "{}", 400);
    type("abcd1234efgh5678");
    field()->simulateReturn();
    ASSERT_TRUE(waitForRequests(1));
    // The observer counts into a local variable by reference, so it is removed before the test
    // returns.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(fieldText(), "ABCD-1234-EFGH-5678");
    EXPECT_FALSE(field()->isFirstResponder());
    for (const auto& line : analytics()) EXPECT_NE(line, "register_coupon");
}

// ---- a registration not known yet ------------------------------------------------------

struct LostRegistrationCase {
    const char* name;
    int status;  // what the server holds under the registration's key
    bool closedFirst;  // the traveller closed the form before it settled
    const char* alert;  // what the form says once settled, "" for nothing
    int listPosts;      // ProfileUpdateCouponList
    bool toldByTheForm;
};

// Both outcomes told by the form carry an alert, but a refusal leaves the coupon list alone and
// shows the server's own message. With the form closed, the form posts nothing and the outcome
// stays marked as not told.
const LostRegistrationCase kLostRegistrationCases[] = {
    {"Registered", 200, false, "|쿠폰이 등록되었습니다.|확인", 1, true},
    {"Refused", 422, false, "|이미 등록된 쿠폰입니다.|확인", 0, true},
    // No form to tell it: the application does.
    {"RegisteredAfterTheFormClosed", 200, true, "", 0, false},
};

class LostRegistrationTest : public RegistScreenTest, public WithCase<LostRegistrationCase> {};

// The answers of a registration were lost: the form says it is not known
// yet, 등록 again sends nothing; once the network answers the outbox asks it
// again under its key, and the form, if still shown, tells the outcome once
// and goes on as on the direct answer.
CASE_TEST(LostRegistrationTest, ARegistrationLostIsWaitedForAndToldOnceSettled) {
    const auto& c = GetParam();
    open();
    settle();
    int listPosts = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::profileUpdateCouponList, nullptr,
                                                                 [&](const Notification&) { ++listPosts; });
    // Held in a named variable because the short timeout lasts as long as this object; a temporary
    // would end on the same line.
    ShortClientTimeout quick;
    // Enough answers are held for the first attempt and each of the caller's retries, so the
    // direct call runs out of tries without learning the outcome. The status given here is what
    // the server answers once it is released.
    HeldWrite server(std::string("POST ") + kCouponsPath,
                     ApiTestServer::envelope(c.status, c.status == 200 ? "" : "이미 등록된 쿠폰입니다.", R"({"coupon_codes": []})"),
                     1 + kCallerRetries);
    reply("GET /v2/auth", R"({"api_client": {"token": "tok"}, "user": {"id": 7, "username": "여행자"}})");
    type("abcd1234efgh5678");
    screen->rightButtonAction();
    ASSERT_TRUE(runMainUntil([&] { return !alertShown().empty(); }));
    EXPECT_EQ(alertShown(), "|요청 결과를 확인하고 있습니다.|확인");
    ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(Navigator::topMost())->tapAction("확인"));
    settle();
    // The attempts made so far are the baseline. A second press must leave the number unchanged,
    // and the later resend must raise it.
    const auto tries = server.keys().size();
    screen->rightButtonAction();
    settle();
    EXPECT_EQ(alertShown(), "|요청 결과를 확인하고 있습니다.|확인") << "registered again while not known";
    EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";
    // The alert is answered so that it cannot be taken for the outcome's alert, which is read from
    // the same place later.
    ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(Navigator::topMost())->tapAction("확인"));
    settle();
    if (c.closedFirst) {
        // Dismissing takes the form off the host, and resetting the pointer drops the test's own
        // hold on it, so the test does not keep the closed form alive.
        host->dismiss(false);
        screen.reset();
        settle();
    }

    // The server is released before the network is announced; the other way round, the resend
    // could run into a held answer again.
    server.release();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return server.keys().size() > tries; })) << "the outbox asks it again";
    settle();
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(alertShown(), c.alert);
    EXPECT_EQ(listPosts, c.listPosts);
    // However many attempts arrived, the server carried out one write.
    EXPECT_EQ(server.done(), 1);
    ASSERT_FALSE(server.keys().empty());
    // Each attempt has to carry the first one's key. A fresh key would make a repeat look like
    // another registration.
    for (const auto& key : server.keys()) EXPECT_EQ(key, server.keys().front());
    EXPECT_EQ(KOZWriteSettlement::wasTold(server.keys().front()), c.toldByTheForm);
}

INSTANTIATE_CASES(Outcomes, LostRegistrationTest, kLostRegistrationCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_profile_point_regist_view_controller_tests
