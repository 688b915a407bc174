/*
 * Runs the tutorial by serving as both data source and delegate of a pager it creates when its
 * view loads. The pager asks it for pages and the overlay, then reports its position; that report
 * sets currentPageIndex, which the two bar actions read to decide where to go. The overlay's
 * buttons pass through afterRegistration(), which opens the next screen at once or after the
 * device is registered. A login notification ends the flow through loginProcess(), which calls
 * hooks set by the application.
 */
#include "traveler/features/onboarding/KOZTutorialViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/onboarding/KOZOnboardingScreens.h"
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"
#include "traveler/features/onboarding/KOZTutorialOverayView.h"
#include "traveler/features/onboarding/KOZTutorialPageView.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/ui/kit/paging/ElementPageControl.h"
#include "traveler/ui/kit/splash/SplashRevealView.h"

#include <cmath>

namespace {

constexpr std::string_view kTutorialScreenName = "tutorial";
// Has to agree with the three text and picture lists, with the row choice in pageForIndex(), with
// the literal 2 in overlayViewForPosition() and with the three dots of the overlay.
constexpr int kTutorialPageCount = 3;

// The small (320-point-wide) screens take a smaller subtitle and picture.
bool isSmallTutorialScreen() { return deviceVersion() < 6; }

UIFont tutorialBarFont() { return ext::font::regular(17); }

}  // namespace

// The title, subtitle and picture at the same index make up one page, so an entry added to or
// moved in one list needs the same change in the others. The subtitle's font size is fixed here,
// once, for the life of the screen.
KOZTutorialViewController::KOZTutorialViewController()
    : KOZViewController(std::string("KOZTutorialViewController")),
      titleStrings{"코주나 항공권 오픈!", "숙소 예약도 이제 코주나!", "현지 투어&티켓 예약"},
      subtitleStrings{"바로 예약 가능한 좌석을 실시간으로 확인하고\n최저가로 항공권을 예약해보세요.",
                      "호텔부터 한인민박까지, 원하는 숙소를 예약해보세요.\n호텔과 투어&티켓을 함께 예약하면 최대 8% 캐시백",
                      "가이드 투어, 바로 사용 가능한 전 세계 명소의 입장권과\n교통 패스로 현지에서의 특별한 경험을 "
                      "만들어보세요."},
      tutorialImages{UIImage::named("screen_01"), UIImage::named("screen_02"), UIImage::named("screen_03")},
      grayRegularStyle{.font = ext::font::regular(isSmallTutorialScreen() ? 13 : 14),
                       .color = ColorName::gray500.color(),
                       .alignment = NSTextAlignment::center,
                       .lineSpacing = 2.0,
                       .kern = -0.3,
                       .lineBreakMode = NSLineBreakMode::byWordWrapping} {}

// The completion event follows the object's lifetime and not a tap on the last page, so it is
// posted however the screen goes away. The timer is null if the view never loaded, hence the
// check.
KOZTutorialViewController::~KOZTutorialViewController() {
    NotificationCenter::defaultCenter().removeObserver(loginObserver_);
    if (splashTimer_) splashTimer_->invalidate();
    KOZStatistics::event(KOZStatistics::event::tutorialCompletion{}).post();
}

std::shared_ptr<KOZTutorialViewController> KOZTutorialViewController::self() {
    return std::static_pointer_cast<KOZTutorialViewController>(sharedController());
}

void KOZTutorialViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    setShouldShowSplashImage(false);
    std::weak_ptr<KOZTutorialViewController> weak = self();
    // The token is kept so that the destructor can end the observation. The handler locks the weak
    // pointer, which also keeps the screen alive while loginSuccess() runs.
    loginObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successLogin, [weak](const Notification& note) {
            if (auto screen = weak.lock()) screen->loginSuccess(note);
        });
    setStatusBarStyleDefault();
    if (auto navigation = navigationController()) {
        auto bar = navigation->navigationBar();
        // An empty background image together with an empty shadow image is the UIKit way to a bar
        // with neither a fill nor a hairline, so the page shows through.
        bar->setBackgroundImage(std::make_shared<UIImage>(std::string(), CGSize{}));
        bar->shadowImage = std::make_shared<UIImage>(std::string(), CGSize{});
        bar->isTranslucent = true;
    }
    updateNavigationBar(std::string(), nullptr, std::string("다음"), tutorialBarFont());
    // Stored as the view loads, before any page is turned, so leaving halfway still counts as
    // having seen the tutorial.
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));

    pager_ = std::make_shared<OnboardingPagerView>(view()->bounds());
    // The overlay brings its own indicator.
    pager_->showsPageIndicator = false;
    // Delegate and data source are set before reloadData(), which needs them to get the pages and
    // the overlay.
    pager_->delegate = self();
    pager_->dataSource = self();
    pager_->setBackgroundColor(UIColor::white());
    pagerView = pager_;
    view()->addSubview(pager_);
    pager_->reloadData();

    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, std::nullopt, std::nullopt);
    setStatusBarHidden(true);
    // Fires once. The status bar hidden just above comes back only at the end of the chain from
    // here through hideSplashView() to the splash's completion.
    splashTimer_ = Timer::scheduledTimer(1.0, false, [weak](Timer&) {
        if (auto screen = weak.lock()) screen->hideSplashView();
    });
}

