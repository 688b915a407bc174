#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/ui/base/EmptyTabbarMenu.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class KOZBanner;
class KOZBannerProtocol;
class UIImageView;
class UILabel;

// What a logged-out visitor sees on the wish-list, message and reservation
// tabs (and, unused, the notification centre): the tab's icon, "로그인 후
// 이용해주세요." and the tab's name as title, with a login button ("로그인")
// that presents the sign-in route.
//
// A floating banner (the first of the home screen's pop-up banners) sits at
// the bottom while the rule of checkAddBottomBanner() allows it: re-checked on
// loading, before every appearance and on every "mainHomeDataUpdated". Its
// tap opens the banner's link; its close button stores the moment and
// removes it.
//
// "SuccessLogin" makes it stop listening, step back, run
// `loginSuccessHandler` and drop its banner; the tab bar then puts the real
// screens in place. Analytics name the variant's screen ("message",
// "mytrip", "wishlist"); the notification variant posts none.
//
// Made by the tab bar through the application's factory; owned by its
// tab's navigation stack. Main thread only.
class KOZCommonForLogoutStateViewController : public KOZViewController {
public:
    static constexpr std::string_view message = "로그인 후 이용해주세요.";

    KOZCommonForLogoutStateViewController()
        : KOZViewController(std::string("KOZCommonForLogoutStateViewController")) {}
    ~KOZCommonForLogoutStateViewController() override;

    EmptyTabbarMenu tabbarMenu = EmptyTabbarMenu::message;
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> infoLabel;
    bool isHiddenNavigationBarBottomBorderLine = false;
    std::function<void()> loginSuccessHandler;

    // The variant's navigation title and icon asset.
    static std::string_view title(EmptyTabbarMenu menu);
    static std::string_view iconName(EmptyTabbarMenu menu);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    virtual void didSuccessLogin();
    // Puts the "항공예약내역" button (80 by 44) on the right of the bar.
    virtual void updateRightBarButtonForReservationTab();
    virtual void didMainHomeDataUpdated(const Notification& notification);
    virtual void loginButtonAction();
    virtual void presentFlightReservationList();
    // A banner may show: no login ever recorded on the device, nobody
    // logged in, and a pop-up banner closed at least a day ago. A recorded
    // login also removes a banner shown.
    virtual bool checkAddBottomBanner();
    virtual void addBottomBanner(const std::shared_ptr<KOZBanner>& banner);
    virtual void removeBottomBanner();

private:
    // The screen name of the variant's analytics; empty for the
    // notification centre, which posts none.
    std::string_view screenName() const;
    void updateBottomBanner(const std::vector<std::shared_ptr<KOZBannerProtocol>>& banners);
    std::vector<NotificationToken> observers_;
};
