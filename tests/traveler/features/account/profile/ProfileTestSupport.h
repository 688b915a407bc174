/*
 * Gives the profile tests their fixture and the functions that turn the screen's state into short
 * text, so that expectations are plain strings. ProfileUser produces JSON, signIn() parses it into
 * the account state, open() builds the screen on that state, and describeRows(), sceneName() and
 * sentEvents() read the outcome back. The first rows show the state set before open(); a later
 * change needs a rebuild to appear in them.
 */
#pragma once

// The profile tab against the test API: a key window whose root is the
// tab's navigation stack with the profile screen, the screens it opens by
// name stood in for by plain screens that say which they are, analytics and
// toasts empty, and helpers that sign a traveller in and read the table.

#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenViews.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/account/KOZLoginEmailViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileOpenGuideAppTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileUnLoginTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileViewController.h"
#include "traveler/features/account/profile/KOZProfileViewModel.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace profile_test {

// A screen another area owns, as the profile tab opens it: it says which.
class SceneStandIn : public UIViewController {
public:
    explicit SceneStandIn(std::string name) : name(std::move(name)) {}
    std::string name;
};

// The name of a stand-in (or of a navigation controller's first screen),
// "" for anything else.
inline std::string sceneName(const std::shared_ptr<UIViewController>& screen) {
    // Looks at the first screen of the stack, not the top one, so a presented flow keeps its name
    // after it pushes further screens. An empty stack gives "".
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) {
        const auto children = navigation->viewControllers();
        return children.empty() ? "" : sceneName(children.front());
    }
    if (auto standIn = std::dynamic_pointer_cast<SceneStandIn>(screen)) return standIn->name;
    if (std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(screen)) return "phoneVerification";
    if (std::dynamic_pointer_cast<KOZLoginEmailViewController>(screen)) return "loginEmail";
    if (std::dynamic_pointer_cast<KOZSignUpViewController>(screen)) return "signUp";
    // Null passes through the casts above as null and ends here as "". A screen that none of them
    // recognises gives "other".
    return screen ? "other" : "";
}

// The view under `root` that answers to `identifier`, or null.
inline std::shared_ptr<UIView> findIdentified(UIView& root, const std::string& identifier) {
    // Depth first: a child is compared before its own subviews, and the first match wins. The root
    // itself is not compared.
    for (const auto& child : root.subviews()) {
        if (child->accessibilityIdentifier() == identifier) return child;
        if (auto found = findIdentified(*child, identifier)) return found;
    }
    return nullptr;
}

inline void registerStandIn(const std::string& storyboard, const std::string& name) {
    UIStoryboard::registerScene(storyboard, name, [name] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<SceneStandIn>(name));
    });
}

// What a signed-in traveller's record holds for the tab.
struct ProfileUser {
    bool phoneVerified = true;
    bool emailVerified = false;
    std::int64_t point = 0;
    std::int64_t coupons = 0;
    std::int64_t waitingReviews = 0;
    // Unset leaves the key out of the record, while an empty string writes it with an empty value;
    // the two give different rows.
    std::optional<std::string> inviteURL;
    std::optional<std::string> photo;  // the "small" address
    // Optional parts are appended behind the fixed ones and the closing brace comes last, so the
    // JSON is complete with or without them. Values go in unescaped: a link or photo address must
    // not contain quotes or backslashes.
    std::string json() const {
        std::string text = R"({"id": 7, "username": "김여행", "email": "trip@example.com", "phone_verified": )" +
                           std::string(phoneVerified ? "true" : "false") + R"(, "email_verified": )" +
                           (emailVerified ? "true" : "false") + R"(, "point": )" + std::to_string(point) +
                           R"(, "active_coupon_code_count": )" + std::to_string(coupons) +
                           R"(, "waiting_reviews_count": )" + std::to_string(waitingReviews);
        if (inviteURL) text += R"(, "invite_friend_url": ")" + *inviteURL + R"(")";
        if (photo) text += R"(, "profile_image": {"urls": {"small": ")" + *photo + R"("}})";
        return text + "}";
    }
};

// Sets the token as well as the user. With guide false, a guide record set earlier is left as it
// is, not cleared.
inline void signIn(const ProfileUser& user = {}, bool guide = false) {
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    signInForTesting(makeModel<KOZUser>(*JSON::parse(user.json())));
    if (guide) setGuideUser(makeModel<KOZGuide>(*JSON::parse(R"({"id": 70})")));
}