// Runs on each appearance, so coming back from the consent screen reports the tutorial again.
void KOZTutorialViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.tutorial().post();
    ext::setCurrentScreenName(*this, std::string(kTutorialScreenName));
}

// ---- Pager ------------------------------------------------------------------------------

int KOZTutorialViewController::numberOfPages(OnboardingPagerView&) { return kTutorialPageCount; }

std::shared_ptr<OnboardingPageView> KOZTutorialViewController::pageForIndex(OnboardingPagerView&, int index) {
    auto page = std::dynamic_pointer_cast<KOZTutorialPageView>(KOZTutorialPageView::instanceFromNib());
    if (!page) return nullptr;
    // Any index past the first two shows the last page, never one out of range.
    const std::size_t row = index == 0 ? 0 : index == 1 ? 1 : 2;
    if (auto image = page->image.lock()) image->setImage(tutorialImages[row]);
    // The width goes from 240 to 180 on small screens; the page centres its picture by constraint,
    // so it stays in the middle without further changes.
    if (isSmallTutorialScreen() && page->imageViewConstraintWidth) page->imageViewConstraintWidth->setConstant(180);
    if (auto title = page->titleLabel.lock()) title->setText(titleStrings[row]);
    if (auto subtitle = page->subTitleLabel.lock()) {
        subtitle->setAttributedText(grayRegularStyle.apply(subtitleStrings[row]));
    }
    return page;
}

std::shared_ptr<OnboardingOverlayView> KOZTutorialViewController::overlayView(OnboardingPagerView&) {
    auto overlay = std::dynamic_pointer_cast<KOZTutorialOverayView>(KOZTutorialOverayView::instanceFromNib());
    if (!overlay) return nullptr;
    // The button handlers hold the screen weakly because the screen holds the pager that shows
    // this overlay; a strong capture would close a cycle and the destructor would never run.
    std::weak_ptr<KOZTutorialViewController> weak = self();
    if (auto signin = overlay->signin.lock()) {
        signin->addTarget([weak](UIControl&) { if (auto screen = weak.lock()) screen->signinAction(); },
                          UIControlEvents::touchUpInside);
    }
    if (auto signup = overlay->signup.lock()) {
        signup->addTarget([weak](UIControl&) { if (auto screen = weak.lock()) screen->signupAction(); },
                          UIControlEvents::touchUpInside);
    }
    return overlay;
}

void KOZTutorialViewController::overlayViewForPosition(OnboardingPagerView&, OnboardingOverlayView& overlay,
                                                       double position) {
    auto* tutorialOverlay = dynamic_cast<KOZTutorialOverayView*>(&overlay);
    // Positions between pages go to the nearer one: 0.4 gives 0 and 1.6 gives 2. At 1.5 the result
    // is already 2, so the right title turns to "시작하기" and rightButtonAction() treats the tutorial
    // as finished.
    const int page = static_cast<int>(std::round(position));
    if (tutorialOverlay) {
        if (auto dots = tutorialOverlay->pageControlComponent.lock()) dots->setCurrentIndex(page);
    }
    // Recorded even when the overlay is of another type, since the bar actions depend on it and
    // the dots do not.
    currentPageIndex = page;
    updateNavigationBar(std::nullopt, nullptr, std::string(page == 2 ? "시작하기" : "다음"), tutorialBarFont());
    updateNavigationBar(std::string(page == 0 ? "" : "이전"), nullptr, std::nullopt, tutorialBarFont());
}

// ---- Actions ----------------------------------------------------------------------------

void KOZTutorialViewController::leftButtonAction() {
    // An empty title on the first page does not by itself stop the action, so the lower bound is
    // checked here.
    if (currentPageIndex == 0) return;
    if (pager_) pager_->goToPage(currentPageIndex - 1, true);
}

