#include "tests/traveler/features/account/settings/SettingsTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/app/KOZAuthScreensWiring.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/features/account/settings/KOZProfileSettingNameViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingPasswordViewController.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/ui/kit/Toast.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_setting_settled_tests {

namespace {

using namespace settings_test;

// The settings over the profile tab, a change of the account asked on the
// name screen or the password sheet and lost with its read-back, then
// settled by the outbox: what the screens show and who tells the outcome.
// The application's store of a settled account change is held as the
// application holds it.
class SettledChangeTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        storing_ = KOZAuthManager::storeSettledAccountChanges();
        tellSettledWritesNobodyTold();
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(storing_);
        name.reset();
        sheet.reset();
        network.reset();
        SettingsTest::TearDown();
    }

    static std::string accountJSON(const std::string& username) {
        return R"({"api_client": {"token": "tok"}, "user": {"id": 7, "username": ")" + username +
               R"(", "email": "trip@example.com"}})";
    }
    std::optional<std::string> alertShown() const {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController());
        return alert ? alert->message() : std::nullopt;
    }
    // Everything said: every alert, the top one first (each answered in
    // turn, so one stacked under another counts too), then every toast
    // shown or waiting.
    std::vector<std::string> said() const {
        std::vector<std::string> lines;
        for (int stacked = 0; stacked < 4; ++stacked) {
            const auto message = alertShown();
            if (!message) break;
            lines.push_back(*message);
            closeAlert();
        }
        for (const auto& operation : ToastCenter::default_().queue().operations())
            if (auto toast = std::dynamic_pointer_cast<Toast>(operation)) lines.push_back(toast->text().value_or(""));
        return lines;
    }
    void closeAlert() const {
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
        RunLoop::main().drain();
    }

    // "여행자" typed over the name, confirmed, its answers and its read-back
    // lost: the screen said it is not known yet.
    void loseNameChange(const ApiTestServer::Reply& answer, bool answerTheAlert = true) {
        openSettings();
        (void)settingsTable()->userSelectRow(IndexPath(0, 0));
        RunLoop::main().drain();
        auto stack = std::dynamic_pointer_cast<UINavigationController>(settings->presentedViewController());
        ASSERT_TRUE(stack);
        name = std::dynamic_pointer_cast<KOZProfileSettingNameViewController>(stack->viewControllers().front());
        ASSERT_TRUE(name && name->nameTextField);
        network = std::make_unique<LostAnswers>(std::map<std::string, ApiTestServer::Reply>{
            {"PUT /v2/users", answer}, {"GET /v2/auth", accountReply(SettingsUser{})}});
        ASSERT_TRUE(name->nameTextField->simulateClear());
        ASSERT_TRUE(name->nameTextField->simulateTyping("여행자"));
        auto item = name->navigationItem()->rightBarButtonItem();
        auto button = item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
        ASSERT_TRUE(button && button->simulateTap());
        ASSERT_TRUE(runMainUntil([&] { return alertShown().has_value(); }));
        EXPECT_EQ(alertShown(), std::optional<std::string>(kUnconfirmedWriteMessage));
        if (answerTheAlert) closeAlert();
        key = writeKey();
    }
    // A new password typed twice, confirmed, its answers lost.
    void losePasswordChange(const ApiTestServer::Reply& answer) {
        openSettings();
        (void)settingsTable()->userSelectRow(IndexPath(3, 0));
        RunLoop::main().drain();
        sheet = std::dynamic_pointer_cast<KOZProfileSettingPasswordViewController>(settings->presentedViewController());
        ASSERT_TRUE(sheet);
        network = std::make_unique<LostAnswers>(std::map<std::string, ApiTestServer::Reply>{{"PUT /v2/users", answer}});
        ASSERT_TRUE(sheet->passwordTextField->simulateTyping("secret7"));
        ASSERT_TRUE(sheet->rePasswordTextField->simulateTyping("secret7"));
        sheet->confirmAction();
        ASSERT_TRUE(runMainUntil([&] { return !sheet->isSending(); }));
        RunLoop::main().drain();
        EXPECT_EQ(toastText(), std::optional<std::string>(kUnconfirmedWriteMessage));
        ToastCenter::default_().cancelAll();
        key = writeKey();
    }
    std::string writeKey() const {
        const auto keys = network->keys("PUT /v2/users");
        return keys.empty() ? std::string() : keys.front();
    }
    // The request layer settles the write of `key` as `outcome`.
    void settleAs(const char* outcome, const std::optional<std::string>& data, const char* message) const {
        Variant::Map info{{"key", Variant(key)},       {"method", Variant("PUT")},
                          {"path", Variant("/users")}, {"subject", Variant("account")},
                          {"outcome", Variant(outcome)}};
        if (data) info.emplace("data", JSON::parse(*data)->toVariant());
        if (*message) info.emplace("message", Variant(message));
        NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, std::move(info));
    }
    std::string settingsName() const {
        settings->viewModel->updateNewValue();
        auto nameRow = row(0, 0);
        return nameRow && nameRow->detailTextAttributedString ? nameRow->detailTextAttributedString->string() : "?";
    }
    std::string profileLine() const {
        table()->reloadData();
        auto cell = std::dynamic_pointer_cast<KOZProfileInfoTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
        if (!cell) return "?";
        return cell->userNameLabel.lock()->text().value_or("") + " · " + cell->emailLabel.lock()->text().value_or("");
    }

    std::shared_ptr<KOZProfileSettingNameViewController> name;
    std::shared_ptr<KOZProfileSettingPasswordViewController> sheet;
    std::unique_ptr<LostAnswers> network;
    std::string key;

