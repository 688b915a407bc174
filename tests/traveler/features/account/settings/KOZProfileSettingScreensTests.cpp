/*
 * Drives the account settings screen, and the name and password screens it opens, through
 * simulated taps and typing against scripted server replies. The checks read what comes out: the
 * screen on top, alerts, toasts, analytics events, request bodies and the signed-in user. One base
 * fixture turns a section and row into a tap and names whatever opened; the logout, name and
 * password fixtures build on it, each with an opener that must run first because it fills the
 * pointer the other helpers use. The table-driven tests join such a fixture with a row of cases.
 * Tests of lost answers shorten the client time-out, withhold replies, then settle the write and
 * check that it was done only once.
 */
#include "tests/traveler/features/account/settings/SettingsTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/features/account/KOZVerifyEmailViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingNameViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingPasswordViewController.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_setting_screens_tests {

namespace {

using namespace settings_test;

// What the settings screen shows over itself or pushed: "presented X",
// "pushed X", or "".
class SettingsScreenTest : public SettingsTest {
protected:
    // A presented screen wins over a pushed one, so anything pushed beneath it goes unreported.
    // The empty string means the settings screen itself is on top.
    std::string opened() const {
        if (auto presented = settings->presentedViewController()) return "presented " + describeScreen(presented);
        auto top = navigation->topViewController();
        return top == settings ? "" : "pushed " + describeScreen(top);
    }
    // A navigation stack is described by its root, so the name screen reads "name" although it is
    // presented inside a stack. For an empty stack the root is null, every cast fails, and
    // sceneName is given the outer controller.
    static std::string describeScreen(const std::shared_ptr<UIViewController>& shown) {
        auto first = shown;
        if (auto stack = std::dynamic_pointer_cast<UINavigationController>(shown))
            first = stack->viewControllers().empty() ? nullptr : stack->viewControllers().front();
        if (std::dynamic_pointer_cast<KOZProfileSettingNameViewController>(first)) return "name";
        if (std::dynamic_pointer_cast<KOZProfileSettingPasswordViewController>(first)) return "password";
        if (std::dynamic_pointer_cast<KOZVerifyEmailViewController>(first)) return "emailVerification";
        // The text carries the screen's mode and where it was entered from, so a case can tell
        // them apart: an unverified phone opened from settings reads "phoneVerification verify
        // fromSettings".
        if (auto phone = std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(first))
            return std::string("phoneVerification ") +
                   (phone->type == KOZVerifyInputPhoneNumberViewController::ViewType::verify ? "verify" : "modify") +
                   (phone->isEnteredFromProfileSetting ? " fromSettings" : "");
        return sceneName(shown);
    }
    // IndexPath takes the row first and the section second, the reverse of this helper:
    // tapSetting(3, 1) selects IndexPath(1, 3).
    void tapSetting(int section, int index) { (void)settingsTable()->userSelectRow(IndexPath(index, section)); }
};

// ---- routing -------------------------------------------------------------------------

struct RouteCase {
    const char* name;
    // Signed in before the screen opens, so the rows are built for this user.
    SettingsUser user;
    int section;
    int row;
    const char* event;  // "" when none
    // Compared whole with opened(), including its "presented " or "pushed " prefix; "" means the
    // settings screen must still be on top.
    const char* opens;
};

// Both flags are set so one user serves the phone and the email cases, where only verification
// changes what opens.
SettingsUser verifiedUser() {
    SettingsUser user;
    user.phoneVerified = true;
    user.emailVerified = true;
    return user;
}

// The event depends on the row alone, not on the user: the phone row posts the same click for both
// users and only the mode of the opened screen differs. A verified email still posts its click
// although nothing opens.
const RouteCase kRouteCases[] = {
    {"NameRowPresentsTheNameScreen", SettingsUser{}, 0, 0, "click_changename", "presented name"},
    {"PhoneRowVerifiesAnUnverifiedPhone", SettingsUser{}, 0, 1, "click_verifyphone",
     "presented phoneVerification verify fromSettings"},
    {"PhoneRowModifiesAVerifiedPhone", verifiedUser(), 0, 1, "click_verifyphone",
     "presented phoneVerification modify fromSettings"},
    {"EmailRowVerifiesAnUnverifiedAddress", SettingsUser{}, 0, 2, "click_verifiemail", "presented emailVerification"},
    {"EmailRowOfAVerifiedAddressOpensNothing", verifiedUser(), 0, 2, "click_verifiemail", ""},
    {"PasswordRowPresentsTheSheet", SettingsUser{}, 0, 3, "click_changepassword", "presented password"},
    {"UserBandDoesNothing", SettingsUser{}, 0, 4, "", ""},
    {"FacebookRowDoesNothing", SettingsUser{}, 1, 0, "", ""},
    {"NaverRowDoesNothing", SettingsUser{}, 1, 1, "", ""},
    {"AlarmBandOpensTheNotificationSettings", SettingsUser{}, 2, 0, "click_notificationsetting",
     "pushed KOZProfileSettingNotificationViewController"},
    {"AlarmRowOpensTheNotificationSettings", SettingsUser{}, 2, 1, "click_notificationsetting",
     "pushed KOZProfileSettingNotificationViewController"},
};

class SettingsRouteTest : public SettingsScreenTest, public WithCase<RouteCase> {};

CASE_TEST(SettingsRouteTest, ATapPostsItsEventAndOpensWhatIsBehindIt) {
    const auto& param = GetParam();
    openSettings(param.user);
    tapSetting(param.section, param.row);
    // Lets work queued on the main loop by the tap run before the events and the top screen are
    // read.
    RunLoop::main().drain();
    // The case's event gains the screen suffix, so "click_changename" becomes "click_changename
    // firebase_screen=profile_setting". An empty event gives an empty list, which makes a row that
    // should do nothing fail if it posts anything.
    const std::vector<std::string> expected =
        *param.event ? std::vector<std::string>{std::string(param.event) + " firebase_screen=profile_setting"}
                     : std::vector<std::string>{};
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(opened(), param.opens);
    // Opening a screen must not talk to the server by itself; requests belong to a later confirm.
    EXPECT_TRUE(apiServer().requests().empty());
}

INSTANTIATE_CASES(Rows, SettingsRouteTest, kRouteCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreenTest, WithNobodySignedInATapOnlyDeselects) {
    openSettings();
    // The user goes away after the screen is built, so the taps below land on rows that still
    // exist. With a user signed in, the first would present the name screen and the second would
    // log out.
    setLoginUser(nullptr);
    tapSetting(0, 0);
    tapSetting(3, 1);
    RunLoop::main().drain();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(opened(), "");
    EXPECT_TRUE(apiServer().requests().empty());
}

// Row 4 has no inset, while rows 0, 1 and 3 have 16 points. Row 1 is read in two different
// sections to show that the section plays no part.
TEST_F(SettingsScreenTest, SeparatorInsetsFollowTheRowIndexAlone) {
    openSettings();
    auto table = settingsTable();
    for (auto [section, row, left] : {std::tuple{0, 0, 16.0}, std::tuple{0, 3, 16.0}, std::tuple{0, 4, 0.0},
                                      std::tuple{1, 1, 16.0}, std::tuple{3, 1, 16.0}}) {
        auto cell = table->cellForRow(IndexPath(row, section));
        ASSERT_TRUE(cell) << section << "." << row;
        EXPECT_EQ(cell->separatorInset.left, left) << section << "." << row;
    }
}

TEST_F(SettingsScreenTest, AChangedUserShowsOnTheAccountServicesNoticeAndTheScreenNamesItself) {
    openSettings();
    // Called directly to trigger the screen view. That is recorded apart from the click events, so
    // events() must stay empty while sentScreenViews() gains the screen's name.
    settings->viewDidAppear(false);
    EXPECT_EQ(events(), std::vector<std::string>{});
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"profile_setting"});
    SettingsUser renamed;
    // The phone is stored as JSON text with a numeric country code and a string number; the row
    // joins them, so 82 and "010" show as "+82-010".
    renamed.phone = R"({"icc": 82, "number": "010"})";
    signInAs(renamed);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPutUsers);
    EXPECT_EQ(row(0, 1)->detailTextAttributedString->string(), "+82-010");
}

