#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/app/routes/NavigationMap.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/request/core/KOZNetManager.h"

#include <algorithm>

using app_test::clientRecord;
using app_test::ok;

// The entries once the application runs: routes registered, the main
// window showing the tab bar.
// A payment page that keeps the returns it is handed instead of sending
// them on.
class RecordingPaymentPage : public KOZWebViewController {
public:
    std::vector<std::string> bankPayResults;
    std::vector<std::string> ispPayResults;
    // Neither override calls the base class, so a return ends here and the strings can be compared
    // exactly as they were handed over.
    void requestBankPayResult(const std::string& bodyString) override { bankPayResults.push_back(bodyString); }
    void requestIspPayResult(const std::string& urlString) override { ispPayResults.push_back(urlString); }
};

class EntryTest : public AppDelegateTest {
protected:
    void SetUp() override {
        // The base class goes first, because the steps after it work on the delegate and the
        // navigator it provides.
        AppDelegateTest::SetUp();
        NavigationMap::initialize(navigator());
        delegate->customSettings();
        // Cleared last, so that calls recorded while the settings were applied do not enter the
        // count that facebookAsked() takes.
        LaunchServices::resetForTesting();
    }

    // Gives the class name of the first screen in the navigation controller presented over the tab
    // bar. The result is also empty when something other than a navigation controller is
    // presented, or when its stack is empty.
    std::string presentedRoot() const {
        auto presented = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
        if (!presented || presented->viewControllers().empty()) return "";
        return ext::runtimeClassName(*presented->viewControllers().front());
    }

    // Counts how often the Facebook library was asked about a URL, whether or not it claimed it.
    int facebookAsked() const {
        const auto& calls = LaunchServices::calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "FBSDKApplicationDelegate.openURL"));
    }
};

// Who takes an opened URL: attribution always first, then the Naver return
// (any letter case), then Facebook, then the navigator.
struct OpenCase {
    const char* name;
    const char* url;
    // Decides between opening a link at once and keeping it in deferredDeeplinkURL.
    bool tokenStored;
    bool naverReceived;
    int facebookAsked;
    const char* presented;  // root of the screen presented, "" for none
    bool deferred;
};

// GoogleTest finds this function by the type of its argument and uses it in messages, so a failing
// row is shown by its name.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class URLEntry : public EntryTest, public WithCase<OpenCase> {};

CASE_TEST(URLEntry, EveryURLReachesItsOneHandler) {
    const OpenCase& c = GetParam();
    // Has to happen before the URL is opened, because the delegate decides during that call
    // whether the link must wait.
    if (c.tokenStored) KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));
    auto url = URL::fromString(c.url);
    ASSERT_TRUE(url);
    // The answer is true in every row, even for a link that opens nothing or has to wait. It does
    // not tell whether a screen appeared.
    EXPECT_TRUE(delegate->openURL(*url));
    // Attribution sees the URL exactly once, whoever handles it afterwards.
    ASSERT_EQ(AppsFlyerTracker::sharedTracker().openedURLsForTesting().size(), 1u);
    auto naver = NaverThirdPartyLoginConnection::getSharedInstance();
    EXPECT_EQ(!naver->receivedURLsForTesting().empty(), c.naverReceived);
    EXPECT_EQ(facebookAsked(), c.facebookAsked);
    EXPECT_EQ(presentedRoot(), c.presented);
    EXPECT_EQ(delegate->deferredDeeplinkURL.has_value(), c.deferred);
}

INSTANTIATE_CASES(
    Cases, URLEntry,
    {
        OpenCase{"NaverReturnInAnyCase", "KozNaver://thirdPartyLoginResult?code=0", true, true, 0, "", false},
        OpenCase{"FacebookClaimsItsOwn", "fb123456://authorize", true, false, 1, "", false},
        OpenCase{"LinkWithTokenOpensAtOnce", "koz://offers/12", true, false, 1, "KOZNewOfferDetailViewController",
                 false},
        OpenCase{"LinkWithoutTokenWaits", "koz://offers/12", false, false, 1, "", true},
        OpenCase{"UnknownLinkOpensNothing", "koz://nowhere/1", true, false, 1, "", false},
        OpenCase{"PathValueCannotLeaveItsPlace", "koz://rooms/..%2F..", true, false, 1, "", false}},
    [](const auto& info) { return std::string(info.param.name); });