private:
    NotificationToken storing_{};
};

// ---- told once ---------------------------------------------------------------------

// The outcome of a settled change is told once: by the screen that asked
// while it is still shown (marking it told, so the application says
// nothing), else by the application's one line alone. A name settled done
// is read by the settings and the profile either way.
struct ToldCase {
    const char* name;
    bool password;        // the password sheet, else the name screen
    bool shown;           // still shown as it settles
    const char* outcome;  // what the outbox says of the write
    const char* message;  // a refusal's words, "" for none
    const char* told;     // the one thing said, by the screen or the application; "" for nothing
    bool alertUp = false;  // the "checking" alert left unanswered as it settles
};

class ToldOnceTest : public SettledChangeTest, public WithCase<ToldCase> {};

CASE_TEST(ToldOnceTest, TheScreenThatAskedTellsWhileShownAndOnlyThen) {
    const auto& param = GetParam();
    ShortClientTimeout quick;
    const bool isDone = std::string(param.outcome) == "done";
    // What the server answers the outbox's try once the network answers.
    const auto answer = isDone ? auth_test::reply(200, accountJSON("여행자"))
                               : auth_test::reply(std::string(param.outcome) == "serverError" ? 500 : 422, "{}", 0,
                                                  param.message);
    if (param.password) losePasswordChange(answer);
    else loseNameChange(answer, !param.alertUp);
    ASSERT_FALSE(key.empty());
    if (param.alertUp) {
        // 확인 again while the outbox holds the change: said again, nothing sent.
        closeAlert();
        auto item = name->navigationItem()->rightBarButtonItem();
        auto button = item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
        ASSERT_TRUE(button && button->simulateTap());
        RunLoop::main().drain();
        EXPECT_EQ(alertShown(), std::optional<std::string>(kUnconfirmedWriteMessage));
        for (const auto& each : network->keys("PUT /v2/users")) EXPECT_EQ(each, key) << "no second write";
    }
    ASSERT_TRUE(KOZOutbox::shared().find(key)) << "the outbox holds it";
    if (!param.shown) {
        if (param.password) sheet->cancelAction();
        else settings->dismiss(false);
        RunLoop::main().drain();
        ASSERT_EQ(settings->presentedViewController(), nullptr);
        name.reset();
        sheet.reset();
    }
    network->answerAgain();
    if (std::string(param.outcome) == "notDone") {
        settleAs("notDone", std::nullopt, "");
    } else {
        // Nothing else asked: the outbox sends it again by itself.
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        ASSERT_TRUE(runMainUntil([&] { return !KOZOutbox::shared().find(key); }));
    }
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(said(), *param.told ? std::vector<std::string>{param.told} : std::vector<std::string>{});
    closeAlert();
    if (!param.password) {
        EXPECT_EQ(settingsName(), isDone ? "여행자" : "김여행");
        EXPECT_EQ(profileLine(), std::string(isDone ? "여행자" : "김여행") + " · trip@example.com");
        if (isDone && param.shown) {
            EXPECT_EQ(settings->presentedViewController(), nullptr) << "closed as on an answer";
        }
    }
    if (param.password && param.shown && isDone) {
        ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }, 3))
            << "the success alert's 확인 closes the sheet";
    }
    EXPECT_EQ(network->done("PUT /v2/users"), 1) << "one write, whatever its tries";
}