// ---- logout --------------------------------------------------------------------------

class LogoutTest : public SettingsScreenTest {
protected:
    // Puts the settings stack in a tab bar beside one plain scene. Two tabs make the
    // itemsEnabled() lists two entries long, the first being the tab that holds the settings.
    void openInTabs() {
        openSettings();
        tabs = window.showInTabs({navigation, std::make_shared<SceneStandIn>("other")});
        RunLoop::main().drain();
    }
    std::vector<bool> itemsEnabled() const {
        std::vector<bool> enabled;
        for (const auto& item : tabs->tabBar()->items()) enabled.push_back(item->isEnabled);
        return enabled;
    }
    // The fixture lets go of its own reference before the base class tears down the rest.
    void TearDown() override {
        tabs.reset();
        SettingsScreenTest::TearDown();
    }
    // Null until openInTabs() has run; itemsEnabled() dereferences it without a check.
    std::shared_ptr<UITabBarController> tabs;
};

struct LogoutCase {
    const char* name;
    int status;
    bool signedOut;
    const char* toast;  // "" when the profile tab's own
    // True when the stack has popped to the profile tab's root screen, false when the settings
    // screen must still be on top.
    bool backOnTheTab;
};

class LogoutOutcomeTest : public LogoutTest, public WithCase<LogoutCase> {};