// Receive codes that end the Naver login: a retry toast for 7, 10 and 11.
TEST_F(EntryTest, NaverReceiveCodesThatFailShowTheRetryToastWhereAsked) {
    for (std::uint32_t code : {0u, 2u, 7u}) {
        SCOPED_TRACE(code);
        // Removes the toast of the previous pass, so that whatever is current below belongs to
        // this code.
        ToastCenter::default_().cancelAll();
        // Opening the return URL makes the delegate act on this code, so it must be set first.
        NaverThirdPartyLoginConnection::getSharedInstance()->setReceiveCodeForTesting(code);
        EXPECT_TRUE(delegate->openURL(*URL::fromString("koznaver://result")));
        auto toast = ToastCenter::default_().currentToast();
        // No toast and a toast without text both compare as nullopt. Of the codes tried here only
        // 7 may show the message.
        EXPECT_EQ(toast ? toast->text() : std::nullopt,
                  code == 7 ? std::optional<std::string>("다시 시도해주세요.") : std::nullopt);
    }
}

// Two links before the registration: only the last one waits.
TEST_F(EntryTest, TheLastLinkBeforeRegistrationWins) {
    // No token is stored in this test, so both links have to wait. There is one place for a
    // waiting link, and the second replaces the first.
    delegate->handleOpenURL(*URL::fromString("koz://offers/1"));
    delegate->handleOpenURL(*URL::fromString("koz://offers/2"));
    ASSERT_TRUE(delegate->deferredDeeplinkURL);
    EXPECT_EQ(delegate->deferredDeeplinkURL->absoluteString(), "koz://offers/2");
}

// A payment application's return reaches only the in-app web view on top of
// the selected tab, and only while it waits for one.
TEST_F(EntryTest, PaymentReturnsGoOnlyToAWaitingPaymentPage) {
    auto web = std::make_shared<RecordingPaymentPage>();
    auto stack = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    ASSERT_TRUE(stack);
    // The page must be on top of the selected tab's stack, which is where the delegate looks for
    // it.
    stack->pushViewController(web, false);
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));

    // isPurchasing has not been set yet, so the return is dropped even though the page is on top.
    delegate->openURL(*URL::fromString("koz://pay?bankpaycode=000&x=1"));
    EXPECT_TRUE(web->bankPayResults.empty()) << "not waiting: dropped";

    web->isPurchasing = true;
    // The host alone would mean a cancelled card payment, but the bankpaycode in the query takes
    // precedence. The page receives the whole query, "bankpaycode=000&x=1", and not just the code.
    delegate->openURL(*URL::fromString("koz://ISPCancel?bankpaycode=000&x=1"));
    EXPECT_EQ(web->bankPayResults, (std::vector<std::string>{"bankpaycode=000&x=1"})) << "bank transfer wins";

    // Only the inner URL is handed on, from https to the end and with its own query "?a=1". The
    // ispResult=1 before it is not part of what the page gets.
    delegate->openURL(*URL::fromString("koz://card?ispResult=1&next=https://pay.example.com/r?a=1"));
    EXPECT_EQ(web->ispPayResults, (std::vector<std::string>{"https://pay.example.com/r?a=1"}));

    // The query would fit a bank transfer, but the scheme is not koz. The count stays at the one
    // result from before.
    delegate->openURL(*URL::fromString("other://x?bankpaycode=1"));
    EXPECT_EQ(web->bankPayResults.size(), 1u) << "another scheme is never a payment return";
}

// The booking pages are presented over the tab bar, each in its own
// navigation controller: their returns reach them there.
TEST_F(EntryTest, APaymentReturnReachesABookingPagePresentedOverTheTabs) {
    auto stack = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    ASSERT_TRUE(stack);
    auto options = std::make_shared<UIViewController>();
    // Builds two levels: the options screen in a navigation controller over the tab, and the
    // payment page in another one over the options. The delegate has to follow both presentations
    // to find the page, since looking at the tab's own stack would miss it.
    stack->topViewController()->present(std::make_shared<UINavigationController>(options), false);
    auto web = std::make_shared<RecordingPaymentPage>();
    web->isPurchasing = true;
    options->present(std::make_shared<UINavigationController>(web), false);

    delegate->openURL(*URL::fromString("koz://pay?bankpaycode=000"));
    EXPECT_EQ(web->bankPayResults, (std::vector<std::string>{"bankpaycode=000"}));
}