INSTANTIATE_CASES(
    Outcomes, ToldOnceTest,
    {ToldCase{"NameDoneShownClosesAndSaysNothingMore", false, true, "done", "", "", false},
     ToldCase{"NameRefusedShownSaysTheServersWords", false, true, "refused", "이름이 너무 깁니다.", "이름이 너무 깁니다.", false},
     ToldCase{"NameNotDoneShownSaysItFailed", false, true, "notDone", "", "서버요청에 실패하였습니다.", false},
     ToldCase{"NameDoneGoneIsToldByTheApplicationAndRead", false, false, "done", "", "요청하신 변경이 완료되었습니다.", false},
     ToldCase{"NameDoneUnderItsCheckingAlertClosesTheForm", false, true, "done", "", "", true},
     ToldCase{"NameRefusedUnderItsCheckingAlertSaysTheWordsAlone", false, true, "refused", "이름이 너무 깁니다.",
              "이름이 너무 깁니다.", true},
     ToldCase{"PasswordDoneShownGoesOnAsOnAnAnswer", true, true, "done", "", "비밀번호가 성공적으로 변경되었습니다.", false},
     ToldCase{"PasswordRefusedShownSaysTheServersWords", true, true, "refused", "이전과 같은 비밀번호입니다.",
              "이전과 같은 비밀번호입니다.", false},
     ToldCase{"PasswordRefusedGoneIsToldByTheApplication", true, false, "refused", "이전과 같은 비밀번호입니다.",
              "이전과 같은 비밀번호입니다.", false},
     // A server error refusing the outbox's own try raises no alert of its
     // own: the write's teller says the server's words, once.
     ToldCase{"NameServerErrorShownSaysTheServersWordsOnce", false, true, "serverError", "점검중입니다.",
              "점검중입니다.", false},
     ToldCase{"NameServerErrorGoneIsToldByTheApplicationOnce", false, false, "serverError", "점검중입니다.",
              "점검중입니다.", false},
     ToldCase{"PasswordServerErrorShownSaysTheServersWordsOnce", true, true, "serverError", "점검중입니다.",
              "점검중입니다.", false}},
    [](const auto& info) { return std::string(info.param.name); });

// ---- the next launch ---------------------------------------------------------------

