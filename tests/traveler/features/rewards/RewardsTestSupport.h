#pragma once

// The fixture of the rewards screens' tests: the loopback API, a fresh
// application with a key window, the rows' nibs, a signed-in traveller with
// a verified phone, and readers for what the traveller sees (alerts,
// toasts) and what analytics received.

#include "traveler/request/core/KOZSession.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/FrameReading.h"
#include "traveler/ui/kit/empty/KOZProfilePointCouponEmptyBackgroundView.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/rewards/KOZRewardsScenes.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rewards_test {

// What keeps an empty list's sentence from showing, "" when nothing does:
// the sentence stands on screen, inside its list's part of the window, at a
// size that holds its text.
inline std::string emptySentenceMisfit(const KOZProfilePointCouponEmptyBackgroundView& background) {
    auto label = background.textLabel.lock();
    if (!label) return "no sentence";
    if (background.isHidden() || !label->window()) return "the sentence is not on screen";
    const CGRect place = frame_reading::onScreen(*label);
    const CGRect list = frame_reading::onScreen(background);
    const auto text = label->text().value_or("");
    const auto describe = [&] {
        return "\"" + text + "\" at " + std::to_string(place.origin.x) + "," + std::to_string(place.origin.y) + " " +
               std::to_string(place.size.width) + "x" + std::to_string(place.size.height);
    };
    if (place.size.height + 0.5 < label->sizeThatFits({place.size.width, 1e6}).height ||
        place.size.width + 0.5 < std::min(label->sizeThatFits({1e6, 1e6}).width, list.size.width))
        return describe() + " is too small for its text";
    if (!frame_reading::within(place, list)) return describe() + " stands outside its list";
    return "";
}

inline constexpr const char* kVerifiedTraveller =
    R"({"id": 7, "username": "여행자", "phone_verified": true, "point": 12345,
        "invite_friend_url": "https://kozuna.test/invite/7"})";

class RewardsScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        UIPasteboard::general().resetForTesting();
        registerCellNibs();
        registerRewardsScenes();
        signIn(kVerifiedTraveller);
    }
    void TearDown() override {
        navigation.reset();
        ScreenTest::TearDown();
        UIPasteboard::general().resetForTesting();
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
    }
    static void signIn(const char* user) {
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        auto json = JSON::parse(user);
        auto member = json ? makeModel<KOZUser>(*json) : nullptr;
        signInForTesting(member);
        // The member's session, as the account service starts it with the record.
        KOZSession::setMember(member ? std::optional<std::string>(std::to_string(member->ID())) : std::nullopt);
    }
    static void reply(const std::string& line, const std::string& data, int status = 200) {
        apiServer().setReply(line, ApiTestServer::envelope(status, status == 200 ? "" : "실패했습니다.", data));
    }
    // Shows `screen` as the root of a navigation stack in a key window.
    void show(const std::shared_ptr<UIViewController>& screen) {
        navigation = window.showInNavigation(screen);
        RunLoop::main().drain();
    }
    std::string query(std::size_t index) const { return sortedQuery(apiServer().requests().at(index)); }

    // The alert on top: "title|message|button,button", or "" when none.
    static std::string alertShown() {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(Navigator::topMost());
        if (!alert) return "";
        std::string out = alert->title().value_or("") + "|" + alert->message().value_or("") + "|";
        bool first = true;
        for (const auto& action : alert->actions()) {
            out += (first ? "" : ",") + action->title().value_or("");
            first = false;
        }
        return out;
    }
    static std::string toastShown() {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text().value_or("") : "";
    }
    // The names of the analytics events in order, screen views as
    // "screen <name>", others with the parameters given in `keys`.
    static std::vector<std::string> analytics(const std::vector<std::string>& keys = {}) {
        std::vector<std::string> out;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name == "koz_screen_view") {
                auto name = event.parameters.find(std::string_view("screen_name"));
                out.push_back("screen " + (name != event.parameters.end() && name->second.text() ? *name->second.text() : ""));
                continue;
            }
            std::string line = event.name;
            for (const auto& key : keys) {
                auto value = event.parameters.find(std::string_view(key));
                if (value == event.parameters.end()) continue;
                const auto* text = value->second.text();
                line += " " + key + "=" + (text ? *text : value->second.describe());
            }
            out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<UINavigationController> navigation;
};

}  // namespace rewards_test