// The card application's cancel closes the waiting payment page, whatever
// letter case its host arrives in; it is never forwarded as a result.
TEST_F(EntryTest, ACancelledCardPaymentClosesThePaymentPage) {
    // The two links differ only in the letter case of the host, and both must count as a cancel.
    for (const char* link : {"koz://ISPCancel?ispResult=0&next=https://pay.example.com/r",
                             "koz://ispcancel?ispResult=0&next=https://pay.example.com/r"}) {
        SCOPED_TRACE(link);
        // Each pass needs a new page, because the previous one was closed by the cancel.
        auto web = std::make_shared<RecordingPaymentPage>();
        web->isPurchasing = true;
        auto stack = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
        ASSERT_TRUE(stack);
        // This time the page is presented directly, without a navigation controller around it, so
        // the search for the page must also cope with that.
        stack->present(web, false);
        // Makes sure the page is really up first. Otherwise the null check at the end would pass
        // without anything having been closed.
        ASSERT_EQ(stack->presentedViewController(), web);

        delegate->openURL(*URL::fromString(link));
        // Lets work queued on the main loop finish before the presentation is checked.
        RunLoop::main().drain();
        EXPECT_TRUE(web->ispPayResults.empty()) << "a cancel is no result";
        EXPECT_EQ(stack->presentedViewController(), nullptr) << "the payment page is closed";
    }
}

// The install's deferred deep link opens once, on the first launch only.
TEST_F(EntryTest, ConversionDataOpensTheDeferredLinkOnceOnTheFirstLaunch) {
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));
    // The delegate follows install data only when the launch count is 1.
    KOZUserDefault::setInteger(KOZKeys::launchCount, 1);
    const Variant::Map data{{"af_status", Variant("Non-organic")}, {"af_sub1", Variant("koz%3A%2F%2Foffers%2F123")}};
    delegate->onConversionDataReceived(data);
    EXPECT_EQ(presentedRoot(), "") << "opened after the callback returns";
    RunLoop::main().drain();
    EXPECT_EQ(presentedRoot(), "KOZNewOfferDetailViewController");
    // The first screen has to go, or it would still be found by presentedRoot() and hide whether
    // the second callback opened one.
    tabs->dismiss(false);
    RunLoop::main().drain();
    delegate->onConversionDataReceived(data);
    RunLoop::main().drain();
    EXPECT_EQ(presentedRoot(), "") << "a second callback opens nothing";
}

TEST_F(EntryTest, ConversionDataNeedsATextStatusAndTheFirstLaunch) {
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));
    KOZUserDefault::setInteger(KOZKeys::launchCount, 1);
    // Token and launch count are both right here, so the numeric status is what stops the link.
    delegate->onConversionDataReceived({{"af_status", Variant(1)}, {"af_sub1", Variant("koz://offers/1")}});
    RunLoop::main().drain();
    EXPECT_EQ(presentedRoot(), "");
    // The callback is marked as received although nothing was opened.
    EXPECT_TRUE(delegate->isOnConversionDataReceived);

    // A new delegate is needed, because the first one has already had its callback and would open
    // nothing for that reason alone. With a text status this time, the launch count of 2 is what
    // is put to the test.
    auto later = std::make_shared<AppDelegate>();
    KOZUserDefault::setInteger(KOZKeys::launchCount, 2);
    later->onConversionDataReceived({{"af_status", Variant("x")}, {"af_sub1", Variant("koz://offers/1")}});
    RunLoop::main().drain();
    EXPECT_EQ(presentedRoot(), "");
}

// ---- Push --------------------------------------------------------------------------------

