#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/OnboardingPagerView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIImage;

// The onboarding shown on the first launch: three pages (flights,
// accommodation, tours and tickets) in an onboarding pager, with an overlay
// of sign-in and sign-up buttons and a page indicator, and bar buttons for
// the previous page ("이전", empty on the first page) and the next one
// ("다음", "시작하기" on the last page).
//
// As its view loads it records that the tutorial was shown
// ("ShowedTutorial" = true, so it is shown at most once per installation),
// keeps the launch splash on for 1.0 s (status bar hidden until the splash
// has faded) and starts observing logins. The bar texts and the indicator
// follow the pager's position rounded half away from zero. "시작하기" pushes
// the push-consent screen; sign-in and sign-up register the device first
// when no client token is stored and open their screen (through the
// application's hooks) only after a successful registration. Any
// successful login while the screen exists asks for push registration and
// switches to the main window. Its release posts the tutorial's completion.
//
// Made with make_shared; owned by its navigation stack. Completions and the
// splash's end hold it weakly. Main thread only.
class KOZTutorialViewController : public KOZViewController,
                                  public OnboardingPagerDataSource,
                                  public OnboardingPagerDelegate {
public:
    enum class OrderType { none, signUpFacebook, signUpEmail, login };

    KOZTutorialViewController();
    ~KOZTutorialViewController() override;

    const std::vector<std::string> titleStrings;
    const std::vector<std::string> subtitleStrings;
    const std::vector<std::shared_ptr<UIImage>> tutorialImages;
    // Handed on to the push-consent screen; never called here.
    std::function<void()> completionHandler;
    std::weak_ptr<OnboardingPagerView> pagerView;
    int currentPageIndex = 0;
    const TextStyle grayRegularStyle;
    OrderType orderType = OrderType::none;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void leftButtonAction() override;
    void rightButtonAction() override;

    void signinAction();
    void signupAction();
    void facebookSignUpButtonAction();
    void emailSignUpButtonAction();
    void hideSplashView();
    void loginSuccess(const Notification& notification);
    void loginProcess();
    void goToAgreeMarketingVC();
    void showSigninVC();
    void orderProcess();
    void showSignupVC();

    // ---- Pager data source
    int numberOfPages(OnboardingPagerView& pager) override;
    std::shared_ptr<OnboardingPageView> pageForIndex(OnboardingPagerView& pager, int index) override;
    std::shared_ptr<OnboardingOverlayView> overlayView(OnboardingPagerView& pager) override;
    void overlayViewForPosition(OnboardingPagerView& pager, OnboardingOverlayView& overlay, double position) override;

private:
    std::shared_ptr<KOZTutorialViewController> self();
    void afterRegistration(void (KOZTutorialViewController::*open)(), bool onlyOnSuccess);

    // The pager lives in the screen's view; the outlet only points at it.
    std::shared_ptr<OnboardingPagerView> pager_;
    NotificationToken loginObserver_;
    std::shared_ptr<class Timer> splashTimer_;
};