void KOZTutorialViewController::rightButtonAction() {
    if (currentPageIndex == kTutorialPageCount - 1) {
        goToAgreeMarketingVC();
        KOZStatistics2::Event::make.click_start(kTutorialScreenName).post();
        return;
    }
    // currentPageIndex is not touched here; it follows when the pager reports its new position.
    if (pager_) pager_->goToPage(currentPageIndex + 1, true);
}

void KOZTutorialViewController::goToAgreeMarketingVC() {
    auto navigation = navigationController();
    if (!navigation) return;
    auto consent = std::make_shared<KOZTutorialAgreeNotificationViewController>();
    // Becomes true once the Facebook or e-mail action has set orderType; the overlay's own sign-up
    // button leaves it at none.
    consent->fromSignUp = orderType != OrderType::none;
    consent->completionHandler = completionHandler;
    navigation->pushViewController(consent, true);
}

// With a stored token the member function runs at once, before this call returns. Otherwise it
// runs when the registration answers, provided the screen still exists. A failed answer stops it
// only if onlyOnSuccess is true: the overlay's buttons pass true, the Facebook and e-mail actions
// pass false and go on regardless.
void KOZTutorialViewController::afterRegistration(void (KOZTutorialViewController::*open)(), bool onlyOnSuccess) {
    if (KOZUserDefault::string(KOZKeys::token)) {
        (this->*open)();
        return;
    }
    std::weak_ptr<KOZTutorialViewController> weak = self();
    KOZAuthManager::postAuth([weak, open, onlyOnSuccess](bool success, const std::optional<KOZErrorData>&) {
        auto screen = weak.lock();
        if (!screen || (onlyOnSuccess && !success)) return;
        ((*screen).*open)();
    });
}

void KOZTutorialViewController::signinAction() {
    afterRegistration(&KOZTutorialViewController::showSigninVC, true);
    // Counts the tap itself, whatever the registration answers later.
    KOZStatistics2::Event::make.click_login(kTutorialScreenName).post();
}

void KOZTutorialViewController::signupAction() {
    afterRegistration(&KOZTutorialViewController::showSignupVC, true);
    KOZStatistics2::Event::make.click_signup(kTutorialScreenName).post();
}

void KOZTutorialViewController::facebookSignUpButtonAction() {
    // Logs only whether a token exists, never its value.
    KOZLog("facebookSignUpButtonAction, token stored: " +
           std::string(KOZUserDefault::string(KOZKeys::token) ? "yes" : "no"));
    // Set before afterRegistration(), because with a stored token the next step runs inside that
    // call.
    orderType = OrderType::signUpFacebook;
    afterRegistration(&KOZTutorialViewController::orderProcess, false);
}

void KOZTutorialViewController::emailSignUpButtonAction() {
    KOZLog("emailSignUpButtonAction, token stored: " +
           std::string(KOZUserDefault::string(KOZKeys::token) ? "yes" : "no"));
    orderType = OrderType::signUpEmail;
    afterRegistration(&KOZTutorialViewController::orderProcess, false);
}

void KOZTutorialViewController::showSigninVC() {
    // Both an unset hook and a null screen from it end here with nothing presented.
    auto login = KOZOnboardingScreens::shared().makeLogin ? KOZOnboardingScreens::shared().makeLogin() : nullptr;
    if (!login) return;
    KOZPresenter::present(std::make_shared<UINavigationController>(login), sharedController());
}

void KOZTutorialViewController::orderProcess() { showSigninVC(); }

void KOZTutorialViewController::showSignupVC() {
    auto& make = KOZOnboardingScreens::shared().makeSignUp;
    // The handler given to the sign-up screen asks for phone verification only when a user is
    // logged in whose phone is not yet verified. It captures nothing, so it may outlive this
    // screen.
    auto signUp = make ? make([] {
        const auto& user = loginUser();
        if (user && !user->phoneVerified()) ::present(KOZNavigatorVerification());
    })
                       : nullptr;
    if (!signUp) return;
    KOZPresenter::present(std::make_shared<UINavigationController>(signUp), sharedController());
}

void KOZTutorialViewController::hideSplashView() {
    std::weak_ptr<KOZTutorialViewController> weak = self();
    SplashRevealView::finishWithCompletion([weak] {
        if (auto screen = weak.lock()) screen->setStatusBarHidden(false);
    });
}

void KOZTutorialViewController::loginSuccess(const Notification&) { loginProcess(); }

// Each hook is skipped if unset. The window switch comes last because it can take this screen off
// the display, and nothing after it relies on the screen.
void KOZTutorialViewController::loginProcess() {
    if (auto& regist = KOZOnboardingScreens::shared().registRemoteNotification) regist();
    if (auto& toMain = KOZOnboardingScreens::shared().changeApplicationWindowToMain) toMain();
}