// Where a push's link goes, by the application's state and sign-in.
struct PushCase {
    const char* name;
    UIApplicationState state;
    Variant::Map payload;
    // The answer expected by the platform's handler. newData means that the push's link was passed
    // on for opening, not that a screen appeared: the row with an outside link expects newData and
    // no screen.
    UIBackgroundFetchResult result;
    const char* presented;
    bool banner;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class PushRouting : public EntryTest, public WithCase<PushCase> {};

CASE_TEST(PushRouting, ThePayloadIsOpenedOrBanneredByState) {
    const PushCase& c = GetParam();
    // With both a client and a signed-in user the link can be opened during the call itself.
    // Without a client the authentication would be restored first and the check on the screen
    // would come too early.
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T"})")));
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":1})")));
    UIApplication::shared().simulateState(c.state);
    // Collected in a list and not in a single variable, so that a second call of the handler would
    // be noticed.
    std::vector<UIBackgroundFetchResult> results;
    delegate->didReceiveRemoteNotification(c.payload, [&](UIBackgroundFetchResult r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 1u) << "the platform's handler is called exactly once";
    EXPECT_EQ(results.front(), c.result);
    EXPECT_EQ(presentedRoot(), c.presented);
    EXPECT_EQ(delegate->noticeViewController->isShowing(), c.banner);
}

// The link is read from "path" inside "aps". The row WithoutAps has a path at the top level, and
// that one is not used.
const Variant::Map kOfferPush{{"aps", Variant(Variant::Map{{"alert", Variant("특가!")}, {"path", Variant("koz://offers/12")}})}};

INSTANTIATE_CASES(
    Cases, PushRouting,
    {
        PushCase{"OpenedFromTheLockScreen", UIApplicationState::inactive, kOfferPush, UIBackgroundFetchResult::newData,
                 "KOZNewOfferDetailViewController", false},
        PushCase{"InTheBackground", UIApplicationState::background, kOfferPush, UIBackgroundFetchResult::newData,
                 "KOZNewOfferDetailViewController", false},
        PushCase{"InFrontShowsTheBanner", UIApplicationState::active, kOfferPush, UIBackgroundFetchResult::noData, "",
                 true},
        PushCase{"WithoutPath", UIApplicationState::inactive, Variant::Map{{"aps", Variant(Variant::Map{})}},
                 UIBackgroundFetchResult::noData, "", false},
        PushCase{"WithoutAps", UIApplicationState::inactive, Variant::Map{{"path", Variant("koz://offers/1")}},
                 UIBackgroundFetchResult::noData, "", false},
        PushCase{"OutsideLinkOpensNothing", UIApplicationState::inactive,
                 Variant::Map{{"aps", Variant(Variant::Map{{"path", Variant("https://elsewhere.example/offers/1")}})}},
                 UIBackgroundFetchResult::newData, "", false},
        PushCase{"LinkWithoutHostOpensNothing", UIApplicationState::background,
                 Variant::Map{{"aps", Variant(Variant::Map{{"path", Variant("koz:offers")}})}},
                 UIBackgroundFetchResult::newData, "", false},
        PushCase{"UnknownHostShowsNoBanner", UIApplicationState::active,
                 Variant::Map{{"aps", Variant(Variant::Map{{"path", Variant("koz://elsewhere/1")}})}},
                 UIBackgroundFetchResult::noData, "", false}},
    [](const auto& info) { return std::string(info.param.name); });

// The banner opens its link only when tapped.
TEST_F(EntryTest, TheBannerOpensItsLinkWhenTapped) {
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T"})")));
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":1})")));
    // A null completion handler is passed here, so the delegate has to manage without one.
    delegate->didReceiveRemoteNotification(kOfferPush, nullptr);
    // Showing the banner alone must not open anything. The screen may appear only after the tap.
    EXPECT_EQ(presentedRoot(), "");
    delegate->noticeViewController->tapped();
    EXPECT_EQ(presentedRoot(), "KOZNewOfferDetailViewController");
}

// A push opened while no API client is set restores the authentication
// first, then opens the link whatever the answer.
TEST_F(EntryTest, APushWithoutClientRestoresTheAuthenticationFirst) {
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));
    // The reply must be ready before the push arrives, since the push itself starts this request.
    apiServer().setReply("GET /v2/auth", ok(clientRecord("restored")));
    UIApplication::shared().simulateState(UIApplicationState::inactive);
    delegate->didReceiveRemoteNotification(kOfferPush, nullptr);
    // The request is still under way at this point, so the link has to be held until the reply has
    // come in.
    EXPECT_EQ(presentedRoot(), "");
    ASSERT_TRUE(runMainUntil([&] { return !presentedRoot().empty(); }));
    EXPECT_EQ(presentedRoot(), "KOZNewOfferDetailViewController");
    // Checks that the restored sign-in does not send the user to the tutorial.
    EXPECT_FALSE(shouldUseTutorial());
}