CASE_TEST(LogoutOutcomeTest, EveryOutcomeRestoresTheTabsAndTheScreen) {
    const auto& param = GetParam();
    openInTabs();
    // The refusal carries its own message, "실패", which differs from the toast the case expects.
    // The screen must therefore show its own wording rather than the server's.
    apiServer().setReply("DELETE /v2/users/session", param.status == 200
                                                         ? auth_test::reply(200, auth_test::record("client"))
                                                         : auth_test::reply(param.status, "{}", 0, "실패"));
    tapSetting(3, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"click_logout firebase_screen=profile_setting"});
    // Read before the main loop runs again, so the tap itself must lock the view and both tab
    // items. A lock applied later would leave room for a second tap.
    EXPECT_FALSE(settings->view()->isUserInteractionEnabled());
    EXPECT_EQ(itemsEnabled(), (std::vector<bool>{false, false}));
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"DELETE /v2/users/session"});
    // The view accepting touches again is the sign that the logout has ended, whichever way it
    // went; the drain after it lets the remaining interface work finish.
    ASSERT_TRUE(runMainUntil([&] { return settings->view()->isUserInteractionEnabled(); }, 3));
    RunLoop::main().drain();
    EXPECT_EQ(itemsEnabled(), (std::vector<bool>{true, true}));
    EXPECT_EQ(isLogin(), !param.signedOut);
    EXPECT_EQ(navigation->topViewController() == screen, param.backOnTheTab);
    // An empty toast in the case means no check is made, because the profile tab may show one of
    // its own.
    if (*param.toast) {
        EXPECT_EQ(toastText(), std::string(param.toast));
    }
    // An alert may or may not be left on top; if there is one, it is closed so it does not outlast
    // the test.
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
}

INSTANTIATE_CASES(Answers, LogoutOutcomeTest,
                  {LogoutCase{"Success", 200, true, "", true},
                   LogoutCase{"Refused", 409, false, "로그아웃을 실패했습니다.", false}},
                  [](const auto& info) { return std::string(info.param.name); });

// A logout whose answers were all lost: the screen and the tabs come back,
// it is said not known yet and never failed, and the traveller stays signed
// in; once it is settled done (or, with no key to hear of, asked again once
// the network answers) the phone signs out and the screen returns to the
// profile tab, with no failure said.
TEST_F(LogoutTest, ALogoutLostOnEveryTryIsNotKnownYetThenSignsOutOnceSettled) {
    // The account service hears settled log-outs from its first stored
    // record; this sign-in stored none, so the test starts the hearing
    // itself rather than rely on a test before it.
    KOZAuthManager::hearSettledLogouts();
    openInTabs();
    ShortClientTimeout quick;
    // Each send of the logout goes unanswered until answerAgain() is called, so the caller uses up
    // its retries and cannot tell whether the server acted.
    LostAnswers network({{"DELETE /v2/users/session", auth_test::reply(200, auth_test::record("client"))}});
    tapSetting(3, 1);
    ASSERT_TRUE(runMainUntil([&] { return settings->view()->isUserInteractionEnabled(); }));
    RunLoop::main().drain();
    EXPECT_EQ(itemsEnabled(), (std::vector<bool>{true, true}));
    EXPECT_EQ(toastText(), std::optional<std::string>(kUnconfirmedWriteMessage));
    EXPECT_TRUE(isLogin());
    // The first send plus each of the caller's retries, all spent before the screen unlocks.
    EXPECT_EQ(network.tries("DELETE /v2/users/session"), 1 + kCallerRetries);
    // Removes the not-known-yet toast, so the last check reads what settling shows rather than
    // this earlier message.
    ToastCenter::default_().cancelAll();

    // Must come before the two notices below: a handler that asks the server again on hearing them
    // needs an answer this time.
    network.answerAgain();
    // The settled write is recognised by its key, taken here from the first try of this same
    // logout.
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::writeSettled, nullptr,
        {{"key", Variant(network.keys("DELETE /v2/users/session").front())}, {"outcome", Variant("done")}});
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return !isLogin(); }));
    settle();
    EXPECT_EQ(navigation->topViewController(), screen) << "back on the profile tab";
    EXPECT_NE(toastText(), std::optional<std::string>("로그아웃을 실패했습니다."));
}

TEST_F(LogoutTest, TheBandAboveLogoutLogsOutTooAndNothingStoredStillRestoresEverything) {
    openInTabs();
    // With no stored token the logout fails before any request is made. It must still take the
    // failure path, which unlocks the view and the tabs and shows the toast.
    KOZUserDefault::removeValue(KOZKeys::token);
    tapSetting(3, 0);
    RunLoop::main().drain();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(settings->view()->isUserInteractionEnabled());
    EXPECT_EQ(itemsEnabled(), (std::vector<bool>{true, true}));
    EXPECT_EQ(toastText(), std::string("로그아웃을 실패했습니다."));
}

