#pragma once

// The reservation detail's sub-screens opened as the detail opens them: by
// a segue from a scene of the "Reservation" storyboard that sits in a
// navigation controller in a key window, with the inputs set while the
// segue is prepared. Korean locale, so amounts group with commas.

#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SceneRegistrations.h"
#include "tests/support/ScreenViews.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZViewController.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reservation_sub_test {

// A scene of "Reservation" that hands its inputs to the next screen in prepare.
class Opener : public KOZViewController {
public:
    Opener() { setStoryboardName("Reservation"); }
    std::function<void(UIStoryboardSegue&)> handOver;
    void prepare(UIStoryboardSegue& segue, const std::any&) override {
        if (handOver) handOver(segue);
    }
};

// Whether the navigation bar shows its bottom line.
inline bool showsBottomLine(UINavigationBar& bar) {
    auto line = bar.viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
    return line && !line->isHidden();
}

// The first label at or under `view` that holds attributed text.
inline std::shared_ptr<UILabel> attributedLabel(const std::shared_ptr<UIView>& view) {
    if (!view) return nullptr;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->attributedText()) return label;
    for (const auto& child : view->subviews())
        if (auto found = attributedLabel(child)) return found;
    return nullptr;
}

class ReservationSubScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
        registerReservationPriceAndTicketScenes();
        opener = std::make_shared<Opener>();
        navigation = window.showInNavigation(opener);
        FIRAnalytics::resetForTesting();
    }
    void TearDown() override {
        navigation.reset();
        opener.reset();
        ScreenTest::TearDown();
        Locale::setCurrent(std::nullopt);
    }

    // Performs the segue of `Screen`'s class name, `handOver` setting its
    // inputs on the destination, and answers the screen pushed.
    template <class Screen>
    std::shared_ptr<Screen> openBySegue(const std::string& identifier, std::function<void(Screen&)> handOver) {
        opener->handOver = [handOver](UIStoryboardSegue& segue) {
            auto screen = std::dynamic_pointer_cast<Screen>(segue.destination());
            if (screen && handOver) handOver(*screen);
        };
        opener->performSegue(identifier);
        return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
    }

    std::shared_ptr<Opener> opener;
    std::shared_ptr<UINavigationController> navigation;

private:
    // Without it the price and ticket segues outlive the test, and a later
    // reservation detail opens the price detail it must not have yet.
    ForgetScenesOnExit forgetScenes_;
};

}  // namespace reservation_sub_test
