#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/SceneRegistrations.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"
#include "traveler/features/trips/rows/KOZFinishedTripRowNibs.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace past_trips_test {

inline std::shared_ptr<KOZReservation> reservation(const std::string& json) {
    auto parsed = JSON::parse(json);
    return parsed ? makeModel<KOZReservation>(*parsed) : nullptr;
}

// The first view under `root` (itself included) with that identifier.
inline std::shared_ptr<UIView> findView(const std::shared_ptr<UIView>& root, const std::string& identifier) {
    if (!root) return nullptr;
    if (root->accessibilityIdentifier() == identifier) return root;
    for (const auto& child : root->subviews())
        if (auto found = findView(child, identifier)) return found;
    return nullptr;
}

inline void tap(const std::shared_ptr<UIView>& root, const std::string& identifier) {
    auto control = std::dynamic_pointer_cast<UIControl>(findView(root, identifier));
    ASSERT_TRUE(control) << identifier;
    control->sendActions(UIControlEvents::touchUpInside);
}

// What a label shows: its attributed text, else its text, "" for none.
inline std::string labelText(const std::weak_ptr<UILabel>& label) {
    auto shown = label.lock();
    if (!shown) return "?";
    if (shown->attributedText()) return shown->attributedText()->string();
    return shown->text().value_or("");
}

// What the empty background shows: "" while hidden, else its text.
inline std::string background(const KOZEmptyBackgroundView& view) {
    if (view.isHidden()) return "";
    auto label = view.emptyLabel.lock();
    return label && label->text() ? *label->text() : "(no text)";
}

// What the list's failure view says: "" while it is hidden.
inline std::string failure(const std::shared_ptr<KOZLoadFailureView>& view) {
    if (!view || !view->isShowing()) return "";
    auto label = view->messageLabel.lock();
    return label ? label->text().value_or("") : "";
}

inline void post(std::string_view name, Variant::Map userInfo = {}) {
    NotificationCenter::defaultCenter().post(name, nullptr, std::move(userInfo));
}

// A trip list screen at the root of a navigation stack in a key window,
// against the test API, with nobody's trips answered yet.
class TripListScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerFinishedTripNibs();
        // A card opens the reservation's detail, which draws its own rows.
        registerReservationDetailNibs();
    }
    void TearDown() override {
        navigation.reset();
        ScreenTest::TearDown();
    }
    void show(const std::shared_ptr<UIViewController>& screen) { navigation = window.showInNavigation(screen); }
    void reply(const std::string& path, const std::string& data, int status = 200) {
        apiServer().setReply("GET " + path, ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.", data));
    }

    std::shared_ptr<UINavigationController> navigation;

private:
    // The detail, cancel and document fixtures register their scenes.
    ForgetScenesOnExit forgetScenes_;
};

}  // namespace past_trips_test
