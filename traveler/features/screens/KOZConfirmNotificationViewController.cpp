#include "traveler/features/screens/KOZConfirmNotificationViewController.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/KOZAlert.h"

#include <utility>

KOZConfirmNotificationViewController::KOZConfirmNotificationViewController()
    : KOZViewController(std::string("KOZConfirmNotificationViewController")) {}

void KOZConfirmNotificationViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    const CGFloat width = view()->bounds().size.width;
    auto date = std::make_shared<UILabel>(CGRect{40, 220, width - 80, 24});
    date->setText(ext::string(Date::now(), "yyyy년 MM월 dd일"));
    auto message = std::make_shared<UILabel>(CGRect{40, 250, width - 80, 48});
    message->setNumberOfLines(0);
    message->setText(std::string(agreed ? "코주나 마케팅 정보 수신에 동의하였습니다."
                                        : "코주나 마케팅 정보 수신에 거부하였습니다."));
    auto button = std::make_shared<UIButton>(CGRect{40, 310, width - 80, 48});
    button->setTitle(std::string("확인"), UIControlState::normal);
    button->setAccessibilityIdentifier("confirmNotification.close");
    std::weak_ptr<KOZConfirmNotificationViewController> weak =
        std::static_pointer_cast<KOZConfirmNotificationViewController>(sharedController());
    button->addTarget([weak](UIControl&) { if (auto dialog = weak.lock()) dialog->okButtonAction(); },
                      UIControlEvents::touchUpInside);
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{date, message, button}) view()->addSubview(part);
    date_ = date;
    message_ = message;
    close_ = button;
}

void KOZConfirmNotificationViewController::okButtonAction() {
    const auto& allowed = UIApplication::shared().currentUserNotificationTypes();
    if (!agreed || !isRegistRemoteNotification || !allowed || !allowed->isEmpty()) {
        close();
        return;
    }
    std::weak_ptr<KOZConfirmNotificationViewController> weak =
        std::static_pointer_cast<KOZConfirmNotificationViewController>(sharedController());
    auto cancel = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel,
                                                  [weak](UIAlertAction&) {
                                                      if (auto dialog = weak.lock()) dialog->close();
                                                  });
    auto confirm = std::make_shared<UIAlertAction>(
        std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
            if (auto settings = URL::fromString(UIApplicationOpenSettingsURLString)) UIApplication::shared().open(*settings);
            if (auto dialog = weak.lock()) dialog->close();
        });
    showAlert(nullptr, std::nullopt,
              std::string("혜택 알림을 받으시려면 기기의 설정에서 코주나의 알림 허용을 \"ON\"으로 바꿔주세요!"),
              UIAlertControllerStyle::alert, {cancel, confirm});
}

void KOZConfirmNotificationViewController::close() {
    auto handler = std::exchange(completedHandler, nullptr);
    auto shown = view();
    UIView::animate(0.35, [shown] { shown->setAlpha(0); }, [handler](bool) {
        if (handler) handler();
    });
}