// ---- name ----------------------------------------------------------------------------

class NameScreenTest : public SettingsScreenTest {
protected:
    // Opens the screen by tapping its row and takes the root of the presented stack. The text
    // field is checked as well, since the tests use it directly.
    void openName() {
        openSettings();
        tapSetting(0, 0);
        RunLoop::main().drain();
        auto stack = std::dynamic_pointer_cast<UINavigationController>(settings->presentedViewController());
        ASSERT_TRUE(stack);
        name = std::dynamic_pointer_cast<KOZProfileSettingNameViewController>(stack->viewControllers().front());
        ASSERT_TRUE(name && name->nameTextField);
        // Clears the click posted by the row, so events() later holds only what happens on the
        // name screen.
        FIRAnalytics::resetForTesting();
    }
    // The confirm button is the custom view of the right bar item, so it is dug out and tapped as
    // a button; a missing item leaves the pointer null and the assertion reports it.
    void confirm() {
        auto item = name->navigationItem()->rightBarButtonItem();
        auto button = item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
        ASSERT_TRUE(button);
        EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("확인"));
        EXPECT_TRUE(button->simulateTap());
    }
    void TearDown() override {
        name.reset();
        SettingsScreenTest::TearDown();
    }
    std::shared_ptr<KOZProfileSettingNameViewController> name;
};

TEST_F(NameScreenTest, AnUneditedConfirmSendsThePrefilledNameAndASuccessCloses) {
    openName();
    EXPECT_EQ(name->nameTextField->text(), "김여행");
    EXPECT_TRUE(name->nameTextField->isFirstResponder());
    apiServer().setReply("PUT /v2/users", accountReply(SettingsUser{}));
    confirm();
    // Checked straight after the tap, before the loop runs, so loading must begin in the tap
    // itself.
    EXPECT_EQ(name->state(), RequestState::isLoading);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(apiServer().requests().front().form.at("username"), "김여행");
    ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }, 3));
    // The fixture still holds the screen after it has been dismissed, which is why its state can
    // be read here.
    EXPECT_EQ(name->state(), RequestState::loaded);
    EXPECT_EQ(events(), std::vector<std::string>{"click_appbar button_name=confirm firebase_screen=profile_setting_changephone"});
}

// The server changed the name and every answer of the change was lost: the
// spinner shows from the send, the account read back names it, so
// the screen closes as on an answer, its spinner gone, and the settings show
// the server's name.
TEST_F(NameScreenTest, AChangeWhoseAnswersWereLostIsReadBackAndClosesAsTheServerHoldsIt) {
    openName();
    ShortClientTimeout quick;
    // Withholds the reply to the first send and to each retry, so the change never gets a direct
    // answer and only the account read-back below can tell what became of it.
    HeldWrite server("PUT /v2/users", accountReply(SettingsUser{}), 1 + kCallerRetries);
    apiServer().setReply("GET /v2/auth", auth_test::reply(200, R"({"api_client": {"token": "tok"}, "user": {"id": 7, "username": "여행자"}})"));
    // Typing appends to the pre-filled text; without clearing, the field would hold "김여행여행자".
    ASSERT_TRUE(name->nameTextField->simulateClear());
    ASSERT_TRUE(name->nameTextField->simulateTyping("여행자"));
    confirm();
    EXPECT_TRUE(name->indicator && name->indicator->isAnimating()) << "shown from the send";
    ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }));
    // Either a removed indicator or a stopped one passes.
    EXPECT_FALSE(name->indicator && name->indicator->isAnimating());
    EXPECT_EQ(loginUser()->username(), "여행자");
    EXPECT_EQ(name->state(), RequestState::loaded);
    EXPECT_EQ(server.done(), 1);
    // Held replies are let go first, then settle() runs what is still pending before the objects
    // above leave scope.
    server.release();
    settle();
}

// The change and its read-back both lost, the server having done it or
// not: the screen says it is not known yet, once; once the write is settled
// (the request layer's writeSettled for its key, or the network answering
// again), the account is read back, the settings and the profile show the
// name the server holds, and only a change the server did not keep is said
// failed. The typed text is appended to the pre-filled name, as on the phone.
struct LostNameCase {
    const char* name;
    const char* outcome;  // what the request layer says of the write
    const char* held;     // the name the server holds
    const char* alert;    // "" when the screen closes as on an answer
};

