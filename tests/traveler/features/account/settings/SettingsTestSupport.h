/*
 * Test support that carries one small traveller record through the whole settings flow. The record
 * is written out as JSON, and the same text either signs the traveller in directly or comes back
 * inside an account service reply. The fixture opens the profile tab, goes on to the settings
 * through its right button, and keeps the controller it finds on top of the navigation stack. The
 * readers then look at the table's models, the visible cells, the logged events and the requests
 * received. The login and analytics doubles are process-wide, so the fixture resets them around
 * the tests.
 */
#pragma once

// The account settings against the test API: the profile tab's fixture with
// the real settings scene registered, a traveller signed in from a small
// record, and helpers that read the settings rows and what was sent.

#include "tests/support/SignInFixture.h"
#include "tests/support/ApplicationState.h"
#include "tests/traveler/auth/AuthTestSupport.h"
#include "tests/traveler/features/account/profile/ProfileTestSupport.h"

#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UISwitch.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"
#include "traveler/features/account/settings/KOZProfileSettingScenes.h"
#include "traveler/features/account/settings/KOZProfileSettingViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingViewModel.h"
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"

#include <string>
#include <vector>

namespace settings_test {

using namespace profile_test;

// A signed-in traveller's record as the settings read it.
struct SettingsUser {
    bool phoneVerified = false;
    bool emailVerified = false;
    std::optional<std::string> email = std::string("trip@example.com");
    // Spliced into the record unquoted, so it must be a complete JSON value, whereas the email
    // gets its quotes in json().
    std::optional<std::string> phone;  // the "phone" object's JSON
    std::string providers = "[]";      // "oauth_providers"
    std::string json() const {
        std::string text = R"({"id": 7, "username": "김여행", "phone_verified": )" +
                           std::string(phoneVerified ? "true" : "false") + R"(, "email_verified": )" +
                           (emailVerified ? "true" : "false") + R"(, "oauth_providers": )" + providers;
        // An unset email or phone leaves its key out altogether instead of writing null.
        if (email) text += R"(, "email": ")" + *email + R"(")";
        if (phone) text += R"(, "phone": )" + *phone;
        return text + "}";
    }
};

// Each of these is a whole array for SettingsUser::providers; a traveller with both links needs
// one array holding both objects.
inline const std::string kFacebookLinked =
    R"([{"provider": "facebook", "provider_app_id": "123456789012345"}])";
inline const std::string kNaverLinked = R"([{"provider": "naver", "provider_app_id": "NaverClientId0000000"}])";

inline void signInAs(const SettingsUser& user) {
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    signInForTesting(makeModel<KOZUser>(*JSON::parse(user.json())));
}

// The account service's answer carrying the traveller's changed record.
inline ApiTestServer::Reply accountReply(const SettingsUser& user) {
    // The token repeats the one signInAs stores, so the answer changes the record but not the
    // session's token.
    return auth_test::reply(200, R"({"api_client": {"token": "tok"}, "user": )" + user.json() + "}");
}

// Second-generation events with every parameter but the screen's
// previous name, in key order: "name key=value ...".
inline std::vector<std::string> events() {
    std::vector<std::string> lines;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        // Events that name no screen are left out of the result.
        if (!event.parameters.contains("firebase_screen")) continue;
        std::string line = event.name;
        for (const auto& [key, value] : event.parameters) {
            if (key == "firebase_previous_screen") continue;
            // A value that is neither text nor a flag, such as a number, shows as "?".
            std::string shown = "?";
            if (const auto* text = value.text()) shown = *text;
            else if (auto flag = value.optBool()) shown = *flag ? "true" : "false";
            line += " " + key + "=" + shown;
        }
        lines.push_back(line);
    }
    return lines;
}

// Names only, in sending order. The list is emptied in SetUp but not by openSettings, so it still
// holds whatever opening the screens sent.
inline std::vector<std::string> firstGenerationEvents() {
    std::vector<std::string> names;
    for (const auto& event : Tallyra::sentEvents()) names.push_back(event.name);
    return names;
}

class SettingsTest : public ProfileTabTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(signin_fixture::kDummyKeys);
        ProfileTabTest::SetUp();
        registerProfileSettingScenes();
        registerStandIn(std::string(Storyboard::profile.filename()), "KOZProfileSettingNotificationViewController");
        FBSDKLoginManager::resetForTesting();
        NaverThirdPartyLoginConnection::setAvailableForTesting(true);
        NaverThirdPartyLoginConnection::getSharedInstance()->resetForTesting();
        Tallyra::resetForTesting();
        // The Naver login reads the profile from the test API.
        setenv("KOZ_NAVER_OPENAPI_URL", ("https://" + apiServer().host()).c_str(), 1);
        // Any Naver login in these tests reads this name and email; accountRequests() leaves the
        // request out again.
        ApiTestServer::Reply profile;
        profile.body = R"({"response": {"name": "Kim", "email": "k@m.co"}})";
        apiServer().setReply("GET /v1/nid/me", profile);
    }
    void TearDown() override {
        // The environment outlives the test, so a leftover value would point later tests at this
        // test's server.
        unsetenv("KOZ_NAVER_OPENAPI_URL");
        settings.reset();
        ProfileTabTest::TearDown();
        FBSDKLoginManager::resetForTesting();
    }

    // Signs `user` in, opens the profile tab and its settings.
    void openSettings(const SettingsUser& user = {}) {
        signInAs(user);
        open();
        screen->rightButtonAction();
        // Runs the work queued on the main loop, so the settings controller is in place before the
        // stack is read.
        RunLoop::main().drain();
        settings = std::dynamic_pointer_cast<KOZProfileSettingViewController>(navigation->topViewController());
        // A failure here leaves only openSettings; the calling test goes on with `settings` null.
        ASSERT_TRUE(settings);
        settingsTable()->layoutIfNeeded();
        // Drops the events logged while opening, so events() starts with what the test itself
        // does.
        FIRAnalytics::resetForTesting();
    }
    std::shared_ptr<UITableView> settingsTable() const { return settings->tableView.lock(); }
    // Takes the section first, while IndexPath takes the row first. It reads the model, not the
    // cell.
    std::shared_ptr<KOZDefaultTableModel> row(int section, int index) const {
        return std::dynamic_pointer_cast<KOZDefaultTableModel>(
            settings->viewModel->dataSource->item(IndexPath(index, section)));
    }
    // The switch as shown in section 1, beside the model from row(1, index). Null when the row has
    // no cell or its accessory is not a switch.
    std::shared_ptr<UISwitch> linkSwitch(int index) const {
        auto cell = std::dynamic_pointer_cast<KOZDefaultTableViewCell>(settingsTable()->cellForRow(IndexPath(index, 1)));
        return cell ? std::dynamic_pointer_cast<UISwitch>(cell->accessoryView()) : nullptr;
    }
    // The Naver side hands `token` over; then the wrapper reads the profile.
    static void naverAnswers(std::optional<std::string> token) {
        NaverThirdPartyLoginConnection::getSharedInstance()->finishLoginForTesting("bearer", std::move(token));
    }
    // The requests but the Naver profile's.
    std::vector<std::string> accountRequests() const {
        std::vector<std::string> lines;
        for (const auto& line : requestLines())
            if (line != "GET /v1/nid/me") lines.push_back(line);
        return lines;
    }
    // The layout pass rebuilds the cells, so fetch a switch again after calling this.
    void reloadSettings() const {
        settingsTable()->reloadData();
        settingsTable()->layoutIfNeeded();
    }

    // Null until openSettings succeeds.
    std::shared_ptr<KOZProfileSettingViewController> settings;
};

}  // namespace settings_test
