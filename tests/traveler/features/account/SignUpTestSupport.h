#pragma once

// The sign-up form against the test API: a key window with a home screen in
// a navigation stack, the sign-up screen presented over it in a stack of its
// own (as the router shows it), the manual clock, and the rows' nibs.

#include "tests/support/ScreenTest.h"
#include "tests/support/ScreenViews.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIAppearance.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZSignUpViewModel.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/signup/KOZSignUpConfirmCell.h"
#include "traveler/features/account/signup/KOZSignUpInputCell.h"
#include "traveler/features/account/signup/KOZSignUpTermsCell.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace signup_test {

// The rows of the form, section by section: "facebook", "naver", "or",
// "name", "email", "password", "rePassword" (a read-only entry with "(ro)"),
// "terms", "confirm"; sections are split by "|".
inline std::string describe(const TableViewDataSource& dataSource) {
    std::string out;
    bool first = true;
    for (const auto& section : dataSource.sections()) {
        if (!first) out += " | ";
        first = false;
        std::string line;
        for (const auto& item : section->items) {
            std::string word = "?";
            if (auto social = std::dynamic_pointer_cast<KOZSignUpSNSCellModel>(item)) {
                word = std::string(social->signupType.rawValue());
            } else if (std::dynamic_pointer_cast<KOZSignUpORTableViewCellModel>(item)) {
                word = "or";
            } else if (auto input = std::dynamic_pointer_cast<KOZSignUpInputModel>(item)) {
                static const char* names[] = {"name", "email", "password", "rePassword"};
                word = names[static_cast<int>(input->type)];
                if (!input->editable) word += "(ro)";
            } else if (std::dynamic_pointer_cast<KOZSignUpTermsModel>(item)) {
                word = "terms";
            } else if (std::dynamic_pointer_cast<KOZSignUpConfirmModel>(item)) {
                word = "confirm";
            }
            line += (line.empty() ? "" : " ") + word;
        }
        out += line;
    }
    return out;
}

// Types one character at a time, as the keyboard does.
inline void typeInto(UITextField& field, const std::string& text) {
    for (auto character : text::graphemes(text)) ASSERT_TRUE(field.simulateTyping(std::string(character)));
}

inline std::string colorName(const std::optional<UIColor>& color) {
    if (!color) return "none";
    if (auto name = ColorName::nameOf(*color)) return std::string(*name);
    return "other";
}

// The fixture: a fresh application state and data folder, the test API, a
// manual clock, the rows' nibs, the web route and the social sign-up
// recording what they are asked to open.
class SignUpTest : public ScreenTest {
protected:
    SignUpTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        UIAppearanceBase::resetAllForTesting();
        Tallyra::resetForTesting();
        FBSDKLoginManager::resetForTesting();
        FBSDKGraphRequest::resetForTesting();
        KOZSignUpViewController::registerStoryboard();
        navigator().register_("koz://web", [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            opened.push_back(url.urlStringValue());
            return std::make_shared<UIViewController>();
        });
        KOZProfileScreens::shared().presentSignupSNS = [this](SignUpType type, std::optional<std::string> name,
                                                             std::optional<std::string> email, std::string token) {
            opened.push_back("signUp " + std::string(type.rawValue()) + " " + name.value_or("-") + " " +
                             email.value_or("-") + " " + token);
        };
        home = std::make_shared<UIViewController>();
        navigation = window.showInNavigation(home);
    }
    void TearDown() override {
        navigator().register_("koz://web", nullptr);
        // The outcome handlers a test installed capture its locals, which
        // are gone by now; a late answer must not reach them.
        if (screen) {
            model().didFinishSignUpHandler = nullptr;
            model().didCancelAuthSignUpHandler = nullptr;
        }
        screen.reset();
        stack.reset();
        ScreenTest::TearDown();
        FBSDKLoginManager::resetForTesting();
        FBSDKGraphRequest::resetForTesting();
    }

    // Presents a sign-up screen for the channel in its own stack over home,
    // set up as its openers do before the view loads.
    void open(SignUpType type = SignUpType::email, std::optional<std::string> name = std::nullopt,
              std::optional<std::string> email = std::nullopt, std::string token = "") {
        screen = std::make_shared<KOZSignUpViewController>();
        screen->viewModel->type = type;
        if (name) screen->viewModel->name = *name;
        if (email) screen->viewModel->email = *email;
        screen->viewModel->token = std::move(token);
        stack = std::make_shared<UINavigationController>(screen);
        navigation->present(stack, false);
        RunLoop::main().drain();
    }

    KOZSignUpViewModel& model() { return *screen->viewModel; }
    UITableView& table() { return *screen->tableView.lock(); }
    std::shared_ptr<KOZSignUpInputCell> inputCell(int row) {
        return std::dynamic_pointer_cast<KOZSignUpInputCell>(table().cellForRow(IndexPath(row, 1)));
    }
    UITextField& field(int row) { return *inputCell(row)->inputTextField.lock(); }
    std::shared_ptr<KOZSignUpTermsCell> termsCell() {
        return std::dynamic_pointer_cast<KOZSignUpTermsCell>(table().cellForRow(IndexPath(0, 2)));
    }
    std::shared_ptr<KOZSignUpTermsModel> termsModel() {
        return std::dynamic_pointer_cast<KOZSignUpTermsModel>(model().tableViewDataSource->item(IndexPath(0, 2)));
    }
    void tapBox(const std::weak_ptr<UIButton> KOZSignUpTermsCell::*box) {
        ASSERT_TRUE(((*termsCell()).*box).lock()->simulateTap());
    }
    // Taps the confirm row's button.
    // Taps the confirm row; `thenDrain` false leaves the main queue as the
    // tap left it, so what shows while the request is out can be read before
    // a fast answer is delivered.
    void confirm(bool thenDrain = true) {
        auto cell = std::dynamic_pointer_cast<KOZSignUpConfirmCell>(table().cellForRow(IndexPath(0, 3)));
        if (!cell) {
            table().scrollToRow(IndexPath(0, 3), UITableViewScrollPosition::bottom, false);
            RunLoop::main().drain();
            cell = std::dynamic_pointer_cast<KOZSignUpConfirmCell>(table().cellForRow(IndexPath(0, 3)));
        }
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->confirmButton.lock()->simulateTap());
        if (thenDrain) RunLoop::main().drain();
    }
    // A valid e-mail form with both required boxes ticked.
    void fillValidEmailForm() {
        typeInto(field(0), "김여행");
        typeInto(field(1), "traveller@example.com");
        typeInto(field(2), "secret12");
        typeInto(field(3), "secret12");
        tapBox(&KOZSignUpTermsCell::signUpAgreeButton);
        tapBox(&KOZSignUpTermsCell::privateInfoAgreeButton);
    }
    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    // The screen presented on top of the window, if any.
    std::shared_ptr<UIViewController> topPresented() const {
        std::shared_ptr<UIViewController> top = navigation;
        while (auto presented = top->presentedViewController()) top = presented;
        return top;
    }
    // The form of the one request of this method and path.
    std::map<std::string, std::string> onlyForm(const std::string& method, const std::string& path) {
        std::vector<ApiTestServer::Request> found;
        for (const auto& request : apiServer().requests()) {
            if (request.method == method && request.path == path) found.push_back(request);
        }
        EXPECT_EQ(found.size(), 1u) << method << " " << path;
        return found.empty() ? std::map<std::string, std::string>{} : found.front().form;
    }

    std::vector<std::string> opened;
    std::shared_ptr<UIViewController> home;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZSignUpViewController> screen;
    std::shared_ptr<UINavigationController> stack;
};

}  // namespace signup_test
