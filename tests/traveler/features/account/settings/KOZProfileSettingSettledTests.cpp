#include "tests/traveler/features/account/settings/SettingsTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/features/account/settings/KOZProfileSettingNameViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingPasswordViewController.h"
#include "traveler/request/core/KOZNetworkError.h"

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
    void closeAlert() const {
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
        RunLoop::main().drain();
    }

    // "여행자" typed over the name, confirmed, its answers and its read-back
    // lost: the screen said it is not known yet.
    void loseNameChange(const ApiTestServer::Reply& answer) {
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
        closeAlert();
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
// nothing), else not by any screen, which leaves it to the application. A
// name settled done is read by the settings and the profile either way.
struct ToldCase {
    const char* name;
    bool password;        // the password sheet, else the name screen
    bool shown;           // still shown as it settles
    const char* outcome;  // what the outbox says of the write
    const char* message;  // a refusal's words, "" for none
    const char* told;     // what the screen says, "" when nothing
};

class ToldOnceTest : public SettledChangeTest, public WithCase<ToldCase> {};

CASE_TEST(ToldOnceTest, TheScreenThatAskedTellsWhileShownAndOnlyThen) {
    const auto& param = GetParam();
    ShortClientTimeout quick;
    const auto done = auth_test::reply(200, accountJSON("여행자"));
    if (param.password) losePasswordChange(done);
    else loseNameChange(done);
    ASSERT_FALSE(key.empty());
    network->answerAgain();
    settle();
    if (!param.shown) {
        if (param.password) sheet->cancelAction();
        else settings->dismiss(false);
        RunLoop::main().drain();
        ASSERT_EQ(settings->presentedViewController(), nullptr);
        name.reset();
        sheet.reset();
    }
    const bool isDone = std::string(param.outcome) == "done";
    settleAs(param.outcome, isDone ? std::optional<std::string>(accountJSON("여행자")) : std::nullopt, param.message);
    EXPECT_EQ(KOZWriteSettlement::wasTold(key), param.shown) << "marked told in the turn it settled";
    settle();
    RunLoop::main().drain();
    const std::string said = alertShown().value_or(toastText().value_or(""));
    EXPECT_EQ(said, param.told);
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
}

INSTANTIATE_CASES(
    Outcomes, ToldOnceTest,
    {ToldCase{"NameDoneShownCloses", false, true, "done", "", ""},
     ToldCase{"NameRefusedShownSaysTheServersWords", false, true, "refused", "이름이 너무 깁니다.", "이름이 너무 깁니다."},
     ToldCase{"NameNotDoneShownSaysItFailed", false, true, "notDone", "", "서버요청에 실패하였습니다."},
     ToldCase{"NameDoneGoneSaysNothingAndIsRead", false, false, "done", "", ""},
     ToldCase{"PasswordDoneShownGoesOnAsOnAnAnswer", true, true, "done", "", "비밀번호가 성공적으로 변경되었습니다."},
     ToldCase{"PasswordRefusedShownSaysTheServersWords", true, true, "refused", "이전과 같은 비밀번호입니다.",
              "이전과 같은 비밀번호입니다."},
     ToldCase{"PasswordDoneGoneSaysNothing", true, false, "done", "", ""}},
    [](const auto& info) { return std::string(info.param.name); });

// ---- log-out ---------------------------------------------------------------------

// A log-out settled done, by the settings' own wait (its answers lost) or
// with no screen waiting (settled at a launch, or asked from a settings
// screen since left): the phone is signed out and whichever settings screen
// is on top leaves for the profile tab's log-in buttons, as after a log-out
// answered at once; nothing says it failed.
struct LogoutCase {
    const char* name;
    bool lostHere;  // this settings screen asked it and waits
};

class SettledLogoutTest : public SettledChangeTest, public WithCase<LogoutCase> {};

CASE_TEST(SettledLogoutTest, TheSignedOutProfileTabShows) {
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
        lost.answerAgain();
        settle();
        NotificationCenter::defaultCenter().post(
            ext::NotificationName::writeSettled, nullptr,
            {{"key", Variant(lost.keys("DELETE /v2/users/session").front())}, {"method", Variant("DELETE")},
             {"path", Variant("/users/session")}, {"subject", Variant("account")}, {"outcome", Variant("done")}});
    } else {
        // The outbox's end of a session it settled the log-out of.
        KOZAuthManager::endEndedSession();
    }
    RunLoop::main().drain();
    EXPECT_FALSE(isLogin());
    EXPECT_EQ(navigation->topViewController(), screen) << "back on the profile tab";
    EXPECT_EQ(rows().substr(0, 7), "unlogin") << rows();
    EXPECT_NE(toastText(), std::optional<std::string>("로그아웃을 실패했습니다."));
}

INSTANTIATE_CASES(Ways, SettledLogoutTest,
                  {LogoutCase{"ByItsOwnWait", true}, LogoutCase{"WithNoScreenWaiting", false}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_profile_setting_settled_tests