// The rows of a data source, sections split by " | ": "info", "unlogin",
// "guide", or a menu row's "title" / "title: detail".
inline std::string describeRows(const TableViewDataSource& dataSource) {
    // The mark is written before each section but the first, even next to an empty one, so a row's
    // section can be told by counting marks. A model of an unknown type reads "?" and so still
    // shows up in a comparison.
    std::string out;
    for (std::size_t s = 0; s < dataSource.sections().size(); ++s) {
        if (s) out += " | ";
        std::string line;
        for (const auto& item : dataSource.sections()[s]->items) {
            std::string word = "?";
            if (std::dynamic_pointer_cast<KOZProfileInfoModel>(item)) word = "info";
            else if (std::dynamic_pointer_cast<KOZProfileUnLoginModel>(item)) word = "unlogin";
            else if (std::dynamic_pointer_cast<KOZProfileOpenGuideAppModel>(item)) word = "guide";
            else if (auto menu = std::dynamic_pointer_cast<KOZDefaultTableModel>(item))
                word = menu->title.value_or("") + (menu->detailText ? ": " + *menu->detailText : "");
            line += (line.empty() ? "" : ", ") + word;
        }
        out += line;
    }
    return out;
}

// Second-generation events sent so far: "name screen[ extra...]".
inline std::vector<std::string> sentEvents() {
    std::vector<std::string> events;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        // Events without a screen name are left out. The fixed key order below puts the screen
        // before the extras: click_appbar on profile_login with the button name notification gives
        // "click_appbar profile_login notification". A missing key or a value that is not text
        // adds nothing.
        if (!event.parameters.contains("firebase_screen")) continue;
        std::string line = event.name;
        for (const char* key : {"firebase_screen", "sign_up_method", "button_name"}) {
            auto found = event.parameters.find(key);
            if (found == event.parameters.end()) continue;
            if (const auto* text = found->second.text()) line += " " + *text;
        }
        events.push_back(line);
    }
    return events;
}

// SetUp() registers the scene names, and open() creates the screen. table(), rows(), shown() and
// tapRow() dereference the screen, so they need open(), or a test that fills both members itself,
// to have come first.
class ProfileTabTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNib<KOZDefaultTableViewCell>();
        registerProfileScenes();
        KOZLoginEmailViewController::registerStoryboard();
        KOZSignUpViewController::registerStoryboard();
        KOZVerifyInputPhoneNumberViewController::registerStoryboard();
        const std::string profile(Storyboard::profile.filename());
        for (auto name : {kKOZProfileSettingViewController, kKOZProfilePointViewController,
                          kKOZProfileCouponViewController, kKOZProfileCSViewController, kKOZNotificationViewController})
            registerStandIn(profile, std::string(name));
        const std::string reservation(Storyboard::reservation.filename());
        registerStandIn(reservation, "KOZTravelerFinishedTripViewController");
        registerStandIn(reservation, "KOZTravelerCanceledTripViewController");
        // The invitation screen comes from a factory hook and not from a storyboard name, so
        // registerStandIn() cannot replace it.
        KOZProfileScreens::shared().makeInviteFriend = [] {
            return std::static_pointer_cast<UIViewController>(std::make_shared<SceneStandIn>("invite"));
        };
    }
    // The fixture lets go of its own references first, so they do not keep the screens alive while
    // the base class tears down.
    void TearDown() override {
        navigation.reset();
        screen.reset();
        ScreenTest::TearDown();
    }

    // Sign in before this call if the first rows are to show a traveller. The drain lets work
    // queued by showing the window finish before the test acts.
    void open() {
        screen = std::make_shared<KOZProfileViewController>();
        navigation = window.showInNavigation<KOZNavigationController>(screen);
        RunLoop::main().drain();
    }
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    std::string rows() const { return describeRows(*screen->viewModel->tableViewDataSource); }
    // The screen now on top of the tab's stack, or presented over it.
    std::string shown() const {
        // A presented screen wins over a pushed one. With nothing presented and the profile itself
        // on top, the answer is "".
        if (auto presented = screen->presentedViewController()) return "presented " + sceneName(presented);
        auto top = navigation->topViewController();
        return top == screen ? "" : "pushed " + sceneName(top);
    }
    void tapRow(int section, int row) { (void)table()->userSelectRow(IndexPath(row, section)); }
    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }

    std::shared_ptr<KOZProfileViewController> screen;
    std::shared_ptr<KOZNavigationController> navigation;
};

}  // namespace profile_test
