#pragma once

// The host switcher exists only in development builds.
#ifdef KOZ_DEVELOPER_MENU

#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>

class UIButton;
class UILabel;
class UITextField;

inline constexpr std::string_view kKOZDebugChangeHostViewController = "KOZDebugChangeHostViewController";

// A development screen showing the API and web hosts in effect and storing
// others as overrides (KOZKeys::debugHost, debugWebHost). The preset buttons
// only fill the fields. Applying logs the user out, stores both fields and
// shows the hosts now in effect; addresses built once per launch keep the old
// hosts until the next one. Only a host name or address with an optional
// port, or an empty field (no override), is stored: anything else is refused
// with a toast and changes nothing. Main thread only.
class KOZDebugChangeHostViewController : public KOZViewController {
public:
    static constexpr std::string_view stagingAPIHost = "staging-api.kozuna.com";
    static constexpr std::string_view stagingWebHost = "staging.kozuna.com";

    KOZDebugChangeHostViewController();

    void viewDidLoad() override;
    void stagingHostAction();
    void liveHostAction();
    void applyAction();
    void closeAction();

    std::shared_ptr<UILabel> currentHostLabel() const { return currentHost_.lock(); }
    std::shared_ptr<UITextField> changeHostTextField() const { return changeHost_.lock(); }
    std::shared_ptr<UILabel> currentWebLabel() const { return currentWeb_.lock(); }
    std::shared_ptr<UITextField> changeWebTextField() const { return changeWeb_.lock(); }

private:
    void showHostsInEffect();

    std::weak_ptr<UILabel> currentHost_;
    std::weak_ptr<UITextField> changeHost_;
    std::weak_ptr<UILabel> currentWeb_;
    std::weak_ptr<UITextField> changeWeb_;
};

#endif
