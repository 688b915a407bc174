#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UILabel;

// The dormant-account notice the wake-up route presents when the account
// service finds the signed-in user resting: "휴면 해제 안내" without a bar
// button, the account's address (set by the route, "사용자" without one) in
// a text saying why the account sleeps, and two buttons:
// - "휴면 해제하기" wakes the account (PUT /users/wake through the account
//   service, which announces the login); on success the notice closes and
//   the application goes back to its main window. A failure leaves it open.
// - "다음에 하기" gives up: a signed-in user is logged out first; the notice
//   then closes and the main window comes back. A failed logout shows the
//   request's alert and keeps the notice, so the user can try again or wake
//   the account instead.
//
// Owned by the navigation controller it is presented in; the requests hold
// it weakly. Main thread only.
class KOZManagingDormancyAccountViewController : public KOZViewController {
public:
    static constexpr std::string_view awakeButtonTitle = "휴면 해제하기";
    static constexpr std::string_view cancelAwakeButtonTitle = "다음에 하기";

    KOZManagingDormancyAccountViewController()
        : KOZViewController(std::string("KOZManagingDormancyAccountViewController")) {}

    std::weak_ptr<UILabel> messageLabel;
    std::optional<std::string> email;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void awakeButtonAction();
    void cancelAwakeButtonAction();
};
