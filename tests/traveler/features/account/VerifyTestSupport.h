/*
 * The helpers put process-wide state into a known condition for one test and take it back
 * afterwards. A test on the fixture first stores whatever the screen should find, such as a login,
 * an invitation code or a server reply, then calls open, which builds the screen, presents it over
 * root and lets the work settle. From there it drives fields and buttons through the static
 * helpers and reads the outcome from the alert, the toast, the event lists or the posted
 * notifications. The two scoped classes undo their changes in their destructors, so they must live
 * as long as the screen that depends on them.
 */
#pragma once

// The verification screen presented in its own navigation stack over a root
// screen in a key window, against the test API, nobody signed in, analytics
// and toasts emptied. Calling-code lists other than the bundled one come from
// a private resource folder.

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/KOZVerifyMultiViewController.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/controls/InsetControls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace verify_test {

using Mode = KOZVerifyMultiViewModel::Mode;
using PhoneStep = KOZVerifyMultiViewModel::PhoneStep;
using EmailStep = KOZVerifyMultiViewModel::EmailStep;

// Points the bundle's resources at a private folder while it lives.
class ScopedResources {
public:
    // The process id in the folder name keeps test processes running side by side apart. Two of
    // these objects alive in one process would share the folder, and the first to go would delete
    // it for both, so hold one at a time.
    ScopedResources()
        : folder_(std::filesystem::temp_directory_path() / ("koz-verify-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the variable changes.
        if (const char* previous = std::getenv("KOZ_RESOURCES")) previous_ = previous;
        setenv("KOZ_RESOURCES", folder_.c_str(), 1);
    }
    ~ScopedResources() {
        // A variable that was unset is unset again rather than set to an empty text, since getenv
        // tells the two apart.
        if (previous_) {
            setenv("KOZ_RESOURCES", previous_->c_str(), 1);
        } else {
            unsetenv("KOZ_RESOURCES");
        }
        std::filesystem::remove_all(folder_);
    }
    // A copy would restore the variable and delete the folder a second time, while the first
    // object still needs them.
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
    // flushed and closed before write returns and can be read at once.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};

// Every account notification posted while it lives, by name, in order.
class PostedNotifications {
public:
    // The observers hold a pointer to this object, which is why the destructor removes them and
    // why copying is deleted.
    PostedNotifications() {
        namespace n = ext::NotificationName;
        for (std::string_view name : {n::successPutUsers, n::successLogin}) {
            tokens_.push_back(NotificationCenter::defaultCenter().addObserver(name, [this](const Notification& note) {
                // A notification without user info is recorded as its bare name; otherwise a space
                // and the description of the info follow, so a test compares both in one string.
                names.push_back(note.name + (note.userInfo.empty() ? "" : " " + Variant(note.userInfo).describe()));
            }));
        }
    }
    ~PostedNotifications() {
        for (const auto& token : tokens_) NotificationCenter::defaultCenter().removeObserver(token);
    }
    PostedNotifications(const PostedNotifications&) = delete;
    PostedNotifications& operator=(const PostedNotifications&) = delete;
    std::vector<std::string> names;

private:
    std::vector<NotificationToken> tokens_;
};

class VerifyScreenTest : public ScreenTest {
protected:
    // The base fixture prepares the application first, and root must be in the window before open
    // can present anything over it.
    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
        Tallyra::resetForTesting();
        // The close button the screen puts on its bar.
        UIImage::registerAsset("ic_navbar_close_md_gray_800", CGSize{24, 24});
        root = std::make_shared<KOZViewController>();
        window.show(root);
    }
    // The screen is released before the root that presented it, and both before the base fixture
    // takes its own state down.
    void TearDown() override {
        screen.reset();
        root.reset();
        ScreenTest::TearDown();
    }

    // An answer of the API stand-in with the envelope's status, application
    // code and message.
    static ApiTestServer::Reply reply(int status, const std::string& message, const std::string& data = "{}",
                                      int code = 0) {
        ApiTestServer::Reply r;
        r.status = status;
        // The status goes into the HTTP answer and the envelope alike. Message and data are pasted
        // in unescaped, so message must hold no quote or backslash and data must be valid JSON.
        // reply(200, "ok") gives {"result":{"status":200,"message":"ok","code":0},"data":{}}.
        r.body = R"({"result":{"status":)" + std::to_string(status) + R"(,"message":")" + message +
                 R"(","code":)" + std::to_string(code) + R"(},"data":)" + data + "}";
        return r;
    }

    static KOZVerifyMultiViewParam param(Mode mode, SignUpType type = SignUpType::email,
                                         std::optional<std::string> password = std::nullopt,
                                         std::optional<std::int64_t> userId = 7) {
        return KOZVerifyMultiViewParam{mode, "traveler@example.com", std::move(password), userId, type, std::nullopt};
    }
    // Presents the screen as its openers do and lets the presentation land.
    void open(const KOZVerifyMultiViewParam& viewParam) {
        screen = std::make_shared<KOZVerifyMultiViewController>();
        // The parameters are in place before the controller enters a navigation stack, so they are
        // there whenever its view loads.
        screen->viewParam = viewParam;
        root->present(std::make_shared<UINavigationController>(screen), false);
        settle();
    }
    void open(Mode mode = Mode::phoneNumberMulti) { open(param(mode)); }

    bool isOpen() const { return root->presentedViewController() != nullptr; }
    // An alert is looked for on the navigation stack, one level above root. Null means that the
    // stack is closed, that it presents nothing, or that what it presents is no alert.
    std::shared_ptr<UIAlertController> alert() const {
        auto stack = root->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(stack ? stack->presentedViewController() : nullptr);
    }
    // Both no toast and a toast without text come back as nullopt.
    std::optional<std::string> toast() const {
        auto shown = ToastCenter::default_().currentToast();
        return shown ? shown->text() : std::nullopt;
    }
    void storeInvitation(const std::string& code) {
        KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string(code));
    }
    void logIn() {
        auto json = JSON::parse(R"({"api_client":{"token":"user-token"},"user":{"id":1}})");
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(json.value_or(JSON())));
    }

    // Types into a field as the keyboard does, one character at a time.
    static void type(const std::weak_ptr<TextField>& field, const std::string& text) {
        auto target = field.lock();
        // A failed assertion leaves this helper only; the calling test runs on.
        ASSERT_TRUE(target);
        // The text is cut into single bytes, so it has to be ASCII: a Korean letter would arrive
        // in three broken pieces.
        for (char c : text) target->simulateTyping(std::string(1, c));
    }
    static void tap(const std::weak_ptr<UIButton>& button) {
        auto target = button.lock();
        ASSERT_TRUE(target);
        target->sendActions(UIControlEvents::touchUpInside);
    }
    void tapLeftButton() const {
        auto item = screen->navigationItem()->leftBarButtonItem();
        ASSERT_TRUE(item);
        // The bar item wraps a real button as its custom view, so the tap is sent to that button
        // and not to the item.
        auto button = std::dynamic_pointer_cast<UIButton>(item->customView);
        ASSERT_TRUE(button);
        button->sendActions(UIControlEvents::touchUpInside);
    }

    // The second-generation events by name and the screen they name
    // ("click_verifycode authentication"); screen views and the
    // first-generation events the same service records are left out.
    static std::vector<std::string> events2() {
        std::vector<std::string> names;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            auto screen = event.parameters.find("firebase_screen");
            const std::string* text = screen == event.parameters.end() ? nullptr : screen->second.text();
            // An event is kept only when it carries a firebase_screen parameter that holds text.
            if (text) names.push_back(event.name + " " + *text);
        }
        return names;
    }
    // The first-generation events by name.
    static std::vector<std::string> events1() {
        std::vector<std::string> names;
        for (const auto& event : Tallyra::sentEvents()) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<KOZViewController> root;
    // Null until open is called. It stays set after the screen is dismissed, so use isOpen, which
    // asks root, to learn whether the screen is still showing.
    std::shared_ptr<KOZVerifyMultiViewController> screen;
};

}  // namespace verify_test
