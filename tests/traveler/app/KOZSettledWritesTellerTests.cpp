// The application tells a settled write no screen told, once, and never one
// a screen told or whose own caller had the answer.
#include "traveler/app/KOZSettledWritesTeller.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/models/account/KOZAuth.h"
#include "platform/foundation/runtime/Operation.h"
#include "platform/json/JSON.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koz_settled_writes_teller_tests {

struct TellCase {
    const char* name;
    const char* subject;
    const char* outcome;
    const char* message;  // "" when none
    // The screen that asked marks it told, in the turn after the post.
    bool toldByTheScreen;
    bool answeredItsCaller;
    // The toast, "" for none.
    const char* toast;
    // Its fields were in memory in a run that ended.
    bool runEnded = false;
};

const TellCase kTellCases[] = {
    {"AnAccountChangeDone", "account", "done", "", false, false, "요청하신 변경이 완료되었습니다."},
    {"ARoomsMessageNotDone", "room:12", "notDone", "", false, false, "메시지가 전송되지 않았습니다."},
    {"ARefusalInTheServersWords", "reservation:510", "refused", "이미 취소를 요청한 예약입니다.", false, false,
     "이미 취소를 요청한 예약입니다."},
    {"ASecretWriteTheLastRunEndedWith", "account", "unknown", "", false, false,
     "앱이 종료되어 요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요.", true},
    // The outbox's bound pushing out a write that may have reached the
    // server: neither failed nor the application ended.
    {"NotKnownInARunThatGoesOn", "wishes", "unknown", "", false, false,
     "요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요."},
    {"ToldByTheScreenThatAsked", "review:77", "done", "", true, false, ""},
    {"AnsweredToTheSameWriteTypedAgain", "coupon", "done", "", false, true, ""},
};

class SettledWritesTeller : public ::testing::Test, public WithCase<TellCase> {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        wireApplication();
        screen_ = std::make_shared<UIViewController>();
        window_.show(screen_);
        ToastCenter::default_().cancelAll();
    }
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        resetApplicationStateForTesting();
    }
    static std::optional<std::string> toast() {
        auto shown = ToastCenter::default_().currentToast();
        return shown ? shown->text() : std::nullopt;
    }

    ScopedTempHome home_;
    ScreenWindow window_;
    std::shared_ptr<UIViewController> screen_;
};

CASE_TEST(SettledWritesTeller, TellsAWriteNoScreenToldOnce) {
    const auto& row = GetParam();
    const std::string key = std::string("key-") + row.name;
    Variant::Map info{{"key", Variant(key)},         {"method", Variant("PUT")}, {"path", Variant("/users")},
                      {"subject", Variant(row.subject)}, {"outcome", Variant(row.outcome)}};
    if (*row.message) info["message"] = Variant(row.message);
    if (row.answeredItsCaller) info["answeredItsCaller"] = Variant(true);
    if (row.runEnded) info["runEnded"] = Variant(true);
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, info);
    if (row.toldByTheScreen) DispatchQueue::main().async([key] { KOZWriteSettlement::markTold(key); });
    RunLoop::main().drain();
    EXPECT_EQ(toast().value_or(""), row.toast);
    // The same settling heard again is no second word.
    ToastCenter::default_().cancelAll();
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, info);
    RunLoop::main().drain();
    EXPECT_EQ(toast(), std::nullopt);
}

// A log-out settled done signs the phone out, and the sign-out's own words
// are its outcome told: no screen of the account being loaded (the next
// launch) brings no second toast saying it again.
TEST_F(SettledWritesTeller, ASettledLogOutIsSaidOnceByTheSignOut) {
    KOZAuthManager::hearSettledLogouts();
    KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(
        *JSON::parse(R"({"api_client":{"token":"member-token"},"user":{"id":5001,"name":"김여행"}})")));
    ASSERT_TRUE(isLogin());
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::writeSettled, nullptr,
        Variant::Map{{"key", Variant("logout-key")}, {"method", Variant("DELETE")}, {"path", Variant("/users/session")},
                     {"subject", Variant("account")}, {"outcome", Variant("done")}});
    RunLoop::main().drain();
    EXPECT_FALSE(isLogin());
    std::vector<std::string> said;
    for (const auto& operation : ToastCenter::default_().queue().operations())
        if (auto toast = std::dynamic_pointer_cast<Toast>(operation); toast && !toast->isCancelled())
            said.push_back(toast->text().value_or(""));
    EXPECT_EQ(said, std::vector<std::string>{"로그아웃 되었습니다."});
}

// The bound pushes the oldest out at each write past it, one after another
// in one turn: each is told, in its own words, none as failed.
TEST_F(SettledWritesTeller, EveryWritePushedOutOneAfterAnotherIsTold) {
    const std::vector<std::pair<const char*, const char*>> pushedOut = {
        {"pushed-1", "unknown"}, {"pushed-2", "notDone"}, {"pushed-3", "unknown"}};
    for (const auto& [key, outcome] : pushedOut)
        NotificationCenter::defaultCenter().post(
            ext::NotificationName::writeSettled, nullptr,
            Variant::Map{{"key", Variant(key)}, {"method", Variant("POST")}, {"path", Variant("/wishlists")},
                         {"subject", Variant("wishes")}, {"outcome", Variant(outcome)}});
    RunLoop::main().drain();
    std::vector<std::string> said;
    for (const auto& operation : ToastCenter::default_().queue().operations())
        if (auto toast = std::dynamic_pointer_cast<Toast>(operation); toast && !toast->isCancelled())
            said.push_back(toast->text().value_or(""));
    EXPECT_EQ(said, (std::vector<std::string>{"요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요.",
                                              "위시리스트가 변경되지 않았습니다.",
                                              "요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요."}));
}

// The line follows what the write did, not only what it changed: a room's
// deletion is no message sent.
TEST(SettledWriteLine, SaysWhatTheWriteDid) {
    EXPECT_EQ(settledWriteLine("POST", "/messenger/rooms/12/messages", "room:12", "done", std::nullopt),
              std::optional<std::string>("메시지가 전송되었습니다."));
    EXPECT_EQ(settledWriteLine("DELETE", "/messenger/rooms/12", "room:12", "done", std::nullopt),
              std::optional<std::string>("대화방이 삭제되었습니다."));
    EXPECT_EQ(settledWriteLine("DELETE", "/messenger/rooms/12", "room:12", "notDone", std::nullopt),
              std::optional<std::string>("대화방이 삭제되지 않았습니다."));
    EXPECT_EQ(settledWriteLine("DELETE", "/users/session", "account", "done", std::nullopt),
              std::optional<std::string>("로그아웃 되었습니다."));
    EXPECT_EQ(settledWriteLine("POST", "/users", "account", "done", std::nullopt),
              std::optional<std::string>("회원가입에 성공했습니다."));
}

INSTANTIATE_CASES(Outcomes, SettledWritesTeller, kTellCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_settled_writes_teller_tests
