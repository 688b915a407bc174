#pragma once

// The cancel flow as the reservation detail opens it: a screen at the root of
// a key window presents the cancel screen as the first screen of its own
// navigation stack, against the test API. The notifications of the flow are
// recorded with the screen on top of the stack when each came, and the
// policy page's route records the offer it was asked for.

#include "tests/traveler/features/trips/PastTripsTestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/features/trips/cancel/KOZReservationCancelScenes.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cancel_test {

using namespace past_trips_test;

// "k=v&k=v" of a request's form fields, by name.
inline std::string formOf(const ApiTestServer::Request& request) {
    std::string out;
    for (const auto& [key, value] : request.form) out += (out.empty() ? "" : "&") + key + "=" + value;
    return out;
}

class CancelFlowTest : public TripListScreenTest {
protected:
    void SetUp() override {
        TripListScreenTest::SetUp();
        registerReservationCancelScenes();
        FIRAnalytics::resetForTesting();
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            const auto* page = link ? std::get_if<WebViewType::cancelRefundRelation>(&link->type().value()) : nullptr;
            opened.push_back(page ? "policy " + std::to_string(page->offerID) : "?");
            return std::static_pointer_cast<UIViewController>(std::make_shared<KOZViewController>());
        });
        for (auto name : {ext::NotificationName::reservationsFinishedCancel,
                          ext::NotificationName::reservationsFinishedCancelRequest,
                          ext::NotificationName::reservationsDismissDetail}) {
            observers_.push_back(NotificationCenter::defaultCenter().addObserver(name, [this](const Notification& n) {
                notified.push_back(describe(n));
            }));
        }
    }
    void TearDown() override {
        for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
        navigator().register_("koz://web", nullptr);
        root.reset();
        FIRAnalytics::resetForTesting();
        TripListScreenTest::TearDown();
    }

    // Presents `screen` as the first screen of its own stack over a root screen.
    void present(const std::shared_ptr<UIViewController>& screen) {
        root = std::make_shared<KOZViewController>();
        show(root);
        root->present(std::make_shared<KOZNavigationController>(screen), false);
        settle();
    }
    // What the last step started has run out: its requests answered, their
    // completions and the main queue's work done.
    void settle() { settleRequestsForTesting(); }

    std::shared_ptr<UINavigationController> stack() const {
        return std::dynamic_pointer_cast<UINavigationController>(root ? root->presentedViewController() : nullptr);
    }
    // The class of the screen on top of the cancel stack, "(none)" once it is gone.
    std::string top() const {
        auto shown = stack();
        auto screen = shown ? shown->topViewController() : nullptr;
        if (!screen) return "(none)";
        return screen->nibName().value_or("?");
    }
    // The message of the alert shown over everything, "" without one.
    std::string alert() const {
        std::shared_ptr<UIViewController> screen = root;
        while (screen && screen->presentedViewController()) screen = screen->presentedViewController();
        auto shown = std::dynamic_pointer_cast<UIAlertController>(screen);
        return shown ? shown->message().value_or("(no message)") : "";
    }
    void closeAlert() {
        std::shared_ptr<UIViewController> screen = root;
        while (screen && screen->presentedViewController()) screen = screen->presentedViewController();
        if (auto shown = std::dynamic_pointer_cast<UIAlertController>(screen)) shown->dismiss(false);
        settle();
    }
    static std::shared_ptr<UIButton> barButton(UIViewController& screen, bool right) {
        auto item = right ? screen.navigationItem()->rightBarButtonItem() : screen.navigationItem()->leftBarButtonItem();
        return item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
    }
    // The reservation requests sent (the finished screen also refreshes the account).
    std::vector<ApiTestServer::Request> sent() const {
        std::vector<ApiTestServer::Request> out;
        for (auto& request : apiServer().requests())
            if (request.path.find("/traveler/reservations/") != std::string::npos) out.push_back(request);
        return out;
    }

    std::shared_ptr<KOZViewController> root;
    std::vector<std::string> opened;
    std::vector<std::string> notified;

private:
    // "Name id=… type=… reason=… (N keys) over <top screen>".
    std::string describe(const Notification& n) const {
        std::string out = n.name;
        auto find = [&](const char* key) { return n.userInfo.find(key); };
        if (auto id = find("reservationID"); id != n.userInfo.end())
            out += " id=" + std::to_string(id->second.optInt().value_or(-1));
        if (auto record = find("reservation"); record != n.userInfo.end()) {
            auto reservation = record->second.objectAs<KOZReservationProtocol>();
            out += " record=" + (reservation ? std::to_string(reservation->ID()) : std::string("?"));
        }
        if (auto type = find("type"); type != n.userInfo.end()) out += " type=" + (type->second.text() ? *type->second.text() : std::string("?"));
        if (auto reason = find("reason"); reason != n.userInfo.end())
            out += " reason=" + (reason->second.text() ? *reason->second.text() : std::string("?"));
        out += " (" + std::to_string(n.userInfo.size()) + " keys) over " + top();
        return out;
    }
    std::vector<NotificationToken> observers_;
};

}  // namespace cancel_test