class LostNameTest : public NameScreenTest, public WithCase<LostNameCase> {
protected:
    // Reads the name from the profile tab's first row. "?" stands for a cell of another type; no
    // case expects it, so the failure shows its cause.
    std::string profileName() const {
        auto cell = std::dynamic_pointer_cast<KOZProfileInfoTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
        return cell ? cell->userNameLabel.lock()->text().value_or("") : "?";
    }
    // Empty unless an alert with a message is on top, so has_value() can also serve as a wait
    // condition.
    std::optional<std::string> alertShown() const {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
        return alert ? alert->message() : std::nullopt;
    }
};

CASE_TEST(LostNameTest, AChangeLostWithItsReadBackShowsTheServersNameOnceSettled) {
    const auto& param = GetParam();
    openName();
    ShortClientTimeout quick;
    const std::string heldName = param.held;
    // The held name is spliced into the JSON, and the same reply serves both the change and the
    // read-back. Whichever gets through first names what the server holds.
    auto answer = auth_test::reply(200, R"({"api_client": {"token": "tok"}, "user": {"id": 7, "username": ")" +
                                            heldName + R"("}})");
    LostAnswers network({{"PUT /v2/users", answer}, {"GET /v2/auth", answer}});
    ASSERT_TRUE(name->nameTextField->simulateTyping("여행자"));
    confirm();
    ASSERT_TRUE(runMainUntil([&] { return alertShown().has_value(); }));
    EXPECT_EQ(alertShown(), std::optional<std::string>(kUnconfirmedWriteMessage));
    // One key is recorded per try, so the count equals the first send plus the caller's retries.
    EXPECT_EQ(network.keys("PUT /v2/users").size(), 1u + kCallerRetries);
    EXPECT_EQ(network.tries("GET /v2/auth"), 1) << "the read-back was asked and lost too";
    (void)std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())->tapAction(0);
    EXPECT_EQ(loginUser()->username(), "김여행") << "nothing is shown as done before it is known";
    EXPECT_EQ(name->state(), RequestState::loaded);

    network.answerAgain();
    // Reports the outcome under the key of the first try. The refusal in the second case comes
    // from this notice and from the name read back; the scripted network still counts the change
    // as done once.
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::writeSettled, nullptr,
        {{"key", Variant(network.keys("PUT /v2/users").front())}, {"method", Variant("PUT")},
         {"path", Variant("/users")}, {"subject", Variant("account")}, {"outcome", Variant(param.outcome)}});
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // In the refused case the held name "김여행" is already the signed-in one, so this condition is
    // true from the start. The settle() and drain that follow are what give the failure alert time
    // to appear.
    ASSERT_TRUE(runMainUntil([&] { return loginUser()->username() == heldName || alertShown().has_value(); }));
    settle();
    RunLoop::main().drain();
    EXPECT_EQ(loginUser()->username(), heldName);
    // Applies any pending table layout, so the cell read next is the current one.
    settingsTable()->layoutIfNeeded();
    EXPECT_EQ(row(0, 0)->detailTextAttributedString->string(), heldName) << "the settings show it at once";
    // The test reloads the profile table itself, so this checks the name the profile draws from,
    // not whether that tab refreshes unprompted.
    table()->reloadData();
    EXPECT_EQ(profileName(), heldName);
    EXPECT_EQ(network.done("PUT /v2/users"), 1) << "the change was done once, never appended again";
    if (*param.alert) {
        EXPECT_EQ(alertShown(), std::optional<std::string>(param.alert));
        (void)std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())->tapAction(0);
    } else {
        EXPECT_EQ(alertShown(), std::nullopt) << "no failure follows the not-known-yet";
        EXPECT_EQ(settings->presentedViewController(), nullptr) << "closed as on an answer";
    }
}

// Typing "여행자" after the pre-filled "김여행" sends "김여행여행자". A server that did the change holds that
// whole text; one that refused still holds "김여행", and only then is an alert due.
INSTANTIATE_CASES(Outcomes, LostNameTest,
                  {LostNameCase{"DoneByTheServer", "done", "김여행여행자", ""},
                   LostNameCase{"RefusedByTheServer", "refused", "김여행", "서버요청에 실패하였습니다."}},
                  [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    const char* typed;  // replaces the whole field
    const char* sent;   // "" when nothing is sent
};

class NameCheckTest : public NameScreenTest, public WithCase<NameCase> {};

CASE_TEST(NameCheckTest, TheNameIsSentAsTypedUnlessBlank) {
    const auto& param = GetParam();
    openName();
    apiServer().setReply("PUT /v2/users", accountReply(SettingsUser{}));
    // The range counts text units, not bytes: "김여행" is three units but nine bytes in UTF-8, so a
    // byte length would reach past the end of the text.
    const auto length = NSAttributedString(name->nameTextField->text()).length();
    ASSERT_TRUE(name->nameTextField->replace(NSRange{0, length}, param.typed));
    confirm();
    if (!*param.sent) {
        RunLoop::main().drain();
        auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), std::optional<std::string>("이름을 입력해주세요."));
        // A blank name stops before the request begins, so the state never leaves notLoaded; a
        // failed send would end in loaded.
        EXPECT_EQ(name->state(), RequestState::notLoaded);
        (void)alert->tapAction(0);
        EXPECT_TRUE(apiServer().requests().empty());
        return;
    }
    ASSERT_TRUE(waitForRequests(1));
    // Blankness is only a test, not a clean-up: "  여행자 " must arrive with both leading spaces and
    // the trailing one.
    EXPECT_EQ(apiServer().requests().front().form.at("username"), param.sent);
}