// The run ends with the name change not known yet; the next one, on the
// same data folder, signs the traveller in from the stored record and its
// outbox settles the change at the start: that run's settings and profile
// read the name the server holds, and the application tells it once.
TEST_F(SettledChangeTest, ANameSettledAtTheNextLaunchIsReadByThatRunsSettingsAndProfile) {
    ShortClientTimeout quick;
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(*JSON::parse(accountJSON("김여행"))));
    loseNameChange(auth_test::reply(200, accountJSON("여행자")));
    ASSERT_FALSE(key.empty());
    window.close();
    name.reset();
    settings.reset();
    screen.reset();
    navigation.reset();

    // The next run: what memory held is gone, the store is read again, the
    // record signs the traveller in and the start settles what was kept.
    KOZWriteSettlement::endAllForTesting();
    netManager().outbox().relaunchForTesting();
    ASSERT_TRUE(KOZOutbox::shared().find(key)) << "a name is kept across runs";
    setLoginUser(nullptr);
    KOZAuthManager::updateLocalAuth(KOZAuthManager::storedAuth());
    ASSERT_EQ(loginUser()->username(), "김여행");
    network->answerAgain();
    const auto asked = apiServer().requests().size();
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !KOZOutbox::shared().find(key); }));
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(apiServer().requests().size(), asked + 1) << "the outbox's one try, nothing else asked";
    EXPECT_EQ(said(), std::vector<std::string>{"요청하신 변경이 완료되었습니다."}) << "told once, by the application";
    ToastCenter::default_().cancelAll();

    open();
    screen->rightButtonAction();
    RunLoop::main().drain();
    settings = std::dynamic_pointer_cast<KOZProfileSettingViewController>(navigation->topViewController());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settingsName(), "여행자");
    navigation->popViewController(false);
    RunLoop::main().drain();
    EXPECT_EQ(profileLine(), "여행자 · trip@example.com");
    EXPECT_EQ(network->done("PUT /v2/users"), 1);
}

// ---- log-out ---------------------------------------------------------------------

// A log-out settled done, by the settings' own wait (its answers lost) or
// with no screen waiting (settled at a launch, or asked from a settings
// screen since left): the phone is signed out and whichever settings screen
// is on top leaves for the profile tab's log-in buttons, as after a log-out
// answered at once; the application's "로그아웃 되었습니다." is all that is said.
struct LogoutCase {
    const char* name;
    bool lostHere;  // this settings screen asked it and waits
};

class SettledLogoutTest : public SettledChangeTest, public WithCase<LogoutCase> {};

CASE_TEST(SettledLogoutTest, TheSignedOutProfileTabShows) {
    // The application's word on every sign-out.
    wireAuthScreens();
    openSettings();
    const auto tabs = window.showInTabs({navigation, std::make_shared<SceneStandIn>("other")});
    RunLoop::main().drain();
    if (GetParam().lostHere) {
        ShortClientTimeout quick;
        LostAnswers lost({{"DELETE /v2/users/session", auth_test::reply(200, auth_test::record("client"))}});
        (void)settingsTable()->userSelectRow(IndexPath(1, 3));
        ASSERT_TRUE(runMainUntil([&] { return toastText() == std::optional<std::string>(kUnconfirmedWriteMessage); }));
        settle();
        ASSERT_TRUE(isLogin());
        ASSERT_EQ(navigation->topViewController(), settings);
        ToastCenter::default_().cancelAll();
        // Tapped again while the outbox holds it: not known yet, nothing more sent.
        (void)settingsTable()->userSelectRow(IndexPath(1, 3));
        RunLoop::main().drain();
        EXPECT_EQ(toastText(), std::optional<std::string>(kUnconfirmedWriteMessage));
        EXPECT_EQ(KOZOutbox::shared().pending("account").size(), 1u);
        ToastCenter::default_().cancelAll();
        lost.answerAgain();
        // Nothing else asked: the outbox sends it again by itself.
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        ASSERT_TRUE(runMainUntil([&] { return !isLogin(); }));
        EXPECT_EQ(lost.done("DELETE /v2/users/session"), 1);
    } else {
        // The outbox's end of a session it settled the log-out of.
        KOZAuthManager::endEndedSession();
    }
    RunLoop::main().drain();
    EXPECT_FALSE(isLogin());
    EXPECT_EQ(navigation->topViewController(), screen) << "back on the profile tab";
    EXPECT_EQ(rows().substr(0, 7), "unlogin") << rows();
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(said(), std::vector<std::string>{"로그아웃 되었습니다."}) << "told once";
}

INSTANTIATE_CASES(Ways, SettledLogoutTest,
                  {LogoutCase{"ByItsOwnWait", true}, LogoutCase{"WithNoScreenWaiting", false}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_profile_setting_settled_tests
