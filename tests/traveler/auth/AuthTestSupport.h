#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/app/KOZFeatureScreensWiring.h"
#include "traveler/app/KOZSceneWiring.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace auth_test {

// An answer of the API stand-in: the envelope carries `status`, `code` and
// `message`; the HTTP status is the envelope's.
inline ApiTestServer::Reply reply(int status, const std::string& data = "{}", int code = 0,
                                  const std::string& message = "") {
    ApiTestServer::Reply r;
    r.status = status;
    r.body = R"({"result":{"status":)" + std::to_string(status) + R"(,"message":")" + message +
             R"(","code":)" + std::to_string(code) + R"(},"data":)" + data + "}";
    return r;
}

inline std::string record(const std::string& token, std::optional<int> userID = std::nullopt, bool resting = false) {
    std::string text = R"({"api_client":{"token":")" + token + R"("})";
    if (userID) {
        text += R"(,"user":{"id":)" + std::to_string(*userID) + R"(,"resting":)" + (resting ? "true" : "false") + "}";
    }
    return text + "}";
}

inline std::shared_ptr<KOZAuthProtocol> makeRecord(const std::string& json) {
    return makeModel<KOZAuth>(JSON::parse(json).value_or(JSON()));
}

// Every account notification posted while it lives, in order: the name, and
// for SuccessLogin and WishResult their user information.
class NotificationLog {
public:
    NotificationLog() {
        namespace n = ext::NotificationName;
        for (std::string_view name :
             {n::successGetAuth, n::failureGetAuth, n::successPostAuth, n::failurePostAuth, n::successPutAuth,
              n::failurePutAuth, n::successPutUsers, n::failurePutUsers, n::failureSignUp, n::successQuit,
              n::failureQuit, n::successLogin, n::failureLogin, n::successLogout, n::failureLogout,
              n::failureSyncFacebook, n::wishResult}) {
            tokens_.push_back(NotificationCenter::defaultCenter().addObserver(name, [this](const Notification& note) {
                std::string entry = note.name;
                if (!note.userInfo.empty()) entry += " " + Variant(note.userInfo).describe();
                entries.push_back(entry);
            }));
        }
    }
    ~NotificationLog() {
        for (const auto& token : tokens_) NotificationCenter::defaultCenter().removeObserver(token);
    }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;
    std::vector<std::string> entries;

private:
    std::vector<NotificationToken> tokens_;
};

// The account fixture: the API stand-in, a private data folder, the
// application's state put back before and after, the application's wiring
// but for the account service's screens, and the analytics recorders
// emptied.
class AuthTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        resetApplicationStateForTesting();
        // Wired as the application is, but for the account service's own
        // screens, which it runs without (ScreensTest names its own).
        wireScenes();
        wireFeatureScreens();
        wireLowerAreas();
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        KOZWishManager::wishedOfferIDs().set({});
    }
    void TearDown() override { resetApplicationStateForTesting(); }

    // Logged in as user 1 with the token "user-token".
    void logIn(int userID = 1) { KOZAuthManager::updateLocalAuth(makeRecord(record("user-token", userID))); }

    // Waits for a completion that records into `done`.
    bool wait(const bool& done) { return runMainUntil([&] { return done; }); }
    // Lets what the answers started run out: every request sent meanwhile
    // answered and its completion run, then the main queue emptied. Work the
    // code puts off runs on the clock: a test of it installs a ManualClock
    // and advances it past the delay.
    void settle() { settleRequestsForTesting(); }

    // The one request of this method and path; fails the test when there is
    // none or more than one.
    ApiTestServer::Request only(const std::string& method, const std::string& path) {
        std::vector<ApiTestServer::Request> found;
        for (const auto& request : apiServer().requests()) {
            if (request.method == method && request.path == path) found.push_back(request);
        }
        EXPECT_EQ(found.size(), 1u) << method << " " << path;
        return found.empty() ? ApiTestServer::Request{} : found.front();
    }

    NotificationLog notifications_;
};

// A completion that keeps what it received and fails the test on a second
// call.
struct Result {
    bool done = false;
    bool success = false;
    std::optional<KOZErrorData> error;

    KOZAuthManager::Completion completion() {
        return [this](bool ok, const std::optional<KOZErrorData>& e) {
            EXPECT_FALSE(done) << "completion called twice";
            done = true;
            success = ok;
            error = e;
        };
    }
};

// A key window whose root is a navigation controller, and the account
// service's screens made as plain controllers that remember what they were
// opened with.
class NamedScreen : public UIViewController {
public:
    explicit NamedScreen(std::string what) : what(std::move(what)) {}
    std::string what;
};

class ScreensTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        ToastCenter::default_().cancelAll();
        root_ = std::make_shared<NamedScreen>("root");
        navigation_ = std::make_shared<UINavigationController>(root_);
        window_.show(navigation_);
        KOZAuthScreens::shared().topViewController = [this] { return top(); };
        KOZAuthScreens::shared().topViewControllerB = [this] { return top(); };
        KOZAuthScreens::shared().presentWakeUp = [this] { opened_.push_back("wakeup"); };
        KOZAuthScreens::shared().presentSignin = [this] { opened_.push_back("signin"); };
        KOZAuthScreens::shared().makeLogin = [] { return std::make_shared<NamedScreen>("login"); };
        KOZAuthScreens::shared().makeLoginEmail = [](const std::optional<std::string>& email) {
            return std::make_shared<NamedScreen>("loginEmail " + email.value_or("-"));
        };
        KOZAuthScreens::shared().makeSignUp = [](SignUpType type, const std::optional<std::string>& name,
                                          const std::optional<std::string>& email, const std::string& token) {
            return std::make_shared<NamedScreen>("signUp " + std::string(type.rawValue()) + " " + name.value_or("-") +
                                                 " " + email.value_or("-") + " " + token);
        };
        KOZAuthScreens::shared().makeVerifyMulti = [](const KOZVerificationInput& input) {
            return std::make_shared<NamedScreen>(
                "verify " + input.email + " " + input.password.value_or("-") + " " +
                (input.userId ? std::to_string(*input.userId) : std::string("-")) + " " +
                std::string(input.signUpType.rawValue()));
        };
        KOZAuthScreens::shared().isSignUpScreen = [](const UIViewController& screen) {
            auto* named = dynamic_cast<const NamedScreen*>(&screen);
            return named && named->what.starts_with("signUp");
        };
    }
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        window_.close();
        AuthTest::TearDown();
    }

    // The end of the presented chain; a navigation controller's visible screen.
    std::shared_ptr<UIViewController> top() const {
        std::shared_ptr<UIViewController> screen = navigation_;
        while (auto presented = screen->presentedViewController()) screen = presented;
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) {
            if (auto visible = navigation->visibleViewController()) return visible;
        }
        return screen;
    }
    // What the top of the app shows: the presented alert's message, a named
    // screen's description.
    std::string shown() const {
        auto screen = top();
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(screen)) {
            return "alert " + alert->message().value_or("");
        }
        if (auto named = std::dynamic_pointer_cast<NamedScreen>(screen)) return named->what;
        return "?";
    }
    bool tap(const std::string& title) {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(top());
        return alert && alert->tapAction(title);
    }
    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }

    std::shared_ptr<NamedScreen> root_;
    std::shared_ptr<UINavigationController> navigation_;
    ScreenWindow window_;
    std::vector<std::string> opened_;
};

}  // namespace auth_test