INSTANTIATE_CASES(Names, NameCheckTest,
                  {NameCase{"SpacesAroundAreKept", "  여행자 ", "  여행자 "},
                   NameCase{"Empty", "", ""}, NameCase{"OnlySpaces", "   ", ""},
                   NameCase{"OnlyLineBreaks", "\n\n", ""}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameScreenTest, ASecondConfirmWhileSendingSendsNothingAndAFailureKeepsTheScreen) {
    openName();
    apiServer().setReply("PUT /v2/users", auth_test::reply(500, "{}", 0, "실패"));
    // Two taps with no run of the loop between them, so the second finds the first still sending
    // and must be dropped, although its click event is posted.
    confirm();
    confirm();
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(events().size(), 2u) << "each tap posts its click";
    EXPECT_EQ(name->state(), RequestState::loaded);
    EXPECT_TRUE(name->view()->isUserInteractionEnabled()) << "the indicator is gone";
    EXPECT_TRUE(settings->presentedViewController());
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
    RunLoop::main().drain();
    // A further tap once the failure is over must send again, which shows that the guard is lifted
    // on failure as well as on success.
    confirm();
    ASSERT_TRUE(waitForRequests(2));
}

// A long name the server refuses: with its reason, the alert says it; with
// an answer that is no envelope (a server's own page for a body too large),
// the alert says the request failed. Either way the screen stays with the
// name as typed, and the next confirm sends it again.
struct RefusedNameCase {
    const char* name;
    int status;
    // Sent as the raw response body, so a case can leave out the JSON envelope the app expects.
    const char* body;
    const char* alert;
};

class RefusedNameTest : public NameScreenTest, public WithCase<RefusedNameCase> {};

CASE_TEST(RefusedNameTest, ARefusedNameIsSaidAndKeptForAnotherTry) {
    const auto& param = GetParam();
    openName();
    std::string typed;
    // 2000 syllables at three bytes each make 6000 bytes of UTF-8, enough to show whether the name
    // is cut anywhere between the field and the form.
    for (int i = 0; i < 2000; ++i) typed += "긴";
    apiServer().setReply("PUT /v2/users", ApiTestServer::Reply{param.status, param.body});
    const auto length = NSAttributedString(name->nameTextField->text()).length();
    ASSERT_TRUE(name->nameTextField->replace(NSRange{0, length}, typed));
    confirm();
    ASSERT_TRUE(waitForRequests(1));
    // Comparing inside EXPECT_TRUE keeps a mismatch to the short note rather than printing two
    // strings of 2000 syllables.
    EXPECT_TRUE(apiServer().requests().front().form.at("username") == typed) << "sent whole";
    std::shared_ptr<UIAlertController> alert;
    // The alert is kept in a variable outside the wait, so the checks below use the very one that
    // ended it.
    ASSERT_TRUE(runMainUntil([&] {
        alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
        return alert != nullptr;
    }));
    EXPECT_EQ(alert->message(), std::optional<std::string>(param.alert));
    EXPECT_TRUE(alert->tapAction("확인"));
    RunLoop::main().drain();
    EXPECT_TRUE(settings->presentedViewController()) << "the screen stays";
    EXPECT_TRUE(name->nameTextField->text() == typed) << "kept whole";
    EXPECT_EQ(name->state(), RequestState::loaded);
    confirm();
    ASSERT_TRUE(waitForRequests(2));
}

// All three share status 413 and differ only in the body. The server's own words are shown only
// when result.message can be read; an empty body and an HTML page both fall back to the general
// text.
INSTANTIATE_CASES(Refusals, RefusedNameTest,
                  {RefusedNameCase{"NoEnvelope", 413, "", "서버요청에 실패하였습니다."},
                   RefusedNameCase{"APageOfItsOwn", 413, "<html>413 Request Entity Too Large</html>",
                                   "서버요청에 실패하였습니다."},
                   RefusedNameCase{"WithItsReason", 413,
                                   R"({"result":{"status":413,"message":"이름이 너무 깁니다.","code":0},"data":{}})",
                                   "이름이 너무 깁니다."}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameScreenTest, OnlyItsOwnFieldChangesTheName) {
    openName();
    auto other = std::make_shared<UITextField>(CGRect{0, 0, 100, 40});
    // Placed in the same window so that its text change happens alongside the name screen. A
    // handler that took any field's change as the name would send "다른" instead of the pre-filled
    // name.
    name->view()->window()->addSubview(other);
    ASSERT_TRUE(other->simulateTyping("다른"));
    apiServer().setReply("PUT /v2/users", accountReply(SettingsUser{}));
    confirm();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(apiServer().requests().front().form.at("username"), "김여행");
    other->removeFromSuperview();
}

// ---- password ------------------------------------------------------------------------

class PasswordTest : public SettingsScreenTest {
protected:
    // This sheet is presented without a navigation stack around it, so the presented controller is
    // cast directly, unlike in openName().
    void openPassword() {
        openSettings();
        tapSetting(0, 3);
        RunLoop::main().drain();
        sheet = std::dynamic_pointer_cast<KOZProfileSettingPasswordViewController>(settings->presentedViewController());
        ASSERT_TRUE(sheet && sheet->passwordTextField && sheet->rePasswordTextField);
        EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"profile_setting_changepassword"});
        // Drops the row's click and the screen view just checked, so later checks see only what
        // the sheet posts.
        FIRAnalytics::resetForTesting();
    }
    // An empty argument leaves its field as it opened, which is how the cases express a password
    // or a repeat that was never typed.
    void fill(const std::string& password, const std::string& repeated) {
        if (!password.empty()) {
            ASSERT_TRUE(sheet->passwordTextField->simulateTyping(password));
        }
        if (!repeated.empty()) {
            ASSERT_TRUE(sheet->rePasswordTextField->simulateTyping(repeated));
        }
    }
    void TearDown() override {
        sheet.reset();
        SettingsScreenTest::TearDown();
    }
    std::shared_ptr<KOZProfileSettingPasswordViewController> sheet;
};

