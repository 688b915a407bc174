// The home screen's developer controls: toggles that reload the feed under
// simulated conditions and a sheet of shortcuts. Development builds only.
#ifdef KOZ_DEVELOPER_MENU

#include "traveler/features/home/KOZMainV2ViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "traveler/features/home/internal/KOZHomeLink.h"
#include "traveler/services/KOZDebugHost.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetManager.h"

#include <cstdlib>

namespace {

constexpr std::string_view kDeveloperInsuranceDefaultHost = "m.insurance.kozuna.example";

// The travel-insurance partner's mobile host: KOZ_INSURANCE_HOST, else ours.
std::string developerInsuranceURL() {
    const char* configured = std::getenv("KOZ_INSURANCE_HOST");
    const std::string host = configured && *configured ? configured : std::string(kDeveloperInsuranceDefaultHost);
    return "https://" + host + "/index.htm?mode=login&url=&url=https%3A%2F%2F" + host +
           "%2Fmypage.htm%3Fmode%3Dmylogin#none";
}

std::shared_ptr<UIAlertAction> developerAction(std::string title, std::function<void()> effect) {
    return std::make_shared<UIAlertAction>(std::move(title), UIAlertActionStyle::default_,
                                           [effect = std::move(effect)](UIAlertAction&) { effect(); });
}

// Stores a record a reset answered and says so; a failure shows the request error.
void developerFinishReset(const KOZRequestResult<KOZAuthProtocol>& result, const std::string& title,
                          const std::string& message) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        return;
    }
    if (!*result) return;
    KOZAuthManager::updateLocalAuth(*result);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPutUsers);
    showAlert(title, message, {std::make_shared<UIAlertAction>(std::string("확인"), UIAlertActionStyle::default_)});
}

}  // namespace

void KOZMainV2ViewController::buildDeveloperControls() {
    auto root = view();
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    auto make = [&](std::string title, std::string identifier, CGFloat x, bool toggle) {
        auto button = std::make_shared<UIButton>(CGRect{x, 80, 60, 30});
        button->setTitle(std::move(title), UIControlState::normal);
        // Small enough that the longest title fits its 60 points.
        if (auto label = button->titleLabel()) label->setFont(ext::font::regular(13));
        button->setAccessibilityIdentifier(std::move(identifier));
        button->addTarget(
            [weak, toggle](UIControl& control) {
                auto self = weak.lock();
                if (!self) return;
                if (toggle) {
                    self->toggleButtonAction(static_cast<UIButton&>(control));
                } else {
                    self->deeplinkButtonAction();
                }
            },
            UIControlEvents::touchUpInside);
        button->setHidden(false);
        root->addSubview(button);
        return button;
    };
    modeToggleButton = make("해외", "home.developer.mode", 8, true);
    historyToggleButton = make("히스토리", "home.developer.history", 72, true);
    locationAgreeButton = make("위치", "home.developer.location", 136, true);
    deeplinkWebViewButton = make("개발", "home.developer.menu", 200, false);
}

void KOZMainV2ViewController::toggleButtonAction(UIButton& sender) {
    sender.setSelected(!sender.isSelected());
    if (&sender == historyToggleButton.lock().get()) viewModel->isHaveHistory = !sender.isSelected();
    startIndicator();
    std::optional<double> lat, lng;
    auto position = locationAgreeButton.lock();
    const bool positionOn = position && position->isSelected();
    if (positionOn) lat = kTestLatitude, lng = kTestLongitude;
    viewModel->isAgreeGetAuthorizationLocation = positionOn;
    viewModel->isScrollToTop = true;
    auto mode = modeToggleButton.lock();
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    viewModel->request(lat, lng, mode && mode->isSelected(), [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto spinner = self->loadingIndicatorView.lock()) spinner->setHidden(true);
        self->stopIndicator();
    });
}

void KOZMainV2ViewController::deeplinkButtonAction() {
    using Kind = KOZMainV2Screens::FlightPage::Kind;
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    auto pushHome = [weak](const std::function<std::shared_ptr<UIViewController>()>& make) {
        auto self = weak.lock();
        if (!self || !make) return;
        auto navigation = self->navigationController();
        if (!navigation) return;
        if (auto screen = make()) {
            screen->hidesBottomBarWhenPushed = true;
            navigation->pushViewController(screen, true);
        }
    };
    const bool onStaging = getAPIUrlHost().find("staging") != std::string::npos;
    std::vector<std::shared_ptr<UIAlertAction>> actions{
        std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel),
        developerAction("로그인기록 삭제", [] { KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(false)); }),
        developerAction("딥링크테스트", [] { ::present(KOZWebLink(WebViewType::testForDeeplink{})); }),
        developerAction("티켓&투어 홈", [pushHome] { pushHome(KOZMainV2Screens::shared().makeTourTicketHome); }),
        developerAction("숙소 홈", [pushHome] { pushHome(KOZMainV2Screens::shared().makeAccommodationHome); }),
        developerAction("항공 마이페이지 웹뷰", [] { pushHomeFlights({Kind::myPage, {}}); }),
        developerAction("항공 예약내역", [] { pushHomeFlights({Kind::list, {}}); }),
        developerAction("항공 예약완료", [] { pushHomeFlights({Kind::completeReservation, {}}); }),
        developerAction("여행자보험",
                        [] { ::present(KOZWebLink(WebViewType::customUrl{developerInsuranceURL(), "여행자보험"})); }),
        developerAction(onStaging ? "실서버 보기" : "스테이징서버 보기",
                        [onStaging] {
                            changeHostForDebug(!onStaging);
                        }),
        developerAction("이메일 인증 해제",
                        [] {
                            KOZAuthManager::resetEmail([](const KOZRequestResult<KOZAuthProtocol>& result) {
                                developerFinishReset(result, "이메일 인증 해제", "이메일 인증이 해제되었습니다.");
                            });
                        }),
        developerAction("휴대폰번호 인증 해제",
                        [] {
                            KOZAuthManager::resetPhone([](const KOZRequestResult<KOZAuthProtocol>& result) {
                                developerFinishReset(result, "휴대폰번호 인증 해제", "휴대폰번호 인증이 해제되었습니다.");
                            });
                        }),
        developerAction(isShowErrorCode() ? "예외코드 숨기기" : "예외코드 보이기",
                        [] { setShowErrorCode(!isShowErrorCode()); }),
        developerAction("탈퇴",
                        [] {
                            KOZAuthManager::quit([](bool success, const std::optional<KOZErrorData>& error) {
                                if (success) {
                                    showAlert(std::string("탈퇴성공"), std::string("앱을 다시 실행해주세요."),
                                              {std::make_shared<UIAlertAction>(std::string("확인"),
                                                                               UIAlertActionStyle::default_)});
                                } else {
                                    KOZNetManager::showErrorAlertIfNeeded(error);
                                }
                            });
                        }),
    };
    showAlert(std::nullopt, std::nullopt, actions, UIAlertControllerStyle::actionSheet);
}

#else

#include "traveler/features/home/KOZMainV2ViewController.h"

// Release builds carry no developer controls.
void KOZMainV2ViewController::buildDeveloperControls() {}

#endif