// Device tokens: the first of a run is stored and uploaded when nothing is
// stored or the API's record differs; a second token of the run is ignored.
TEST_F(EntryTest, TheDeviceTokenIsUploadedWhenTheApiDoesNotHaveIt) {
    // Becomes the text "ab01ff": lower case, with two digits for each byte. The middle byte 01 is
    // there to show that its leading zero is kept.
    const Data token{0xAB, 0x01, 0xFF};
    // The API's record already equals the token, so the missing stored value is the only reason
    // left for an upload.
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T","push_token":"ab01ff"})")));
    delegate->didRegisterForRemoteNotificationsWithDeviceToken(token);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::pushToken), "ab01ff");
    ASSERT_TRUE(waitForRequests(1)) << "nothing stored: uploaded even though the API has it";
    EXPECT_EQ(apiServer().requests()[0].method + " " + apiServer().requests()[0].path, "PUT /v2/auth");
    EXPECT_EQ(apiServer().requests()[0].form.at("push_token"), "ab01ff");

    // The same delegate, so the same run. Neither the stored text nor the number of requests may
    // change.
    delegate->didRegisterForRemoteNotificationsWithDeviceToken(Data{0x01});
    // Gives an unwanted upload the time to arrive. Without this wait the count could be checked
    // before the request was made.
    settleRequestsForTesting();
    EXPECT_EQ(apiServer().requests().size(), 1u) << "a second token of the run is ignored";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::pushToken), "ab01ff");

    apiServer().reset();
    // A new delegate stands for a new run, because the delegate itself remembers that it has had a
    // token. The stored token is kept in the user defaults and survives into this part.
    auto nextRun = std::make_shared<AppDelegate>();
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T","push_token":"old"})")));
    nextRun->didRegisterForRemoteNotificationsWithDeviceToken(token);
    ASSERT_TRUE(waitForRequests(1)) << "stored, but the API's record differs: uploaded again";

    apiServer().reset();
    // Here the stored token and the API's record both match, so no request may follow.
    auto thirdRun = std::make_shared<AppDelegate>();
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T","push_token":"ab01ff"})")));
    thirdRun->didRegisterForRemoteNotificationsWithDeviceToken(token);
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
}

// The device token never reaches the log; the settings callback only logs;
// the banner test asks the banner to show an empty payload, which has no
// link to show.
TEST_F(EntryTest, TokensStayOutOfTheLogAndTheSettingsCallbackOnlyLogs) {
    ScopedKOZLogCapture capture;
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T","push_token":"c0ffee"})")));
    // These bytes read c0ffee42 as text. That contains the API's record c0ffee, so one search
    // below covers both tokens.
    delegate->didRegisterForRemoteNotificationsWithDeviceToken(Data{0xC0, 0xFF, 0xEE, 0x42});
    delegate->didRegister(UIUserNotificationSettings{true, true, true});
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find("c0ffee"), std::string::npos) << line;
    }
    // The settings callback was the last call, so its line must be the last one in the log. The
    // brackets and quotes are part of the logged text.
    EXPECT_EQ(capture.lines().back(), R"(["didRegisterUserNotificationSettings"])");

    // A payload without a link leaves the banner hidden and its URL unset.
    delegate->showNotificationsViewTest();
    EXPECT_FALSE(delegate->noticeViewController->isShowing());
    EXPECT_FALSE(delegate->noticeViewController->url());
}