struct PasswordCase {
    const char* name;
    const char* password;
    const char* repeated;
    const char* toast;
};

// Length is judged first and on the first field alone: "abcde" has five characters and also
// differs from its repeat, yet gives the length toast. "abcdef" has exactly six and passes on to
// the comparison, which is case-sensitive.
const PasswordCase kPasswordCases[] = {
    {"EmptyFirstGivesTheLengthToast", "", "abcdef", "비밀번호는 6글자 이상으로 설정해주세요."},
    {"ShortAndDifferentGivesTheLengthToast", "abcde", "zzzzzz", "비밀번호는 6글자 이상으로 설정해주세요."},
    {"CaseMattersInTheComparison", "abcdefG", "abcdefg", "비밀번호를 정확히 입력해주세요."},
    {"EmptySecondDiffers", "abcdef", "", "비밀번호를 정확히 입력해주세요."},
};

class PasswordCheckTest : public PasswordTest, public WithCase<PasswordCase> {};

CASE_TEST(PasswordCheckTest, ARefusedPairSendsNothingAndKeepsTheFields) {
    const auto& param = GetParam();
    openPassword();
    fill(param.password, param.repeated);
    sheet->confirmAction();
    RunLoop::main().drain();
    EXPECT_EQ(toastText(), std::string(param.toast));
    // Both fields give up focus even on a refusal, but what was typed stays, so the user can
    // correct it.
    EXPECT_FALSE(sheet->passwordTextField->isFirstResponder());
    EXPECT_FALSE(sheet->rePasswordTextField->isFirstResponder());
    EXPECT_EQ(sheet->passwordTextField->text(), param.password);
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(settings->presentedViewController(), sheet);
}

INSTANTIATE_CASES(Pairs, PasswordCheckTest, kPasswordCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordTest, SixKoreanSyllablesWithSpacesAreSentAsTypedOnceAndTheAlertCloses) {
    openPassword();
    apiServer().setReply("PUT /v2/users", accountReply(SettingsUser{}));
    // Four syllables and two spaces make exactly six characters. Trimming would leave four and
    // fail the length rule, so this shows that spaces count and are sent.
    fill(" 가나다라 ", " 가나다라 ");
    sheet->confirmAction();
    sheet->confirmAction();
    EXPECT_TRUE(sheet->isSending());
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    ASSERT_EQ(apiServer().requests().size(), 1u) << "one request at a time";
    // The whole form is compared, so the repeated password or any other extra item would fail the
    // test.
    EXPECT_EQ(apiServer().requests().front().formItems,
              (std::vector<std::pair<std::string, std::string>>{{"password", " 가나다라 "}}));
    EXPECT_EQ(events(), std::vector<std::string>{"change_password firebase_screen=profile_setting_changepassword"});
    auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("비밀번호가 성공적으로 변경되었습니다."));
    // The success alert sits over the sheet; confirming it closes both.
    EXPECT_TRUE(alert->tapAction(std::string("확인")));
    ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }, 3));
    EXPECT_EQ(apiServer().requests().size(), 1u) << "closing sends nothing again";
}

TEST_F(PasswordTest, AFailureToastsAndAllowsAnotherTryWhileCancelSendsNothing) {
    openPassword();
    apiServer().setReply("PUT /v2/users", auth_test::reply(500, "{}", 0, "실패"));
    fill("secret1", "secret1");
    sheet->confirmAction();
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(runMainUntil([&] { return toastText() == std::string("비밀번호 변경에 실패했습니다."); }, 3));
    EXPECT_FALSE(sheet->isSending());
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
    RunLoop::main().drain();
    EXPECT_EQ(settings->presentedViewController(), sheet);
    // Nothing is typed again, so this try works only if the failure left both fields filled and
    // cleared the sending flag.
    sheet->confirmAction();
    ASSERT_TRUE(waitForRequests(2));
    RunLoop::main().drain();
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
    sheet->cancelAction();
    ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }, 3));
    EXPECT_EQ(apiServer().requests().size(), 2u);
    // The change_password event marks a success: neither the two failed tries nor the cancel may
    // post it.
    EXPECT_TRUE(events().empty());
}

// The server changed the password and its answer was lost: the sheet's
// spinner shows while the change is on its way, "checking" comes at its
// first time-out, and once the outbox sends it again with the change's key,
// the server's kept answer is what the sheet says.
TEST_F(PasswordTest, AChangeWhoseAnswerWasLostIsSaidDoneOnceTheServerAnswersItsKey) {
    openPassword();
    ShortClientTimeout quick;
    // Only the first reply is withheld, so a second send of the same change gets an answer.
    HeldWrite server("PUT /v2/users", accountReply(SettingsUser{}), 1);
    fill("secret2", "secret2");
    sheet->confirmAction();
    EXPECT_TRUE(sheet->indicator && sheet->indicator->isAnimating()) << "shown from the send";
    // Sending ends at the time-out, not at an answer. Unlike the name change, which goes through
    // its retries first, the sheet reports after a single send.
    ASSERT_TRUE(runMainUntil([&] { return !sheet->isSending(); }));
    EXPECT_EQ(server.keys().size(), 1u) << "told at the first time-out";
    EXPECT_EQ(toastText(), std::string("요청 결과를 확인하고 있습니다."));
    EXPECT_FALSE(sheet->indicator->isAnimating());
    // Has the unsettled change sent again without a tap on the sheet; its answer is what brings up
    // the success alert.
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return std::dynamic_pointer_cast<UIAlertController>(Util::topViewController()) != nullptr; }));
    auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
    EXPECT_EQ(alert->message(), std::optional<std::string>("비밀번호가 성공적으로 변경되었습니다."));
    EXPECT_NE(toastText(), std::string("비밀번호 변경에 실패했습니다."));
    // Two sends but one change: the second carried the same key and was answered from the first,
    // so the password was not set twice.
    EXPECT_EQ(server.done(), 1);
    ASSERT_EQ(server.keys().size(), 2u);
    EXPECT_EQ(server.keys()[0], server.keys()[1]);
    server.release();
    settle();
}

TEST_F(PasswordTest, AChangeLostIsNotYetKnownAndAConfirmAgainLearnsItWasDone) {
    openPassword();
    ShortClientTimeout quick;
    HeldWrite server("PUT /v2/users", accountReply(SettingsUser{}), 1);
    fill("secret2", "secret2");
    sheet->confirmAction();
    ASSERT_TRUE(runMainUntil([&] { return !sheet->isSending(); }));
    EXPECT_EQ(toastText(), std::string("요청 결과를 확인하고 있습니다."));
    EXPECT_EQ(settings->presentedViewController(), sheet);
    // The withheld reply is let go and pending work finished before the next tap, so the outcome
    // below comes from the new confirm.
    server.release();
    settle();

    // Here the user's own second confirm asks, not the outbox. The fields still hold the same
    // password, and the send reuses the first one's key, so the server answers without doing the
    // change again.
    sheet->confirmAction();
    ASSERT_TRUE(runMainUntil([&] { return std::dynamic_pointer_cast<UIAlertController>(Util::topViewController()) != nullptr; }));
    auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
    EXPECT_EQ(alert->message(), std::optional<std::string>("비밀번호가 성공적으로 변경되었습니다."));
    EXPECT_EQ(server.done(), 1) << "the confirm again carries the change's key";
    settle();
}

}  // namespace

}  // namespace koz_profile_setting_screens_tests