// A token's length is part of the token: the token lines say whether one is
// there, and nothing of it.
TEST_F(EntryTest, TokenLinesSayWhetherATokenIsThereAndNotItsLength) {
    ScopedKOZLogCapture capture;
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T0KEN-4711","push_token":"c0ffee"})")));
    // Removed so that both wordings occur: the client's token is set while the local one is not.
    KOZUserDefault::removeValue(KOZKeys::token);
    // The token lines come from two places, the automatic login and the registration callback, so
    // both have to run before the log is searched.
    delegate->automaticLoginProcess();
    delegate->didRegisterForRemoteNotificationsWithDeviceToken(Data{0xC0, 0xFF, 0xEE, 0x42});
    const auto& lines = capture.lines();
    // Each line must match as a whole, so nothing such as a length or a part of the token can
    // follow the words "is set".
    for (const char* shown : {R"(["********* apiClient.token is set"])", R"(["********* local token is not set"])",
                              R"(["********* apiClient.pushToken is set"])", R"(["********* deviceToken is set"])",
                              R"(["APNS registration OK in didRegisterForRemoteNotificationsWithDeviceToken. deviceToken is set"])"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown << "\n"
                                                                              << ::testing::PrintToString(lines);
    }
    // No value stood after a token's name for the log to mask.
    for (const auto& line : lines) EXPECT_EQ(line.find("<redacted>"), std::string::npos) << line;
}

// Links, payment returns, pushes and install data are outside data: what
// they carry reaches the log only as the redaction shows it, whichever
// writer logs them (the delegate, the navigator, the requests they start).
TEST_F(EntryTest, OpenedLinksReachTheLogRedacted) {
    ScopedKOZLogCapture capture;
    auto web = std::make_shared<RecordingPaymentPage>();
    auto stack = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    ASSERT_TRUE(stack);
    stack->pushViewController(web, false);
    // With a token and a client in place the links are opened at once and not deferred, so the
    // screens behind them run and log as well.
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T"})")));
    // Without this the two payment returns would be dropped before their contents were handled.
    web->isPurchasing = true;
    delegate->openURL(*URL::fromString("koz://card?ispResult=https://pay.example/isp?card=SECRETCARD"));
    web->bankPayUrlString = "https://bank.example.com/result";
    delegate->openURL(*URL::fromString("koz://pay?bankpaycode=SECRETBANK&card_number=SECRETNUMBER"));
    // The private values come in different shapes: a plain query value, values inside a
    // percent-encoded inner URL, a mail address, coordinates, and a search text in encoded UTF-8.
    for (const char* link : {
             "koz://coupons?code=SECRETCOUPON",
             "koz://signup?invite_friend_code=SECRETINVITE",
             "koz://web?url=https%3A%2F%2Fweb.example%2Fp%3Faccess_token%3DSECRETTOKEN%26password%3DSECRETPW",
             "koz://web?url=https://web.example/p?user=SECRET@mail.example",
             "koz://offers?lat=37.5665&lng=126.978",
             "koz://search?q=%EC%84%9C%EC%9A%B8",
         }) {
        auto url = URL::fromString(link);
        ASSERT_TRUE(url) << link;
        delegate->openURL(*url);
    }
    // When inactive, the push opens its link directly instead of showing a banner, so the
    // navigator handles this link too.
    UIApplication::shared().simulateState(UIApplicationState::inactive);
    delegate->didReceiveRemoteNotification(
        Variant::Map{{"aps", Variant(Variant::Map{{"path", Variant("koz://coupons?code=SECRETPUSH")}})}}, nullptr);
    // Install data is followed on the first launch only, so the count is set to 1 to get its link
    // opened and logged.
    KOZUserDefault::setInteger(KOZKeys::launchCount, 1);
    delegate->onConversionDataReceived(
        {{"af_status", Variant("Non-organic")}, {"af_sub1", Variant("koz%3A%2F%2Fcoupons%3Fcode%3DSECRETAF")}});
    // The requests the opened screens started end here, not in the next test.
    settleNetwork(10.0);

    // The search below would pass on an empty log, so there must be lines to search.
    ASSERT_FALSE(capture.lines().empty());
    for (const auto& line : capture.lines()) {
        // Every planted value begins with SECRET, so one word finds them all. The coordinates are
        // listed by themselves, and the search text is looked for both encoded (%EC) and decoded.
        for (const char* secret : {"SECRET", "37.5665", "126.978", "%EC", "서울"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    // Shows that the links were logged with their values masked and not simply left out: the
    // address and the key stay readable, and **** stands in the place of the value.
    const auto& lines = capture.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"x(["installData in handleOpen : koz://coupons?code=****"])x"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"x(["urlKeyString :https://pay.example/isp?card=****"])x"),
              lines.end());
}
